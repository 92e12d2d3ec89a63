// The banner definition file "banner.dat", read line by line: no platform calls, built natively
// and for Windows. The Windows banner code reads the file's bytes, takes them apart with
// readBannerLine and classifies every line with classifyBannerLine, writing its own log lines
// between the steps, in the file's order.
//
// Grammar of the file, line by line:
//  - lines of at most 4999 characters; a longer line is taken in pieces, each a line of its own;
//  - each line trimmed (trimLine); an empty line or one beginning with '#' is a comment;
//  - the first line that is not a comment is the date line, "%d-%d-%d" (year, month, day);
//  - every later one is a banner line, "%s %s %d" (image name, link, display time in ms).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "fileName.h"

// Bytes of the buffer a line piece is read into: at most 4999 characters and the terminator.
const int kBannerLineBuffer = 5000;
// The set holds at most this many banners.
const int kMaxBanners = 1000;

// Removes leading and trailing white space (space, tab, LF, VT, FF, CR; bytes from 0x80 up are
// never white space) in place: the end is cut by writing a terminator, the start is skipped by
// returning a later position inside text. A text of white space only becomes empty.
char* trimLine(char* text);

// A downloaded banner file (the definition file or an image) larger than this is refused: no
// banner comes near it, and a server sending without end must not fill the disk.
const long kMaxBannerDownloadBytes = 5L * 1024 * 1024;

// Reads a whole definition file (at most a few hundred KiB in practice) as bytes from file,
// opened by the caller (its path may be UTF-16), and closes it; false when file is null, as for
// a file that could not be opened. readError: reading stopped on an error before the end.
bool readBannerFile(std::FILE* file, std::string& bytes, bool& readError);

// Splits the bytes of a definition file into line pieces the way fgets with a 5000-byte buffer
// does on a file opened in text mode ("rt") by the Windows C runtime: CR LF becomes LF (a lone CR
// stays), the data ends at the first Ctrl-Z byte (0x1A) or at its size, and every piece holds at
// most 4999 bytes, its LF included when it fits. So a line of 4999 characters gives that piece
// and then a piece holding only the LF (a comment once trimmed).
struct BannerTextReader {
  const char* data;
  size_t size;
  size_t position;
};
void startBannerText(BannerTextReader* reader, const char* data, size_t size);
// Copies the next piece into piece (kBannerLineBuffer bytes), zero-terminated; false when no
// data is left (piece is then the empty text). A NUL byte inside a line is copied like any other
// byte, so the piece as a text ends there, as with fgets.
bool readBannerLine(BannerTextReader* reader, char* piece);

struct BannerDate {
  int year;
  int month;
  int day;
};

// The update's test: true when candidate is later than inUse, compared as dates (year first,
// then month, then day). A set that never read a date line has the date 0-0-0.
bool isLaterBannerDate(const BannerDate& candidate, const BannerDate& inUse);

enum BannerLineKind {
  kBannerComment,      // empty or '#' line: skip it
  kBannerDate,         // the date line, read: date holds it
  kBannerBadDate,      // the date line did not give three numbers: the whole file is refused
  kBannerEntry,        // a banner line: image, link, displayTime hold it
  kBannerBadEntry,     // a banner line without its three fields: skip it
  kBannerUnsafeImage,  // a banner line whose image name is not a plain file name: skip it
  kBannerOverLimit,    // a good banner line while the set already holds kMaxBanners: not stored
};

struct BannerLine {
  BannerLineKind kind;
  // The trimmed line, inside the piece given to classifyBannerLine (for the log).
  const char* text;
  // Fields read in order, 0 to 3, as the scanf family counts them (date or banner line).
  int fieldsRead;
  // The date line's numbers, those read so far when it is bad; the others are 0.
  BannerDate date;
  // A banner line's fields, those read so far when it is bad; the others are empty or 0.
  char image[kBannerLineBuffer];
  char link[kBannerLineBuffer];
  int displayTime;
};

// Trims piece in place and classifies it. datePending: no date line was read yet, so the first
// line that is not a comment is the date line. storedCount: banners already stored in the set;
// a banner line read while it is kMaxBanners or more is reported as kBannerOverLimit (with its
// fields filled), after the tests for a bad line and an unsafe image name. A number that does
// not fit a 32-bit signed integer does not read as a number.
void classifyBannerLine(char* piece, bool datePending, int storedCount, BannerLine* out);
