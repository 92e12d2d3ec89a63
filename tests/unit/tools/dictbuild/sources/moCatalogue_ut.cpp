/*
 * Tests readMoCatalogue on catalogues that moBytes builds in memory, in both byte orders. Context,
 * plural forms and UTF-8 translations must be read, with the header dropped. Entries lacking a
 * message id must be dropped. Damaged, out-of-range or non-UTF-8 catalogues must be refused with
 * an error text. moBytes writes a 28-byte header, a (length, offset) table for the originals,
 * another for the translations, then every string followed by a zero byte.
 */
#include "sources/moCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Appends number as four bytes, most significant first when bigEndian. For example, 0x01020304
// gives 01 02 03 04 big-endian and 04 03 02 01 otherwise.
void putNumber(std::string& bytes, std::uint32_t number, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes += char((number >> shift) & 0xFF);
  }
}

// A catalogue in the layout gettext's msgfmt writes: header, the two tables, then the strings.
std::string moBytes(const std::vector<std::pair<std::string, std::string>>& messages,
                    bool bigEndian = false) {
  std::uint32_t count = std::uint32_t(messages.size());
  // The header is seven 4-byte numbers, so the originals table starts at 28. Each table entry
  // takes 8 bytes, so with 5 messages the translations table starts at 68 and the strings at 108.
  std::uint32_t originals = 28, translations = originals + 8 * count;
  std::string strings;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> originalAt, translationAt;
  std::uint32_t base = translations + 8 * count;
  for (const auto& message : messages) {
    // Offsets are absolute file positions. The recorded length leaves out the zero byte that
    // follows each string.
    originalAt.push_back({std::uint32_t(message.first.size()), base + std::uint32_t(strings.size())});
    strings += message.first + '\0';
  }
  for (const auto& message : messages) {
    translationAt.push_back({std::uint32_t(message.second.size()), base + std::uint32_t(strings.size())});
    strings += message.second + '\0';
  }
  std::string bytes;
  putNumber(bytes, 0x950412DE, bigEndian);
  // Revision 0, the count, both table offsets, then two zero words that leave the hash table
  // empty.
  for (std::uint32_t number : {0u, count, originals, translations, 0u, 0u}) putNumber(bytes, number, bigEndian);
  for (const auto& at : originalAt) { putNumber(bytes, at.first, bigEndian); putNumber(bytes, at.second, bigEndian); }
  for (const auto& at : translationAt) { putNumber(bytes, at.first, bigEndian); putNumber(bytes, at.second, bigEndian); }
  return bytes + strings;
}

// The empty id carries the header naming UTF-8. "\x04" separates context from id, and a zero byte
// separates singular from plural in both id and translation. Explicit lengths keep those zero
// bytes inside the std::string.
const std::vector<std::pair<std::string, std::string>> MESSAGES = {
    {"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"~File", u8"~Dosya"},
    {std::string("menu\x04") + "Open", u8"Aç"},
    {std::string("Layer\0Layers", 12), std::string(u8"Katman\0Katmanlar", 16)},
    {"Resistor", ""},
};

TEST(MoCatalogue, ReadsContextsPluralFormsAndUtf8InEitherByteOrder) {
  for (bool bigEndian : {false, true}) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    ASSERT_TRUE(readMoCatalogue(moBytes(MESSAGES, bigEndian), entries, error)) << error;
    ASSERT_EQ(4u, entries.size());  // the header is no entry
    EXPECT_EQ("~File", entries[0].id);
    EXPECT_EQ(std::vector<std::string>{u8"~Dosya"}, entries[0].translations);
    EXPECT_EQ("menu", entries[1].context);
    EXPECT_EQ("Open", entries[1].id);
    EXPECT_EQ("Layer", entries[2].id);
    EXPECT_EQ("Layers", entries[2].idPlural);
    EXPECT_EQ((std::vector<std::string>{u8"Katman", u8"Katmanlar"}), entries[2].translations);
    EXPECT_EQ(std::vector<std::string>{""}, entries[3].translations);  // untranslated
  }
}

TEST(MoCatalogue, AContextOrPluralWithoutAMessageIsNoEntry) {
  std::vector<CatalogueEntry> entries;
  std::string error;
  // A context with an empty id and a plural with an empty singular both give no entry. The
  // catalogue has no header entry and is still accepted.
  ASSERT_TRUE(readMoCatalogue(moBytes({{std::string("menu\x04"), "x"},
                                       {std::string("\0Layers", 7), std::string("a\0b", 3)},
                                       {"Arc", "Yay"}}),
                              entries, error))
      << error;
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ("Arc", entries[0].id);
}

TEST(MoCatalogue, RefusesWhatIsNoUtf8CatalogueOrPointsOutsideTheFile) {
  std::string good = moBytes(MESSAGES);
  std::string outside = good;
  // Header 28 bytes, plus the first 8-byte pair, plus the second pair's 4-byte length, lands on
  // the offset of the second original.
  outside[28 + 8 + 4] = char(0xF0);  // the second original string's offset, far beyond the end
  std::string huge = good;
  // Bytes 8 to 10 belong to the message count, so the count grows far past what this file's tables
  // can hold.
  huge[8] = huge[9] = huge[10] = char(0xFF);  // a count no file of this size can hold
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another magic", std::string("\x12\x34\x56\x78") + good.substr(4)},
      {"cut header", good.substr(0, 12)},
      {"string outside", outside},
      {"huge count", huge},
      {"cut string", good.substr(0, good.size() - 1)},
      {"latin-5", moBytes({{"", "Content-Type: text/plain; charset=ISO-8859-9\n"}, {"a", "b"}})},
  };
  // The "cut string" case loses the final string's terminating zero. Every refusal must also leave
  // a non-empty error text.
  for (const auto& c : cases) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_FALSE(readMoCatalogue(c.bytes, entries, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
