/*
 * Tests the dictd readers: the base-64 numbers in index lines, the index file with errors tagged
 * by path and line, and the gzip-compressed .dict.dz data with its failure cases. Files are
 * written into a TempFolder. dictdNumber, the encoder the fixtures use, is checked against
 * decodeDictdNumber.
 */
#include "sources/dictdFiles.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dictbuildTestSupport.h"

namespace {

TEST(DictdFiles, DecodesNumbersMostSignificantDigitFirst) {
  const struct {
    const char* text;
    std::uint64_t value;
  } cases[] = {{"A", 0}, {"B", 1}, {"a", 26}, {"0", 52}, {"+", 62}, {"/", 63},
               {"BA", 64}, {"ig", 34 * 64 + 32}, {"SaWI", ((18ull * 64 + 26) * 64 + 22) * 64 + 8}};
  // Digits A–Z, a–z, 0–9, + and / stand for 0 to 63, with the most significant digit first. For
  // "ig", i is 34 and g is 32, giving 34 × 64 + 32 = 2208.
  for (const auto& test : cases) {
    std::uint64_t value = 0;
    EXPECT_TRUE(decodeDictdNumber(test.text, std::strlen(test.text), value)) << test.text;
    EXPECT_EQ(test.value, value) << test.text;
    EXPECT_EQ(std::string(test.text), dictdNumber(test.value));  // the fixture writer agrees
  }
  // Refused inputs are empty text, a character outside the alphabet, padding, and eleven digits.
  // The eleven A's are refused even though their value is zero, so the digit count itself is
  // capped.
  for (const char* bad : {"", "a-b", "=", "AAAAAAAAAAA"}) {
    std::uint64_t value;
    EXPECT_FALSE(decodeDictdNumber(bad, std::strlen(bad), value)) << bad;
  }
}

TEST(DictdFiles, ReadsTheIndexWithoutMetaEntries) {
  TempFolder folder;
  writeFile(folder.file("x.index"),
            "00databaseinfo\tA\tB\n00-database-short\tB\tC\napple\tBA\tig\r\n\no'clock\tC\tD\textra\n");
  std::vector<DictdEntry> entries;
  std::string error;
  ASSERT_TRUE(readDictdIndex(folder.file("x.index"), entries, error)) << error;
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ("apple", entries[0].word);
  EXPECT_EQ(64u, entries[0].offset);
  EXPECT_EQ(2208u, entries[0].length);
  EXPECT_EQ(3, entries[0].indexLine);
  EXPECT_EQ("o'clock", entries[1].word);
  EXPECT_EQ(5, entries[1].indexLine);
}

TEST(DictdFiles, NamesTheIndexLineOfAMalformedEntry) {
  TempFolder folder;
  const struct {
    const char* index;
    const char* message;
  } cases[] = {
      {"a\tA\tB\nno tabs here\n", ":2: expected word<TAB>offset<TAB>length"},
      {"a\tA\n", ":1: expected word<TAB>offset<TAB>length"},
      {"a\tA\tB\nb\tA!\tB\n", ":2: offset or length is not a dictd number"},
      {"a\tA\t\n", ":1: offset or length is not a dictd number"},
  };
  // Each message is the path followed by ":line: " and the problem. An empty length field counts
  // as a bad number, not as a missing field.
  for (const auto& test : cases) {
    writeFile(folder.file("x.index"), test.index);
    std::vector<DictdEntry> entries;
    std::string error;
    EXPECT_FALSE(readDictdIndex(folder.file("x.index"), entries, error));
    EXPECT_EQ(folder.file("x.index") + test.message, error);
  }
}

TEST(DictdFiles, ReadsDictzipData) {
  TempFolder folder;
  std::string data;
  for (int i = 0; i < 20000; ++i) data += "line " + std::to_string(i) + "\n";
  writeGzipFile(folder.file("x.dict.dz"), data);
  std::string read, error;
  ASSERT_TRUE(readDictzip(folder.file("x.dict.dz"), read, error)) << error;
  EXPECT_EQ(data, read);
  EXPECT_EQ(1, lineAtOffset(read, 0));
  EXPECT_EQ(3, lineAtOffset(read, read.find("line 2\n")));
}

TEST(DictdFiles, RefusesMissingPlainTruncatedAndCorruptData) {
  TempFolder folder;
  std::string data;
  for (int i = 0; i < 5000; ++i) data += "entry " + std::to_string(i * 7919 % 10007) + "\n";
  writeGzipFile(folder.file("good.dz"), data);
  std::string compressed = readFile(folder.file("good.dz"));
  // The file must be large enough that its middle byte lies in the deflate data, while size − 6
  // falls in the 4-byte CRC that begins 8 bytes from the end of a gzip file.
  ASSERT_GT(compressed.size(), 200u);
  std::string flipped = compressed;
  flipped[compressed.size() / 2] ^= 0x55;  // inside the deflate stream
  std::string badCheck = compressed;
  badCheck[compressed.size() - 6] ^= 0x01;  // the CRC
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"plain.dz", data},
      {"truncated.dz", compressed.substr(0, compressed.size() / 2)},
      {"flipped.dz", flipped},
      {"crc.dz", badCheck},
      {"empty.dz", ""},
  };
  // Every bad file must fail with an error that starts with "path: " and must leave read empty.
  for (const auto& test : cases) {
    writeFile(folder.file(test.name), test.bytes);
    std::string read, error;
    EXPECT_FALSE(readDictzip(folder.file(test.name), read, error)) << test.name;
    EXPECT_EQ(0u, error.find(folder.file(test.name) + ": ")) << error;
    EXPECT_TRUE(read.empty()) << test.name;
  }
  std::string read, error;
  // A missing file gets its own fixed message instead of a decoding error.
  EXPECT_FALSE(readDictzip(folder.file("missing.dz"), read, error));
  EXPECT_EQ(folder.file("missing.dz") + ": no such file", error);
}

}  // namespace
