#include "mywords/myWords.h"

#include <shlobj.h>

#include <cstdio>
#include <ctime>
#include <set>
#include <utility>

#include "Logger.h"
#include "appGlobals.h"
#include "cp1254.h"
#include "errors.h"
#include "lookup/dictionaryControls.h"
#include "lookup/dictionaryView.h"
#include "textCodePage.h"
#include "mywords/favouriteStar.h"
#include "words/wordStore.h"
#include "words/wordSummary.h"
#include "words/wordWriter.h"

namespace {

// Long enough for another program's short transaction, short enough not to hold up start-up.
constexpr int WORDS_BUSY_TIMEOUT_MS = 1000;

std::string storePath;  // UTF-8; empty when the program runs without a store
WordWriter* writer = nullptr;

// The favourites as they are on disk, so that the star of each entry shown is known without a
// read from the disk.
std::set<std::pair<int, std::string>> favourites;

// What the writer hands back to the main window.
struct WordWritten {
  WordAction action;
  int kind;
  bool written;
  bool favourite;
  int direction;
  std::string headword;
  std::string error;
};

// A log line of one or two texts put into format.
void logLine(const char* format, const char* text, const char* more = nullptr) {
  char line[PATH_BUFFER_SIZE];
  if (more) std::snprintf(line, sizeof line, format, text, more);
  else std::snprintf(line, sizeof line, format, text);
  gLogger->log(line, LOG_HERE);
}

std::wstring programFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (!length || length >= MAX_PATH) return L"";
  std::wstring folder(path, length);
  size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"" : folder.substr(0, slash);
}

bool fileExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Beside the program when a file "portable" is there (the portable zip ships it); otherwise
// in the user's application data, "Zelvani 2006". Empty when neither can be had.
std::wstring storeFolder() {
  std::wstring program = programFolder();
  if (!program.empty() && fileExists(program + L"\\portable")) return program;
  wchar_t appData[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) {
    return L"";
  }
  std::wstring folder = std::wstring(appData) + L"\\Zelvani 2006";
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    return L"";
  }
  return folder;
}

std::string todayText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  return text;
}

// The store's files by Windows' wide names, which hold any folder's letters.
bool storeFileExists(const std::string& path) {
  return GetFileAttributesW(wideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}
bool renameStoreFile(const std::string& from, const std::string& to) {
  return MoveFileW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str());
}
bool removeStoreFile(const std::string& path) { return DeleteFileW(wideFromUtf8(path).c_str()); }
const WordFiles WINDOWS_FILES = {storeFileExists, renameStoreFile, removeStoreFile};

// A damaged or locked store is set aside for a rescue and a new one is opened.
bool openFreshStore(WordStoreOpen found, const std::string& reason, WordStore& store) {
  const char* what = found == WORD_STORE_LOCKED ? "kilitli" : "bozuk";
  std::string aside;
  if (!setAsideWordStore(storePath, todayText(), aside, WINDOWS_FILES)) {
    logLine("Kelimelerim dosyasi %s (%s) ve kenara alinamadi; bu oturumda kaydedilmeyecek",
            what, roughCp1254(reason).c_str());
    showWarning("Kelimelerim dosyası (words.db) açılamadı: başka bir program kullanıyor ya da "
                "dosya bozuk. Bu oturumda sık kullanılanlar ve geçmiş kaydedilmeyecek; sözlük "
                "her zamanki gibi çalışır.");
    return false;
  }
  std::string asideName = roughCp1254(aside);
  logLine("Kelimelerim dosyasi %s, kenara alindi: \"%s\"; yenisi baslatildi", what,
          asideName.c_str());
  char message[PATH_BUFFER_SIZE];
  std::snprintf(message, sizeof message,
                "Kelimelerim dosyası (words.db) %s olduğu için \"%s\" adıyla kenara alındı ve "
                "yenisi başlatıldı. Sözlük her zamanki gibi çalışır.",
                found == WORD_STORE_LOCKED ? "kilitli" : "bozuk", asideName.c_str());
  showWarning(message);
  std::string again;
  return openWordStore(storePath, WORDS_BUSY_TIMEOUT_MS, store, again) == WORD_STORE_OPENED;
}

// On the writer's thread: the result goes to the main window, which owns the star.
void wordWritten(void*, const WordDone& done) {
  WordWritten* result = new WordWritten{done.request->action, done.request->kind, done.written,
                                        done.favourite,
                                        done.request->direction, done.request->headword,
                                        done.error};
  if (!PostMessageW(mainWindow, WM_WORD_WRITTEN, 0, reinterpret_cast<LPARAM>(result))) {
    delete result;
  }
}

