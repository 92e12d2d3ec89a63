#include "lookup/inflectedLookup.h"

#include <cstdio>

#include "Logger.h"
#include "appGlobals.h"
#include "headwordList.h"
#include "inflectedWord.h"
#include "lookup/database.h"
#include "textCodePage.h"
#include "tools.h"
#include "trimBlanks.h"
#include "wordStems.h"

namespace {

struct LoadedStemmers {
  WordStemmer turkish;
  WordStemmer english;
};

LoadedStemmers* stemmers = nullptr;  // the main thread's, once loaded

// The path Hunspell opens: "\\?\" and UTF-8 make it open the file by its UTF-16 name, whatever
// the folder's letters; a network path takes the form "\\?\UNC\server\share".
std::string hunspellPath(const std::wstring& path) {
  if (path.compare(0, 4, L"\\\\?\\") == 0) return utf8FromWide(path.c_str());
  if (path.compare(0, 2, L"\\\\") == 0) return "\\\\?\\UNC\\" + utf8FromWide(path.c_str() + 2);
  return "\\\\?\\" + utf8FromWide(path.c_str());
}

// Loads one language; a missing or unreadable dictionary is logged and leaves it empty.
void loadStemmer(const std::wstring& folder, const wchar_t* language, WordStemmer& stemmer) {
  std::wstring aff = folder + L"\\" + language + L".aff";
  std::wstring dic = folder + L"\\" + language + L".dic";
  for (const std::wstring* file : {&aff, &dic}) {
    if (!fileExists(file->c_str())) {
      gLogger->log("Hunspell sozlugu bulunamadi:", LOG_HERE);
      gLogger->log(file->c_str(), LOG_HERE);
      return;
    }
  }
  std::string failure;
  if (!loadWordStemmer(hunspellPath(aff).c_str(), hunspellPath(dic).c_str(), stemmer, failure)) {
    char line[300];
    std::snprintf(line, sizeof line, "Hunspell sozlugu okunamadi: %s", failure.c_str());
    gLogger->log(line, LOG_HERE);
    gLogger->log(aff.c_str(), LOG_HERE);
  }
}

DWORD WINAPI loadStemmersThread(LPVOID parameter) {
  HWND window = static_cast<HWND>(parameter);
  DWORD start = GetTickCount();
  auto* loaded = new LoadedStemmers();
  std::wstring folder = executableFolder() + L"\\" + HUNSPELL_FOLDER;
  loadStemmer(folder, L"tr_TR", loaded->turkish);
  loadStemmer(folder, L"en_US", loaded->english);
  char line[120];
  if (loaded->turkish.hunspell || loaded->english.hunspell) {
    std::snprintf(line, sizeof line, "Hunspell sozlukleri yuklendi (%s%s%s), %lu ms",
                  loaded->turkish.hunspell ? "tr_TR" : "",
                  loaded->turkish.hunspell && loaded->english.hunspell ? " " : "",
                  loaded->english.hunspell ? "en_US" : "",
                  static_cast<unsigned long>(GetTickCount() - start));
  } else {
    std::snprintf(line, sizeof line, "Hunspell sozlukleri yuklenemedi, cekimli kelimeler aranmayacak");
  }
  gLogger->log(line, LOG_HERE);
  if (!PostMessageW(window, WM_STEMMERS_LOADED, 0, reinterpret_cast<LPARAM>(loaded))) {
    // The window is gone: the program is ending.
    freeWordStemmer(loaded->turkish);
    freeWordStemmer(loaded->english);
    delete loaded;
  }
  return 0;
}

}  // namespace

void startLoadingStemmers() {
  HANDLE thread =
      CreateThread(nullptr, 0, loadStemmersThread, mainWindow, CREATE_SUSPENDED, nullptr);
  if (!thread) {
    gLogger->log("Hunspell sozlukleri icin thread acilamadi. CreateThread fail etti. sebep:",
                 LOG_HERE);
    logLastError();
    return;
  }
  // Below normal: the window answers the user while the dictionaries load.
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  ResumeThread(thread);
  CloseHandle(thread);
}

void acceptLoadedStemmers(LPARAM loaded) {
  if (stemmers) return;  // loaded once per run
  stemmers = reinterpret_cast<LoadedStemmers*>(loaded);
}

std::string inflectedHeadword(int direction, const char* text) {
  std::string headword;
  if (!stemmers) return headword;
  WordStemmer& stemmer = direction == DIRECTION_TR2EN ? stemmers->turkish : stemmers->english;
  if (!stemmer.hunspell) return headword;
  static char word[SEARCH_TEXT_SIZE];
  std::snprintf(word, sizeof word, "%s", text);
  trimBlanks(word);
  static DbFailure failure;
  if (!findInflectedHeadword(direction, word, stemmer, headword, failure)) failDatabase(failure);
  return headword;
}

std::string handedOverHeadword(const char* word) {
  std::string headword = inflectedHeadword(currentDirection, word);
  if (!headword.empty()) {
    static char line[200];
    std::snprintf(line, sizeof line, "Cekimli kelime \"%.60s\" icin madde basi bulundu: \"%.60s\"",
                  word, headword.c_str());
    gLogger->log(line, LOG_HERE);
  }
  return headword;
}

std::vector<std::string> spellingSuggestionsOf(int direction, const char* word) {
  if (!stemmers) return {};
  WordStemmer& stemmer = direction == DIRECTION_TR2EN ? stemmers->turkish : stemmers->english;
  if (!stemmer.hunspell) return {};
  return wordSuggestions(stemmer, word);
}
