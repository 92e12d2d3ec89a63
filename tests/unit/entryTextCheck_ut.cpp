/*
 * Runs entryTextFault over a table of entry texts, where each case either passes with a null
 * result or must return exactly the named fault string. A second test shows that the function
 * reads only the length it is given. That length is passed explicitly with every call.
 */
#include "entryTextCheck.h"

#include <gtest/gtest.h>

#include <string>

TEST(EntryTextFault, NamesWhatWouldBreakTheDocument) {
  struct Case {
    std::string text;
    const char* fault;  // nullptr: the text fits
  };
  const Case cases[] = {
      {"", nullptr},
      {"bilgisayar\\par 2. hesap makinesi", nullptr},
      {"{\\i eğik} ve {\\b kalın {\\ul altı çizili}}", nullptr},
      {"satır\r\nsonu\tsekme", nullptr},
      {"kaçışlı \\{ ve \\} ve \\\\ karakterler", nullptr},
      {"\\'e7ok \\u351? ş", nullptr},
      {std::string("sıfır\0bayt", 10), "sifir bayt"},
      {"kontrol\x01" "bayti", "kontrol bayti"},
      {"sonda kaçış \\\x02", "kontrol bayti"},
      {"\x7f\xff yüksek baytlar metindir", nullptr},
      {"yetenekli} kapanan parantez {\\b", "fazla kapanan parantez"},
      {"}{", "fazla kapanan parantez"},
      {"{\\b kalın", "kapanmayan parantez"},
      {"{{}", "kapanmayan parantez"},
      {"sonda ters bölü \\", "sonda ters bolu"},
      {"\\\\", nullptr},
  };
  for (const Case& c : cases) {
    // The length comes from size() rather than a terminator, so the case with an embedded zero
    // byte is checked past that byte.
    const char* fault = entryTextFault(c.text.data(), int(c.text.size()));
    if (c.fault) {
      EXPECT_STREQ(c.fault, fault) << c.text;
    } else {
      EXPECT_EQ(nullptr, fault) << c.text << ": " << fault;
    }
  }
}

TEST(EntryTextFault, LooksOnlyAtTheGivenLength) {
  const char text[] = "abc}def";
  // With length 3 the closing brace at offset 3 lies outside the range and nothing is wrong;
  // length 4 takes it in.
  EXPECT_EQ(nullptr, entryTextFault(text, 3));
  EXPECT_STREQ("fazla kapanan parantez", entryTextFault(text, 4));
}
