#include "wordsImport.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "cp1254.h"
#include "wordsExchange.h"

namespace {

constexpr std::size_t CSV_COLUMNS = 7;
const char* const HEADER_NAMES[CSV_COLUMNS] = {"kind",  "headword", "direction", "translations",
                                               "count", "first",    "last"};

// RFC 4180 read one byte at a time, so that a record split across the pieces of a file costs
// nothing more, and a record past the limit is only counted, not kept.
struct CsvReader {
  WordsCsvImport* result = nullptr;
  std::vector<std::string> fields;
  std::string field;
  std::size_t line = 1;        // the line the next byte stands on
  std::size_t recordLine = 1;  // the line the record being read started on
  std::size_t recordBytes = 0;
  bool inQuotes = false;
  bool afterQuote = false;    // a quoted part just closed: a doubled quote, a comma or an end
  bool fieldStarted = false;  // the field has had a byte (a quote counts)
  bool badQuotes = false;
  bool tooLong = false;
  bool firstRecordRead = false;  // only the first record can be the header
  bool started = false;          // the byte order mark looked at
  bool stopped = false;          // a UTF-16 file: nothing of it can be read
};

void refuse(CsvReader& reader, WordsRefusalCause cause, const std::string& reason) {
  WordsCsvImport& result = *reader.result;
  ++result.refusedCount;
  if (result.refusals.size() < WORDS_REFUSALS_KEPT) {
    result.refusals.push_back({reader.recordLine, cause, reason});
  }
}

bool isHeader(const std::vector<std::string>& fields) {
  if (fields.size() != CSV_COLUMNS) return false;
  for (std::size_t i = 0; i < CSV_COLUMNS; ++i) {
    if (fields[i] != HEADER_NAMES[i]) return false;
  }
  return true;
}

// A history count: a whole number from 1 on, of at most 12 digits (no overflow).
bool parseCount(const std::string& text, std::int64_t& count) {
  if (text.empty() || text.size() > 12) return false;
  count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    count = count * 10 + (c - '0');
  }
  return count > 0;
}

bool directionOf(const std::string& text, int& direction) {
  for (int candidate : {WORD_EN2TR, WORD_TR2EN}) {
    if (text == wordDirectionText(candidate)) {
      direction = candidate;
      return true;
    }
  }
  return false;
}

void addRecord(CsvReader& reader) {
  const std::vector<std::string>& fields = reader.fields;
  for (const std::string& field : fields) {
    std::size_t badOffset = 0;
    if (field.find('\0') != std::string::npos) {
      refuse(reader, REFUSED_NOT_UTF8, "NUL baytı: UTF-8 bir metin dosyası değil");
      return;
    }
    if (!isValidUtf8(field.data(), field.size(), badOffset)) {
      refuse(reader, REFUSED_NOT_UTF8,
             "UTF-8 değil (dosya Türkçe kod sayfasıyla mı kaydedildi?)");
      return;
    }
  }
  if (fields.size() != CSV_COLUMNS) {
    refuse(reader, REFUSED_COLUMNS,
           std::to_string(CSV_COLUMNS) + " sütun yerine " + std::to_string(fields.size()));
    return;
  }
  WordRow row;
  if (fields[0] == wordKindText(WORD_FAVOURITE)) {
    row.kind = WORD_FAVOURITE;
  } else if (fields[0] == wordKindText(WORD_HISTORY)) {
    row.kind = WORD_HISTORY;
  } else {
    refuse(reader, REFUSED_KIND, "bilinmeyen tür (favourite ya da history olmalı)");
    return;
  }
  if (!directionOf(fields[2], row.direction)) {
    refuse(reader, REFUSED_DIRECTION, "bilinmeyen yön (en-tr ya da tr-en olmalı)");
    return;
  }
  if (fields[1].empty()) {
    refuse(reader, REFUSED_EMPTY_HEADWORD, "başlık sözcüğü boş");
    return;
  }
  if (!utf8ToCp1254(fields[1].data(), fields[1].size(), row.headword) ||
      !utf8ToCp1254(fields[3].data(), fields[3].size(), row.translations)) {
    refuse(reader, REFUSED_NOT_CP1254, "Türkçe kod sayfasında (1254) olmayan bir harf");
    return;
  }
  bool history = row.kind == WORD_HISTORY;
  // A favourite has no count and no last look-up: those columns are left as they are.
  if (history && !parseCount(fields[4], row.count)) {
    refuse(reader, REFUSED_COUNT, "sayı 1 ya da daha büyük bir tam sayı olmalı");
    return;
  }
  if (!parseIsoMinute(fields[5], row.firstTime) ||
      (history && !parseIsoMinute(fields[6], row.lastTime))) {
    refuse(reader, REFUSED_DATE, "tarih YYYY-AA-GG SS:DD biçiminde olmalı");
    return;
  }
  if (!history) row.lastTime = row.firstTime;
  reader.result->rows.push_back(std::move(row));
}

