// GNU gettext's compiled message catalogues (.mo), read by their documented layout: a header of
// seven 32-bit numbers (magic, revision, count, the offsets of the original and translated
// string tables, the hash table), each table N pairs of length and offset, each string ended by
// a zero. A context precedes its message id with an EOT byte (0x04); a plural message id and its
// translations hold their forms one after another, separated by zero bytes.
#pragma once

#include <string>
#include <vector>

struct CatalogueEntry {
  std::string context;                    // empty when there is none
  std::string id;                         // the singular message id, UTF-8
  std::string idPlural;                   // empty for a message without plural forms
  std::vector<std::string> translations;  // one per form, UTF-8; empty strings when untranslated
};

// Whether a catalogue's header (the translation of the empty id) names UTF-8, or ASCII, or no
// character set.
bool catalogueHeaderIsUtf8(const std::string& header);

// The entries of a catalogue's bytes, the header entry (empty id) left out. False with the reason
// for a file that is no catalogue, whose tables or strings lie outside it, or whose header
// names a character set other than UTF-8.
bool readMoCatalogue(const std::string& bytes, std::vector<CatalogueEntry>& entries,
                     std::string& error);
