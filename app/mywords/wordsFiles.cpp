#include "mywords/wordsFiles.h"

#include <commdlg.h>

#include <cstdio>

#include "Logger.h"
#include "appGlobals.h"
#include "dictionary.h"
#include "textCodePage.h"
#include "words/wordsExchange.h"
#include "words/wordsImport.h"

namespace {

// A file larger than this is no list of words of ours; reading stops before it fills memory.
constexpr LONGLONG IMPORT_FILE_LIMIT = 64LL * 1024 * 1024;
// The refusals the report lists; the rest are counted.
constexpr size_t REPORTED_REFUSALS = 12;

int say(HWND owner, const char* text, UINT type) {
  return MessageBoxW(owner, wideFrom1254(text).c_str(), wideFrom1254(appCaption).c_str(), type);
}

bool writeWholeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool whole = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
               written == bytes.size();
  return CloseHandle(file) && whole;
}

bool readWholeFile(const std::wstring& path, std::string& bytes, bool& tooLarge) {
  tooLarge = false;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  bool read = GetFileSizeEx(file, &size);
  if (read && size.QuadPart > IMPORT_FILE_LIMIT) {
    tooLarge = true;
    read = false;
  }
  if (read) {
    bytes.resize(size_t(size.QuadPart));
    DWORD got = 0;
    read = bytes.empty() || (ReadFile(file, &bytes[0], DWORD(bytes.size()), &got, nullptr) &&
                             got == bytes.size());
  }
  CloseHandle(file);
  return read;
}

}  // namespace

bool exportWords(HWND owner, const std::vector<WordRow>& rows, WordsFileFormat format) {
  wchar_t path[MAX_PATH] = L"";
  lstrcpynW(path, format == WORDS_CSV ? L"Kelimelerim.csv" : L"Kelimelerim-Anki.txt", MAX_PATH);
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = format == WORDS_CSV
                           ? L"CSV (virgülle ayrılmış, Excel)\0*.csv\0Bütün dosyalar\0*.*\0"
                           : L"Anki notları (sekmeyle ayrılmış)\0*.txt\0Bütün dosyalar\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = format == WORDS_CSV ? L"csv" : L"txt";
  dialog.lpstrTitle = format == WORDS_CSV ? L"Kelimelerim: CSV olarak kaydet"
                                          : L"Kelimelerim: Anki için kaydet";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&dialog)) return false;
  std::string bytes = format == WORDS_CSV ? wordsCsv(rows) : ankiNotes(rows);
  char line[PATH_BUFFER_SIZE];
  if (!writeWholeFile(path, bytes)) {
    std::snprintf(line, sizeof line, "\"%s\" dosyası yazılamadı.", cp1254FromWide(path).c_str());
    say(owner, line, MB_OK | MB_ICONWARNING);
    return false;
  }
  std::snprintf(line, sizeof line, "Kelimelerim disa aktarildi (%s, %lu kelime): \"%s\"",
                format == WORDS_CSV ? "CSV" : "Anki", static_cast<unsigned long>(rows.size()),
                cp1254FromWide(path).c_str());
  gLogger->log(line, LOG_HERE);
  return true;
}

bool importWords(HWND owner, const std::string& storePath) {
  wchar_t path[MAX_PATH] = L"";
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = L"CSV (virgülle ayrılmış)\0*.csv\0Bütün dosyalar\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrTitle = L"Kelimelerim: CSV dosyasından al";
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&dialog)) return false;
  std::string bytes;
  bool tooLarge = false;
  char line[PATH_BUFFER_SIZE];
  if (!readWholeFile(path, bytes, tooLarge)) {
    std::snprintf(line, sizeof line,
                  tooLarge ? "\"%s\" bir kelime listesi için fazla büyük (64 MB üstü)."
                           : "\"%s\" dosyası okunamadı.",
                  cp1254FromWide(path).c_str());
    say(owner, line, MB_OK | MB_ICONWARNING);
    return false;
  }
  WordsCsvImport read;
  readWordsCsvText(bytes, read);
  bytes.clear();
  WordImportCounts counts;
  WordStore store;
  std::string reason;
  bool stored = !read.rows.empty() && openWordStore(storePath, DB_BUSY_TIMEOUT_MS, store, reason) ==
                                          WORD_STORE_OPENED;
  if (stored) {
    stored = addImportedWords(store, read.rows, counts);
    closeWordStore(store);
  }
  std::string report;
  std::snprintf(line, sizeof line, "%d kelime alındı, %d kelime zaten vardı; %lu satır alınmadı.",
                counts.taken, counts.skipped, static_cast<unsigned long>(read.refusedCount));
  report = line;
  if (!read.rows.empty() && !stored) report += "\nKelimelerim dosyasına yazılamadı.";
  for (size_t i = 0; i < read.refusals.size() && i < REPORTED_REFUSALS; ++i) {
    std::snprintf(line, sizeof line, "\n%lu. satır: %s",
                  static_cast<unsigned long>(read.refusals[i].line), read.refusals[i].reason.c_str());
    report += line;
  }
  if (read.refusedCount > REPORTED_REFUSALS) report += "\n...";
  say(owner, report.c_str(), MB_OK | (read.refusedCount ? MB_ICONWARNING : MB_ICONINFORMATION));
  std::snprintf(line, sizeof line, "Kelimelerim ice aktarildi: %d alindi, %d vardi, %lu satir reddedildi",
                counts.taken, counts.skipped, static_cast<unsigned long>(read.refusedCount));
  gLogger->log(line, LOG_HERE);
  return counts.taken > 0;
}
