/*
 * Reads a compiled gettext catalogue from memory. The magic number fixes the byte order, and
 * readNumber uses that order for every later field. readString fetches string i of either table
 * through its length and offset pair. The entry with an empty original is the header: it is only
 * checked for a UTF-8 charset and is not returned. Every other original is split at its EOT byte
 * into context and id, then at zero bytes into singular and plural. The translation is split at
 * zero bytes into its forms.
 */
#include "sources/moCatalogue.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t MO_MAGIC = 0x950412DE;
constexpr std::uint32_t MO_MAGIC_SWAPPED = 0xDE120495;
constexpr char CONTEXT_SEPARATOR = '\x04';

struct MoFile {
  const std::string& bytes;
  bool swapped;
};

// The check subtracts instead of adding offset + 4, so an offset near the top of size_t cannot
// wrap past the test.
bool readNumber(const MoFile& file, std::size_t offset, std::uint32_t& number) {
  if (offset > file.bytes.size() || file.bytes.size() - offset < 4) return false;
  const unsigned char* at = reinterpret_cast<const unsigned char*>(file.bytes.data()) + offset;
  // Unswapped means little-endian. The magic itself is read unswapped, so a big-endian file shows
  // up as MO_MAGIC_SWAPPED.
  number = file.swapped ? (std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 |
                           std::uint32_t(at[2]) << 8 | at[3])
                        : (std::uint32_t(at[3]) << 24 | std::uint32_t(at[2]) << 16 |
                           std::uint32_t(at[1]) << 8 | at[0]);
  return true;
}

// String i of the table at tableOffset: its bytes, zeros between plural forms included.
bool readString(const MoFile& file, std::uint32_t tableOffset, std::uint32_t i, std::string& out) {
  std::uint32_t length, offset;
  // The sum is done in size_t, so a large i times 8 does not wrap in 32 bits.
  std::size_t entry = std::size_t(tableOffset) + std::size_t(i) * 8;
  if (!readNumber(file, entry, length) || !readNumber(file, entry + 4, offset)) return false;
  // The string and its closing zero lie inside the file.
  if (offset > file.bytes.size() || file.bytes.size() - offset <= length) return false;
  // The `<= length` test above guarantees offset + length is a valid index, so this read of the
  // closing zero stays in bounds.
  if (file.bytes[std::size_t(offset) + length] != '\0') return false;
  out.assign(file.bytes, offset, length);
  return true;
}

// Always returns at least one part. For example, "a\0b" gives {"a","b"}, "" gives {""}, and a
// trailing zero gives a trailing empty part.
std::vector<std::string> splitAtZeros(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t zero = text.find('\0', start);
    parts.push_back(text.substr(start, zero == std::string::npos ? std::string::npos : zero - start));
    if (zero == std::string::npos) return parts;
    start = zero + 1;
  }
}


}  // namespace

bool catalogueHeaderIsUtf8(const std::string& header) {
  std::size_t at = header.find("charset=");
  if (at == std::string::npos) return true;  // no character set named: ASCII, a part of UTF-8
  // The name ends at a newline, semicolon or space. If none follows, find returns npos, the length
  // wraps to a huge value, and substr takes the rest of the header.
  std::string charset = header.substr(at + 8, header.find_first_of("\n; ", at + 8) - at - 8);
  // ASCII upper-casing, so "charset=utf-8" matches "UTF-8".
  for (char& c : charset) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
  return charset == "UTF-8" || charset == "ASCII" || charset == "US-ASCII" ||
         charset == "CHARSET";  // the template's placeholder: nothing named
}

bool readMoCatalogue(const std::string& bytes, std::vector<CatalogueEntry>& entries,
                     std::string& error) {
  entries.clear();
  std::uint32_t magic = 0;
  MoFile file{bytes, false};
  if (!readNumber(file, 0, magic) || (magic != MO_MAGIC && magic != MO_MAGIC_SWAPPED)) {
    error = "not a gettext .mo catalogue";
    return false;
  }
  file.swapped = magic == MO_MAGIC_SWAPPED;
  std::uint32_t revision, count, originals, translations;
  if (!readNumber(file, 4, revision) || !readNumber(file, 8, count) ||
      !readNumber(file, 12, originals) || !readNumber(file, 16, translations)) {
    error = "the catalogue's header is cut";
    return false;
  }
  // The major revision lives in the high 16 bits; only 0 and 1 are accepted, whatever the minor
  // part.
  if ((revision >> 16) > 1) {
    error = "catalogue revision " + std::to_string(revision >> 16) + " is not known";
    return false;
  }
  // Both tables lie inside the file: a count cannot promise more than the bytes hold.
  if (count > bytes.size() / 8) {
    error = "the catalogue's string tables lie outside the file";
    return false;
  }
  std::string original, translated;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!readString(file, originals, i, original) || !readString(file, translations, i, translated)) {
      error = "string " + std::to_string(i) + " lies outside the file";
      return false;
    }
    // Only the header has an empty original. A context with an empty id is not empty here, because
    // it still holds the context and the EOT byte.
    if (original.empty()) {
      if (!catalogueHeaderIsUtf8(translated)) {
        error = "the catalogue is not UTF-8";
        return false;
      }
      continue;
    }
    CatalogueEntry entry;
    // Only the first EOT splits; anything after it stays in the id.
    std::size_t context = original.find(CONTEXT_SEPARATOR);
    if (context != std::string::npos) {
      entry.context = original.substr(0, context);
      original.erase(0, context + 1);
    }
    std::vector<std::string> ids = splitAtZeros(original);
    // ids always has at least one element, so ids[0] is safe.
    if (ids[0].empty()) continue;  // a context or plural form without a message: nothing to read
    entry.id = ids[0];
    if (ids.size() > 1) entry.idPlural = ids[1];
    // An untranslated message has a zero-length translation, which gives one empty form.
    entry.translations = splitAtZeros(translated);
    entries.push_back(entry);
  }
  return true;
}
