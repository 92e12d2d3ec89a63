// Which file of the picture folder shows an entry: the naming rules, without the platform. The
// Windows lookup searches the folder for names beginning with the headword and asks these rules
// about the first entry the search gives.
//
// Names, for a headword followed by a separator '.' or '_' (extensions and the link suffix in
// any letter case):
//  - picture file: anything after the separator, ending in ".GIF", ".JPG" or ".JPEG";
//  - link file: a target file name after the separator, then ".LINK"; the target in the same
//    folder is shown, the link file itself is never read.
#pragma once

#include <cstddef>

// A headword that would lead the folder search out of the picture folder: a folder separator
// or a drive colon. '*' and '?' stay allowed; they only widen the search inside it.
bool headwordLeavesFolder(const char* headword);

enum PictureNameKind {
  kPictureNameUnqualified,     // a folder, too short, or no separator right after the headword
  kPictureNameLink,            // a link file: the target's name (empty when there is none)
  kPictureNamePicture,         // a picture file: its own name
  kPictureNameOtherExtension,  // neither a link nor a picture extension: nothing to show
};

// The rules for the folder entry found (name; isFolder: a directory) for a headword of
// headwordLength bytes: its kind and in toLoad, capacity bytes, the file name to load, empty
// when there is none. A name to load that does not fit, or that is no plain file name of the
// folder (isPlainFileName), is left empty.
PictureNameKind pictureNameToLoad(std::size_t headwordLength, const char* found, bool isFolder,
                                  char* toLoad, std::size_t capacity);
