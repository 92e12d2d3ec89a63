// The banner definition file comes from a web server: any bytes. Read as the banner object and
// the update read it, piece by piece, each piece classified; the fields must be what the C
// library's scanf reads from the same line.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bannerDefinitions.h"
#include "fuzzSupport.h"

namespace {

bool isWhite(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }

// scanf's %d gives no defined value for a number outside int: compare only lines without one.
bool hasLongNumber(const char* text) {
  int run = 0;
  for (const char* p = text; *p; ++p) {
    run = *p >= '0' && *p <= '9' ? run + 1 : 0;
    if (run >= 10) return true;
  }
  return false;
}

void checkTrimmed(const char* text) {
  std::size_t length = std::strlen(text);
  fuzzCheck(length < std::size_t(kBannerLineBuffer), "a trimmed line fits its piece");
  fuzzCheck(length == 0 || (!isWhite(text[0]) && !isWhite(text[length - 1])),
            "a trimmed line neither begins nor ends in white space");
}

void checkAgainstScanf(const BannerLine& line, bool date) {
  if (hasLongNumber(line.text)) return;
  if (date) {
    int year = 0, month = 0, day = 0;
    int read = std::sscanf(line.text, "%d-%d-%d", &year, &month, &day);
    fuzzCheck(line.fieldsRead == (read < 0 ? 0 : read), "the date line reads as scanf reads it");
    if (read == 3) {
      fuzzCheck(line.date.year == year && line.date.month == month && line.date.day == day,
                "the date is the one scanf reads");
    }
    return;
  }
  static char image[kBannerLineBuffer], link[kBannerLineBuffer];
  int displayTime = 0;
  int read = std::sscanf(line.text, "%4999s %4999s %d", image, link, &displayTime);
  fuzzCheck(line.fieldsRead == (read < 0 ? 0 : read), "a banner line reads as scanf reads it");
  if (read >= 1) fuzzCheck(std::strcmp(image, line.image) == 0, "the image name is scanf's");
  if (read >= 2) fuzzCheck(std::strcmp(link, line.link) == 0, "the link is scanf's");
  if (read == 3) fuzzCheck(displayTime == line.displayTime, "the display time is scanf's");
}

// One reading of the whole file; stored: banners the set already holds.
void readFile(const char* bytes, std::size_t size, int stored) {
  BannerTextReader reader;
  startBannerText(&reader, bytes, size);
  fuzzCheck(reader.size <= size, "the text ends within the data");
  // Exactly the sizes the program uses, on the heap: the sanitizer sees a write past them.
  std::unique_ptr<char[]> piece(new char[kBannerLineBuffer]);
  std::unique_ptr<BannerLine> line(new BannerLine);
  bool datePending = true;
  std::size_t before = 0;
  while (readBannerLine(&reader, piece.get())) {
    fuzzCheck(reader.position > before && reader.position <= reader.size,
              "every piece moves on within the text");
    before = reader.position;
    fuzzCheck(std::memchr(piece.get(), '\0', kBannerLineBuffer) != nullptr,
              "a piece is terminated within its buffer");
    classifyBannerLine(piece.get(), datePending, stored, line.get());
    fuzzCheck(line->text >= piece.get() && line->text < piece.get() + kBannerLineBuffer,
              "the line's text lies in its piece");
    checkTrimmed(line->text);
    switch (line->kind) {
      case kBannerComment:
        fuzzCheck(line->text[0] == '\0' || line->text[0] == '#', "a comment is empty or '#'");
        break;
      case kBannerDate:
      case kBannerBadDate:
        fuzzCheck(datePending, "a date line comes first");
        checkAgainstScanf(*line, true);
        if (line->kind == kBannerBadDate) return;  // the file is refused
        datePending = false;
        break;
      case kBannerEntry:
      case kBannerBadEntry:
      case kBannerUnsafeImage:
      case kBannerOverLimit:
        fuzzCheck(!datePending, "banner lines follow the date line");
        checkAgainstScanf(*line, false);
        fuzzCheck((line->kind == kBannerBadEntry) == (line->fieldsRead < 3),
                  "a banner line is bad exactly when it lacks a field");
        if (line->kind == kBannerEntry || line->kind == kBannerOverLimit) {
          fuzzCheck(isPlainFileName(line->image), "a stored image name is a plain file name");
        }
        fuzzCheck((line->kind == kBannerOverLimit) == (line->fieldsRead == 3 &&
                                                       isPlainFileName(line->image) &&
                                                       stored >= kMaxBanners),
                  "only a good line beyond the limit is over it");
        if (line->kind == kBannerEntry) ++stored;
        break;
    }
  }
  fuzzCheck(piece[0] == '\0', "the end of the text gives the empty piece");
  fuzzCheck(stored <= kMaxBanners, "the set never holds more than the limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  readFile(bytes, size, 0);
  // As if the set were nearly full: the limit is reached within a few lines.
  readFile(bytes, size, kMaxBanners - 2);
  return 0;
}