void loadFavourites(WordStore& store) {
  favourites.clear();
  std::vector<WordRow> rows;
  if (!listWords(store, WORD_FAVOURITE, rows)) return;
  for (const WordRow& row : rows) favourites.insert({row.direction, row.headword});
}

// The search box's drop-down: the last ten look-ups, the most recent on top, as they were.
void loadRecentLookUps(WordStore& store) {
  std::vector<WordRow> rows;
  if (!recentLookups(store, HISTORY_SIZE, rows)) return;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::string headword = row->headword;
    addToHistory(&headword[0]);
  }
}

WordRequest requestForShown(WordAction action) {
  WordRequest request;
  request.action = action;
  request.headword = shownHeadword();
  request.direction = shownDirection() == DIRECTION_EN2TR ? WORD_EN2TR : WORD_TR2EN;
  request.translations = shownTranslations();
  request.time = static_cast<std::int64_t>(std::time(nullptr));
  return request;
}

}  // namespace

void startMyWords() {
  DWORD started = GetTickCount();
  std::wstring folder = storeFolder();
  if (folder.empty()) {
    gLogger->log("Kelimelerim icin klasor yok; bu oturumda kaydedilmeyecek", LOG_HERE);
    return;
  }
  storePath = utf8FromWide((folder + L"\\words.db").c_str());
  WordStore store;
  std::string reason;
  WordStoreOpen found = openWordStore(storePath, WORDS_BUSY_TIMEOUT_MS, store, reason);
  if (found == WORD_STORE_DAMAGED || found == WORD_STORE_LOCKED) {
    if (!openFreshStore(found, reason, store)) found = WORD_STORE_UNAVAILABLE;
    else found = WORD_STORE_OPENED;
  }
  if (found != WORD_STORE_OPENED) {
    logLine("Kelimelerim acilamadi: %s", roughCp1254(reason).c_str());
    storePath.clear();
    return;
  }
  loadFavourites(store);
  loadRecentLookUps(store);
  char took[32];
  std::snprintf(took, sizeof took, "%lu ms", static_cast<unsigned long>(GetTickCount() - started));
  logLine("Kelimelerim acildi: \"%s\" (%s)", roughCp1254(storePath).c_str(), took);
  writer = startWordWriter(store, wordWritten, nullptr);
}

void stopMyWords() {
  if (!writer) return;
  stopWordWriter(writer);
  writer = nullptr;
}

const std::string& myWordsPath() { return storePath; }

void flushMyWords() {
  if (writer) flushWordWriter(writer);
}

void removeMyWord(int kind, const std::string& headword, int direction) {
  if (!writer) return;
  WordRequest request;
  request.action = WORD_REMOVE;
  request.kind = kind;
  request.headword = headword;
  request.direction = direction;
  queueWordRequest(writer, request);
}

bool shownIsFavourite() {
  const std::string& headword = shownHeadword();
  if (headword.empty()) return false;
  int direction = shownDirection() == DIRECTION_EN2TR ? WORD_EN2TR : WORD_TR2EN;
  return favourites.count({direction, headword}) > 0;
}

void toggleShownFavourite() {
  if (!writer || shownHeadword().empty()) return;
  queueWordRequest(writer, requestForShown(WORD_TOGGLE_FAVOURITE));
}

void recordShownLookUp() {
  if (!writer || shownHeadword().empty()) return;
  queueWordRequest(writer, requestForShown(WORD_RECORD_LOOKUP));
}

void finishWordWritten(LPARAM lParam) {
  WordWritten* result = reinterpret_cast<WordWritten*>(lParam);
  if (!result) return;
  if (!result->written) {
    logLine("Kelimelerim'e yazilamadi: %s", roughCp1254(result->error).c_str());
  } else if (result->action == WORD_TOGGLE_FAVOURITE) {
    std::pair<int, std::string> word = {result->direction, result->headword};
    if (result->favourite) favourites.insert(word);
    else favourites.erase(word);
    logLine(result->favourite ? "Sik kullanilanlara eklendi: \"%s\""
                              : "Sik kullanilanlardan cikarildi: \"%s\"",
            result->headword.c_str());
    showFavouriteStar(!shownHeadword().empty());
  } else if (result->action == WORD_REMOVE && result->kind == WORD_FAVOURITE) {
    favourites.erase({result->direction, result->headword});
    showFavouriteStar(!shownHeadword().empty());
  }
  delete result;
}

void reloadFavourites() {
  if (storePath.empty()) return;
  WordStore store;
  std::string reason;
  if (openWordStore(storePath, WORDS_BUSY_TIMEOUT_MS, store, reason) != WORD_STORE_OPENED) return;
  loadFavourites(store);
  closeWordStore(store);
  showFavouriteStar(!shownHeadword().empty());
}
