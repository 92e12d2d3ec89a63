/*
 * Finds the installed Hunspell dictionaries for the morphology tests and loads one into a
 * WordStemmer, turning a failed load into a failed test that shows the loader's message.
 */
#include "morphologyFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string hunspellFile(const char* fileName) {
#ifdef _WIN32
  return std::string("\\\\?\\Z:\\usr\\share\\hunspell\\") + fileName;
#else
  return std::string("/usr/share/hunspell/") + fileName;
#endif
}

bool hasHunspellDictionary(const char* language) {
  std::string dic = std::string("/usr/share/hunspell/") + language + ".dic";
#ifdef _WIN32
  // The presence check on Windows reads through drive Z: without the "\\?\" prefix that
  // hunspellFile adds.
  dic = "Z:" + dic;
#endif
  FILE* file = std::fopen(dic.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

bool loadTestStemmer(const char* language, WordStemmer& stemmer) {
  std::string failure;
  bool loaded = loadWordStemmer(hunspellFile((std::string(language) + ".aff").c_str()).c_str(),
                                hunspellFile((std::string(language) + ".dic").c_str()).c_str(),
                                stemmer, failure);
  EXPECT_TRUE(loaded) << failure;
  return loaded;
}
