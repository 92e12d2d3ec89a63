#include "wordsExchange.h"

#include <cstdio>
#include <set>
#include <utility>

#include "cp1254.h"

const char* const WORDS_CSV_HEADER = "kind,headword,direction,translations,count,first,last";

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar): no
// gmtime, whose range and thread safety differ between the C libraries of the two builds.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2;
  std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  std::int64_t yearOfEra = year - era * 400;
  std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
  days += 719468;
  std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  std::int64_t dayOfEra = days - era * 146097;
  std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  year = yearOfEra + era * 400 + (month <= 2);
}

// The digits of text from start, count of them; -1 when one is no digit.
int digits(const std::string& text, std::size_t start, std::size_t count) {
  int value = 0;
  for (std::size_t i = start; i < start + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The store's code page 1254 as UTF-8; an undefined byte (none the program stores) becomes
// U+FFFD rather than stopping the export.
std::string utf8Of(const std::string& cp1254) {
  std::string out;
  cp1254ToUtf8(cp1254.data(), cp1254.size(), out);
  return out;
}

std::string ankiField(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += ' '; break;
      case '\r':
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        out += "<br>";
        break;
      case '\n': out += "<br>"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

const char* wordKindText(int kind) { return kind == WORD_FAVOURITE ? "favourite" : "history"; }

const char* wordDirectionText(int direction) {
  return direction == WORD_TR2EN ? "tr-en" : "en-tr";
}

std::string isoMinute(std::int64_t time) {
  std::int64_t days = time / SECONDS_PER_DAY;
  std::int64_t second = time % SECONDS_PER_DAY;
  if (second < 0) {
    second += SECONDS_PER_DAY;
    --days;
  }
  std::int64_t year = 0;
  int month = 0, day = 0;
  civilFromDays(days, year, month, day);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d", static_cast<long long>(year),
                month, day, static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60));
  return text;
}

bool parseIsoMinute(const std::string& text, std::int64_t& time) {
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':') {
    return false;
  }
  int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  int hour = digits(text, 11, 2), minute = digits(text, 14, 2);
  if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59) {
    return false;
  }
  std::int64_t days = daysFromCivil(year, month, day);
  // A day past the month's end (2026-02-30) lands in the next month.
  std::int64_t backYear = 0;
  int backMonth = 0, backDay = 0;
  civilFromDays(days, backYear, backMonth, backDay);
  if (backMonth != month || backDay != day) return false;
  time = days * SECONDS_PER_DAY + hour * 3600 + minute * 60;
  return true;
}

std::string csvField(const std::string& utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string wordsCsv(const std::vector<WordRow>& rows) {
  std::string out = "\xEF\xBB\xBF";
  out += WORDS_CSV_HEADER;
  out += "\r\n";
  for (const WordRow& row : rows) {
    bool history = row.kind != WORD_FAVOURITE;
    out += wordKindText(row.kind);
    out += ',' + csvField(utf8Of(row.headword));
    out += ',';
    out += wordDirectionText(row.direction);
    out += ',' + csvField(utf8Of(row.translations));
    out += ',' + (history ? std::to_string(row.count) : std::string());
    out += ',' + isoMinute(row.firstTime);
    out += ',' + (history ? isoMinute(row.lastTime) : std::string());
    out += "\r\n";
  }
  return out;
}

std::string ankiNotes(const std::vector<WordRow>& rows) {
  std::string out =
      "#separator:Tab\n"
      "#html:true\n"
      "#notetype:Basic\n"
      "#columns:Front\tBack\n";
  std::set<std::pair<std::string, int>> written;
  for (const WordRow& row : rows) {
    if (!written.insert({row.headword, row.direction}).second) continue;
    out += ankiField(utf8Of(row.headword)) + '\t' + ankiField(utf8Of(row.translations)) + '\n';
  }
  return out;
}