void endRecord(CsvReader& reader) {
  bool blank = reader.fields.size() == 1 && reader.fields[0].empty() && !reader.tooLong &&
               !reader.badQuotes;
  if (reader.tooLong) {
    refuse(reader, REFUSED_TOO_LONG,
           std::to_string(WORDS_CSV_RECORD_LIMIT) + " bayttan uzun bir satır");
  } else if (reader.badQuotes) {
    refuse(reader, REFUSED_QUOTES, "tırnak işaretleri yanlış");
  } else if (!blank && !(!reader.firstRecordRead && isHeader(reader.fields))) {
    addRecord(reader);
  }
  if (!blank) reader.firstRecordRead = true;
  reader.fields.clear();
  reader.recordBytes = 0;
  reader.badQuotes = false;
  reader.tooLong = false;
  reader.recordLine = reader.line;
}

void endField(CsvReader& reader) {
  if (!reader.tooLong) reader.fields.push_back(std::move(reader.field));
  reader.field.clear();
  reader.fieldStarted = false;
}

void keep(CsvReader& reader, char c) {
  reader.fieldStarted = true;
  if (!reader.tooLong) reader.field += c;
}

void take(CsvReader& reader, char c) {
  if (++reader.recordBytes > WORDS_CSV_RECORD_LIMIT && !reader.tooLong) {
    reader.tooLong = true;
    std::vector<std::string>().swap(reader.fields);
    std::string().swap(reader.field);
  }
  if (reader.inQuotes) {
    if (c == '"') {
      reader.inQuotes = false;
      reader.afterQuote = true;
      return;
    }
    if (c == '\n') ++reader.line;
    keep(reader, c);
    return;
  }
  if (reader.afterQuote) {
    reader.afterQuote = false;
    if (c == '"') {  // a doubled quote stands for one
      keep(reader, c);
      reader.inQuotes = true;
      return;
    }
    if (c != ',' && c != '\r' && c != '\n') reader.badQuotes = true;
  }
  switch (c) {
    case '"':
      // Only a field's first byte opens quotes; a quote after it spoils this record alone.
      if (reader.fieldStarted) {
        reader.badQuotes = true;
        keep(reader, c);
      } else {
        reader.fieldStarted = true;
        reader.inQuotes = true;
      }
      return;
    case ',':
      endField(reader);
      return;
    case '\r':  // of CRLF; a lone one is dropped
      return;
    case '\n':
      ++reader.line;
      endField(reader);
      endRecord(reader);
      return;
    default:
      keep(reader, c);
  }
}

void readPiece(CsvReader& reader, const char* bytes, std::size_t size) {
  if (reader.stopped) return;
  std::size_t at = 0;
  if (!reader.started) {
    reader.started = true;
    if (size >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                      (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
      refuse(reader, REFUSED_UTF16, "dosya UTF-16; UTF-8 olarak kaydedilmeli");
      reader.stopped = true;
      return;
    }
    if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) at = 3;
  }
  for (; at < size; ++at) take(reader, bytes[at]);
}

void finish(CsvReader& reader) {
  if (reader.stopped) return;
  if (reader.inQuotes) {
    reader.badQuotes = true;
    reader.inQuotes = false;
  }
  if (reader.fieldStarted || !reader.field.empty() || !reader.fields.empty() || reader.badQuotes ||
      reader.tooLong) {
    endField(reader);
    endRecord(reader);
  }
}

}  // namespace

void readWordsCsvText(const std::string& text, WordsCsvImport& result) {
  result = WordsCsvImport();
  CsvReader reader;
  reader.result = &result;
  readPiece(reader, text.data(), text.size());
  finish(reader);
}

bool readWordsCsvFile(const std::string& path, WordsCsvImport& result, std::string& error) {
  result = WordsCsvImport();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "dosya açılamadı: " + path;
    return false;
  }
  CsvReader reader;
  reader.result = &result;
  std::vector<char> piece(64 * 1024);
  std::size_t got;
  bool ok = true;
  while ((got = std::fread(piece.data(), 1, piece.size(), file)) > 0) {
    readPiece(reader, piece.data(), got);
  }
  if (std::ferror(file)) {
    error = "dosya okunamadı: " + path;
    ok = false;
  }
  std::fclose(file);
  finish(reader);
  return ok;
}

bool importWordsCsvFile(WordStore& store, const std::string& path, WordsImportReport& report,
                        std::string& error) {
  report = WordsImportReport();
  if (!readWordsCsvFile(path, report.read, error)) return false;
  if (!addImportedWords(store, report.read.rows, report.added)) {
    error = store.error;
    return false;
  }
  return true;
}

std::string refusalText(const WordsRefusal& refusal) {
  return "satır " + std::to_string(refusal.line) + ": " + refusal.reason;
}
