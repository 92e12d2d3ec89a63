#include "bannerDefinitions.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// White space of the C locale; bytes from 0x80 up never are.
bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void skipWhite(const char*& p) {
  while (isWhite(*p)) ++p;
}

// "%d": white space, an optional sign, at least one decimal digit. A number outside the 32-bit
// signed range does not read.
bool scanInt(const char*& p, int* value) {
  skipWhite(p);
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  if (!isDigit(*p)) return false;
  long long magnitude = 0;
  bool tooLarge = false;
  for (; isDigit(*p); ++p) {
    if (!tooLarge) {
      magnitude = magnitude * 10 + (*p - '0');
      if (magnitude > static_cast<long long>(INT_MAX) + 1) tooLarge = true;
    }
  }
  if (tooLarge || (!negative && magnitude > INT_MAX)) return false;
  *value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

// "%4999s": white space, then the bytes up to the next white space (at most 4999 of them).
bool scanWord(const char*& p, char* word) {
  skipWhite(p);
  if (*p == '\0') return false;
  int n = 0;
  while (*p != '\0' && !isWhite(*p) && n < kBannerLineBuffer - 1) word[n++] = *p++;
  word[n] = '\0';
  return true;
}

void parseDate(const char* text, BannerLine* out) {
  const char* p = text;
  int* fields[3] = {&out->date.year, &out->date.month, &out->date.day};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (*p != '-') return;
      ++p;
    }
    if (!scanInt(p, fields[i])) return;
    ++out->fieldsRead;
  }
}

void parseEntry(const char* text, BannerLine* out) {
  const char* p = text;
  if (!scanWord(p, out->image)) return;
  ++out->fieldsRead;
  if (!scanWord(p, out->link)) return;
  ++out->fieldsRead;
  if (!scanInt(p, &out->displayTime)) return;
  ++out->fieldsRead;
}

}  // namespace

char* trimLine(char* text) {
  size_t length = std::strlen(text);
  if (length > 0) {
    size_t last = length - 1;
    while (last > 0 && isWhite(text[last])) --last;
    text[last + 1] = '\0';
  }
  while (isWhite(*text)) ++text;
  return text;
}

void startBannerText(BannerTextReader* reader, const char* data, size_t size) {
  // Text mode: a Ctrl-Z ends the file.
  const void* stop = size > 0 ? std::memchr(data, 0x1A, size) : nullptr;
  reader->data = data;
  reader->size = stop != nullptr ? static_cast<size_t>(static_cast<const char*>(stop) - data) : size;
  reader->position = 0;
}

bool readBannerLine(BannerTextReader* reader, char* piece) {
  piece[0] = '\0';
  if (reader->position >= reader->size) return false;
  int n = 0;
  while (n < kBannerLineBuffer - 1 && reader->position < reader->size) {
    char c = reader->data[reader->position++];
    // Text mode: CR LF becomes LF.
    if (c == '\r' && reader->position < reader->size && reader->data[reader->position] == '\n') {
      continue;
    }
    piece[n++] = c;
    if (c == '\n') break;
  }
  piece[n] = '\0';
  return true;
}

bool isLaterBannerDate(const BannerDate& candidate, const BannerDate& inUse) {
  if (candidate.year != inUse.year) return candidate.year > inUse.year;
  if (candidate.month != inUse.month) return candidate.month > inUse.month;
  return candidate.day > inUse.day;
}

void classifyBannerLine(char* piece, bool datePending, int storedCount, BannerLine* out) {
  char* text = trimLine(piece);
  out->text = text;
  out->fieldsRead = 0;
  out->date.year = 0;
  out->date.month = 0;
  out->date.day = 0;
  out->image[0] = '\0';
  out->link[0] = '\0';
  out->displayTime = 0;
  if (text[0] == '\0' || text[0] == '#') {
    out->kind = kBannerComment;
    return;
  }
  if (datePending) {
    parseDate(text, out);
    out->kind = out->fieldsRead == 3 ? kBannerDate : kBannerBadDate;
    return;
  }
  parseEntry(text, out);
  if (out->fieldsRead < 3) {
    out->kind = kBannerBadEntry;
  } else if (!isPlainFileName(out->image)) {
    out->kind = kBannerUnsafeImage;
  } else if (storedCount >= kMaxBanners) {
    out->kind = kBannerOverLimit;
  } else {
    out->kind = kBannerEntry;
  }
}

bool readBannerFile(std::FILE* file, std::string& bytes, bool& readError) {
  if (!file) return false;
  char chunk[8192];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  readError = std::ferror(file) != 0;
  std::fclose(file);
  return true;
}
