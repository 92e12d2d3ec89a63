/*
 * Loads the shared lexicon at most once per test process and converts test texts between UTF-8 and
 * code page 1254 in both directions.
 */
#include "repairTestSupport.h"

#include "cp1254.h"

Lexicon* testLexicon() {
  static Lexicon lexicon;
  static bool tried = false;
  static bool loaded = false;
  // A failed load is remembered as well, so every later call returns nullptr without trying again.
  if (!tried) {
    std::string note;
    loaded = loadLexicon(lexicon, note);
    tried = true;
  }
  return loaded ? &lexicon : nullptr;
}

std::string cp(const std::string& text) {
  std::string out;
  utf8ToCp1254(text.data(), text.size(), out);
  return out;
}

std::string utf8(const std::string& text) {
  std::string out;
  cp1254ToUtf8(text.data(), text.size(), out);
  return out;
}
