// WordNet's sense-tag counts summed per English lemma.
#include "sources/wordFrequency.h"

#include <gtest/gtest.h>

TEST(WordFrequency, SumsTheCountsOfALemmasSenses) {
  EnglishWordCounts counts;
  parseWordCounts("hard%3:00:01:: 1 40\n"
                  "hard%4:02:00:: 3 12\r\n"
                  "Hard_Disk%1:06:00:: 1 2\n"
                  "caf\xc3\xa9%1:06:00:: 1 5\n"
                  "na\xc3\xafve%3:00:00:: 1 1\n"  // i with diaeresis: code page 1254 has it
                  "\xe2\x82\xac%1:00:00:: 1 9\n"   // euro sign: code page 1254 has it
                  "\xe4\xb8\xad%1:00:00:: 1 9\n"   // no code page 1254 letter: left out
                  "broken line\n"
                  "rigid%5:00:00:stiff:00 2 x\n"
                  "\n",
                  counts);
  EXPECT_EQ(52, counts["hard"]);
  EXPECT_EQ(2, counts["hard disk"]);
  EXPECT_EQ(5, counts["caf\xe9"]);
  EXPECT_EQ(1, counts["na\xefve"]);
  EXPECT_EQ(9, counts["\x80"]);
  EXPECT_EQ(0u, counts.count("rigid"));
  EXPECT_EQ(5u, counts.size());
}
