/*
 * Checks that splitEntryText keeps a text that fits whole, and otherwise divides an RTF entry text
 * into parts no longer than the limit. When it splits, each part starts with a "(k) " label and
 * must pass findEntryTextFault. The helpers strip and check that label, check each part's size and
 * validity, and build RTF from plain text through plainToRtf. The tests cover cuts at \par breaks,
 * cuts at spaces, and random texts made only of escapes, where no cut may split an escape or a
 * surrogate pair.
 */
#include "rtf/entrySplit.h"

#include <gtest/gtest.h>

#include <random>

#include "rtf/rtfCheck.h"
#include "rtf/rtfText.h"

namespace {

// The piece of a part without its "(k) " label.
std::string withoutLabel(const std::string& part, std::size_t number) {
  std::string label = "(" + std::to_string(number) + ") ";
  // compare returns 0 only when the part begins with the label. On failure, the part's first 20
  // bytes are shown.
  EXPECT_EQ(0u, part.compare(0, label.size(), label)) << part.substr(0, 20);
  return part.substr(label.size());
}

void expectValidParts(const std::vector<std::string>& parts, std::size_t limit) {
  for (const std::string& part : parts) {
    EXPECT_LE(part.size(), limit);
    std::size_t offset;
    const char* fault = findEntryTextFault(part.data(), part.size(), offset);
    EXPECT_EQ(nullptr, fault) << (fault ? fault : "") << " at " << offset;
  }
}

std::string rtfOf(const std::string& plain) {
  std::string rtf;
  TextFault fault;
  EXPECT_TRUE(plainToRtf(plain.data(), plain.size(), rtf, fault));
  return rtf;
}

TEST(EntrySplit, KeepsATextThatFits) {
  std::vector<std::string> parts;
  // A text exactly at the limit comes back whole and without a label, so the limit is inclusive.
  std::string text(ENTRY_TEXT_LIMIT, 'x');
  splitEntryText(text, ENTRY_TEXT_LIMIT, parts);
  ASSERT_EQ(1u, parts.size());
  EXPECT_EQ(text, parts[0]);
}

TEST(EntrySplit, CutsAtParagraphBreaks) {
  // 60 senses of about 200 bytes: about 12,000 bytes.
  std::string plain;
  for (int sense = 1; sense <= 60; ++sense) {
    if (sense > 1) plain += '\n';
    plain += std::to_string(sense) + ". " + std::string(195, 'k');
  }
  std::string rtf = rtfOf(plain);
  std::vector<std::string> parts;
  splitEntryText(rtf, ENTRY_TEXT_LIMIT, parts);
  ASSERT_EQ(3u, parts.size());
  expectValidParts(parts, ENTRY_TEXT_LIMIT);
  std::string joined;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::string piece = withoutLabel(parts[k], k + 1);
    // Each part must begin with a sense number, which holds only if the cut fell right after a
    // \par and its delimiter space.
    EXPECT_NE(std::string::npos, std::string("0123456789").find(piece[0])) << "part " << k + 1;
    // Rejoining with "\\par " gives back the original only if the split removed exactly the break
    // and its space between parts, and nothing else.
    if (k) joined += "\\par ";
    joined += piece;
  }
  EXPECT_EQ(rtf, joined);  // the paragraph breaks were the cuts, nothing lost
}

TEST(EntrySplit, CutsAtASpaceWhenThereIsNoParagraph) {
  std::string plain;
  // Tokens "w0 w1 … w9 w0 …" take 3 bytes each less the first space: 2500 × 3 − 1 = 7499 bytes
  // with no \par, so a space is the only place to cut.
  for (int word = 0; word < 2500; ++word) plain += (word ? " w" : "w") + std::to_string(word % 10);
  std::string rtf = rtfOf(plain);
  std::vector<std::string> parts;
  splitEntryText(rtf, ENTRY_TEXT_LIMIT, parts);
  ASSERT_EQ(2u, parts.size());
  expectValidParts(parts, ENTRY_TEXT_LIMIT);
  // The space at the cut belongs to neither part, so it is put back between them.
  std::string joined = withoutLabel(parts[0], 1) + " " + withoutLabel(parts[1], 2);
  EXPECT_EQ(rtf, joined);
}

// Texts of nothing but escapes: wherever the limit falls, no escape and no surrogate pair is
// cut, and every character arrives in exactly one part.
TEST(EntrySplit, NeverCutsInsideAnEscapeOrASurrogatePair) {
  std::mt19937 random(4242);
  const char* const characters[] = {u8"ə", u8"😀", "\\", "{", u8"ˈ", u8"\uFFFD", "\t"};
  for (int round = 0; round < 40; ++round) {
    std::string plain, rtf;
    // Texts of 9000 to 16999 bytes need at least two parts under either limit.
    std::size_t target = 9000 + random() % 8000;
    while (rtf.size() < target) {
      const char* character = characters[random() % 7];
      plain += character;
      rtf += rtfOf(character);
    }
    // Converting character by character must equal converting the whole text, so each escape is
    // independent of its neighbours.
    ASSERT_EQ(rtfOf(plain), rtf);
    // The second limit, 1000 to 1049 bytes, forces many cuts at varying positions.
    for (std::size_t limit : {ENTRY_TEXT_LIMIT, std::size_t(1000 + random() % 50)}) {
      std::vector<std::string> parts;
      splitEntryText(rtf, limit, parts);
      ASSERT_GE(parts.size(), 2u);
      expectValidParts(parts, limit);
      std::string back;
      for (std::size_t k = 0; k < parts.size(); ++k) {
        std::string piece = withoutLabel(parts[k], k + 1);
        std::string piecePlain;
        // Each piece must read back completely on its own. rtfToPlain reports an incomplete read
        // for half a surrogate pair or a trailing backslash.
        EXPECT_TRUE(rtfToPlain(piece.data(), piece.size(), piecePlain)) << "part " << k + 1;
        back += piecePlain;
      }
      EXPECT_EQ(plain, back);
    }
  }
}

}  // namespace
