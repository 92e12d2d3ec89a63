#include "bannerDefinitions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <memory>
#include <string>
#include <vector>

namespace {

// The pieces readBannerLine gives for data, read into a buffer of exactly kBannerLineBuffer bytes
// on the heap (the sanitizer build sees a write past it).
std::vector<std::string> pieces(const std::string& data) {
  BannerTextReader reader;
  startBannerText(&reader, data.data(), data.size());
  std::vector<char> piece(kBannerLineBuffer);
  std::vector<std::string> result;
  while (readBannerLine(&reader, piece.data())) result.push_back(piece.data());
  EXPECT_STREQ("", piece.data()) << "no piece left";
  EXPECT_FALSE(readBannerLine(&reader, piece.data())) << "the end stays the end";
  return result;
}

std::string letters(size_t count, size_t from = 0) {
  std::string text;
  for (size_t i = from; i < from + count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// Reads a whole file the way the banner object does, writing one event per step. Images whose
// name begins with 'x' "do not load": they are not stored.
std::vector<std::string> walk(const std::string& file) {
  BannerTextReader reader;
  startBannerText(&reader, file.data(), file.size());
  std::vector<char> piece(kBannerLineBuffer);
  std::unique_ptr<BannerLine> line(new BannerLine);
  std::vector<std::string> events;
  bool datePending = true;
  int stored = 0;
  char event[3 * kBannerLineBuffer];
  while (readBannerLine(&reader, piece.data())) {
    classifyBannerLine(piece.data(), datePending, stored, line.get());
    switch (line->kind) {
      case kBannerComment:
        continue;
      case kBannerDate:
        std::snprintf(event, sizeof event, "date %d/%d/%d", line->date.year, line->date.month,
                      line->date.day);
        datePending = false;
        break;
      case kBannerBadDate:
        events.push_back(std::string("bad date: ") + line->text);
        return events;
      case kBannerEntry:
        if (line->image[0] == 'x') {
          std::snprintf(event, sizeof event, "unloadable %s", line->image);
        } else {
          ++stored;
          std::snprintf(event, sizeof event, "banner %s %s %d", line->image, line->link,
                        line->displayTime);
        }
        break;
      case kBannerBadEntry:
        std::snprintf(event, sizeof event, "bad line: %s", line->text);
        break;
      case kBannerUnsafeImage:
        std::snprintf(event, sizeof event, "unsafe: %s", line->image);
        break;
      case kBannerOverLimit:
        std::snprintf(event, sizeof event, "over limit: %s", line->image);
        break;
    }
    events.push_back(event);
  }
  return events;
}

}  // namespace

TEST(BannerDefinitions, TrimLineCutsTheEndInPlaceAndSkipsTheStart) {
  struct Case {
    const char* text;
    const char* trimmed;
    size_t skipped;  // leading bytes stepped over
  };
  const Case cases[] = {
      {"", "", 0},
      {"a", "a", 0},
      {" a", "a", 1},
      {"a ", "a", 0},
      {"  a b  ", "a b", 2},
      {"\t\n\v\f\r a", "a", 6},
      {"a \t\n\v\f\r", "a", 0},
      {"a\r\n", "a", 0},
      {" ", "", 1},
      // White space only: the end is cut after the first character, which is then stepped over.
      {"\r\n", "", 1},
      {" \t \n", "", 1},
      {"a\tb", "a\tb", 0},
      {"\xA0" "a" "\xA0", "\xA0" "a" "\xA0", 0},  // no-break space of the code page: not white
      {"\x85x\x85", "\x85x\x85", 0},
      {" \xFD\xFE ", "\xFD\xFE", 1},  // Turkish letters stay
      {"\x1C" "a" "\x1F", "\x1C" "a" "\x1F", 0},  // separators are not white space here
  };
  for (const Case& c : cases) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", c.text);
    char* result = trimLine(buffer);
    EXPECT_EQ(buffer + c.skipped, result) << "'" << c.text << "'";
    EXPECT_STREQ(c.trimmed, result) << "'" << c.text << "'";
  }
}

TEST(BannerDefinitions, TrimLineWritesTheTerminatorAfterTheLastKeptCharacter) {
  char buffer[] = "ab  \r\n";
  char* result = trimLine(buffer);
  EXPECT_EQ(buffer, result);
  EXPECT_EQ('\0', buffer[2]);
  EXPECT_EQ(' ', buffer[3]) << "only one terminator is written";
}

TEST(BannerDefinitions, LinesEndWithLfOrCrLf) {
  struct Case {
    const char* data;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a\n", "b\n"}},
      {"a\r\nb\r\n", {"a\n", "b\n"}},
      {"a\r\nb", {"a\n", "b"}},
      {"a\nb\r\nc\n", {"a\n", "b\n", "c\n"}},
      {"\n\r\n\n", {"\n", "\n", "\n"}},
      {"a\rb\n", {"a\rb\n"}},  // a lone CR stays
      {"a\r", {"a\r"}},
      {"a\r\r\n", {"a\r\n"}},
      {"a\n\x1A" "b\n", {"a\n"}},  // Ctrl-Z ends the text
      {"a\x1A\n", {"a"}},
      {"\x1A" "a\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.pieces, pieces(c.data)) << "'" << c.data << "'";
}

TEST(BannerDefinitions, LongLinesComeInPiecesOfAtMost4999Characters) {
  struct Case {
    size_t length;
    const char* end;
    std::vector<size_t> pieceLengths;  // characters of the line in each piece
    bool lastHasLf;
  };
  const Case cases[] = {
      {4998, "\n", {4998}, true},
      {4998, "\r\n", {4998}, true},
      {4999, "\n", {4999, 0}, true},  // the LF no longer fits: a piece of its own
      {4999, "\r\n", {4999, 0}, true},
      {4999, "", {4999}, false},
      {5000, "\n", {4999, 1}, true},
      {5000, "\r\n", {4999, 1}, true},
      {6000, "\n", {4999, 1001}, true},
      {9998, "\n", {4999, 4999, 0}, true},
      {10000, "\n", {4999, 4999, 2}, true},
      {10000, "\r\n", {4999, 4999, 2}, true},
      {10000, "", {4999, 4999, 2}, false},
  };
  for (const Case& c : cases) {
    std::string line = letters(c.length);
    std::vector<std::string> expected;
    size_t from = 0;
    for (size_t n : c.pieceLengths) {
      expected.push_back(line.substr(from, n));
      from += n;
    }
    if (c.lastHasLf) expected.back() += '\n';
    // A following line starts a piece of its own.
    std::string data = line + c.end;
    if (c.lastHasLf) {
      data += "next\n";
      expected.push_back("next\n");
    }
    std::vector<std::string> got = pieces(data);
    std::string sizes;
    for (const std::string& piece : got) sizes += std::to_string(piece.size()) + " ";
    EXPECT_TRUE(expected == got) << c.length << " characters" << c.end << ": pieces of " << sizes;
  }
}

TEST(BannerDefinitions, AFileIsReadWithCommentsAndEmptyLinesAnywhere) {
  const std::string file =
      "# banners of the spring\r\n"
      "\r\n"
      "   \t \r\n"
      "  # an indented comment\r\n"
      "2006-05-01\r\n"
      "#\r\n"
      "reklam1.gif http://example.com/1 500\r\n"
      "\r\n"
      "# between banners\r\n"
      "\t reklam2.jpg  http://example.com/2  2000  \r\n"
      "#reklam3.gif http://example.com/3 500\r\n"
      "   \r\n";
  const std::vector<std::string> expected = {
      "date 2006/5/1",
      "banner reklam1.gif http://example.com/1 500",
      "banner reklam2.jpg http://example.com/2 2000",
  };
  EXPECT_EQ(expected, walk(file));
  // The same with LF ends.
  std::string lf;
  for (char c : file)
    if (c != '\r') lf += c;
  EXPECT_EQ(expected, walk(lf));
}

TEST(BannerDefinitions, TheFirstSignificantLineMustBeTheDate) {
  struct Case {
    const char* file;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"# c\na.gif http://x 500\n2006-05-01\nb.gif http://y 500\n",
       {"bad date: a.gif http://x 500"}},
      {"\n  2006-05\t\nb.gif http://y 500\n", {"bad date: 2006-05"}},
      {"2006-05-01\n2006-05-02\n", {"date 2006/5/1", "bad line: 2006-05-02"}},
      {"2006-05-01 yeni bannerlar\nb.gif y 1\n", {"date 2006/5/1", "banner b.gif y 1"}},
      {"# nothing but comments\n\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.events, walk(c.file)) << c.file;
}

TEST(BannerDefinitions, DateLines) {
  struct Case {
    const char* line;
    BannerLineKind kind;
    int fieldsRead;
    int year, month, day;
  };
  const Case cases[] = {
      {"2006-05-01", kBannerDate, 3, 2006, 5, 1},
      {"  2006-05-01 \r\n", kBannerDate, 3, 2006, 5, 1},
      {"2006-5-1", kBannerDate, 3, 2006, 5, 1},
      {"2006-05-01 text after", kBannerDate, 3, 2006, 5, 1},
      {"2006-05-01abc", kBannerDate, 3, 2006, 5, 1},
      {"2006-05-01-07", kBannerDate, 3, 2006, 5, 1},
      {"2006-13-45", kBannerDate, 3, 2006, 13, 45},  // ranges are not tested
      {"0-0-0", kBannerDate, 3, 0, 0, 0},
      {"-5-+3--2", kBannerDate, 3, -5, 3, -2},
      {"2006- 05-\t01", kBannerDate, 3, 2006, 5, 1},  // %d skips white space before a number
      {"2147483647-1--2147483648", kBannerDate, 3, 2147483647, 1, -2147483647 - 1},
      {"2006-05", kBannerBadDate, 2, 2006, 5, 0},
      {"2006-05-", kBannerBadDate, 2, 2006, 5, 0},
      {"2006-05-x1", kBannerBadDate, 2, 2006, 5, 0},
      {"2006 -05-01", kBannerBadDate, 1, 2006, 0, 0},  // the '-' must follow at once
      {"2006/05/01", kBannerBadDate, 1, 2006, 0, 0},
      {"2006", kBannerBadDate, 1, 2006, 0, 0},
      {"May 1, 2006", kBannerBadDate, 0, 0, 0, 0},
      {"+-1-1-1", kBannerBadDate, 0, 0, 0, 0},
      {"- 1-1-1", kBannerBadDate, 0, 0, 0, 0},
      {"a.gif http://x 500", kBannerBadDate, 0, 0, 0, 0},
      {"2147483648-1-1", kBannerBadDate, 0, 0, 0, 0},  // does not fit 32 bits
      {"2006-99999999999-1", kBannerBadDate, 1, 2006, 0, 0},
  };
  std::unique_ptr<BannerLine> line(new BannerLine);
  for (const Case& c : cases) {
    char piece[kBannerLineBuffer];
    std::snprintf(piece, sizeof piece, "%s", c.line);
    classifyBannerLine(piece, true, 0, line.get());
    EXPECT_EQ(c.kind, line->kind) << c.line;
    EXPECT_EQ(c.fieldsRead, line->fieldsRead) << c.line;
    EXPECT_EQ(c.year, line->date.year) << c.line;
    EXPECT_EQ(c.month, line->date.month) << c.line;
    EXPECT_EQ(c.day, line->date.day) << c.line;
  }
}

TEST(BannerDefinitions, BannerLines) {
  struct Case {
    const char* line;
    BannerLineKind kind;
    int fieldsRead;
    const char* image;
    const char* link;
    int displayTime;
    const char* text;  // the trimmed line
  };
  const Case cases[] = {
      {"reklam1.gif http://example.com/a?b=1 500", kBannerEntry, 3, "reklam1.gif",
       "http://example.com/a?b=1", 500, "reklam1.gif http://example.com/a?b=1 500"},
      {" \ta.gif\t\thttp://x \v 500 \r\n", kBannerEntry, 3, "a.gif", "http://x", 500,
       "a.gif\t\thttp://x \v 500"},
      {"a.gif http://x 500 a fourth field", kBannerEntry, 3, "a.gif", "http://x", 500, nullptr},
      {"a.gif http://x 500ms", kBannerEntry, 3, "a.gif", "http://x", 500, nullptr},
      {"a.gif http://x 12.5", kBannerEntry, 3, "a.gif", "http://x", 12, nullptr},
      {"a.gif http://x -500", kBannerEntry, 3, "a.gif", "http://x", -500, nullptr},
      {"a.gif http://x +500", kBannerEntry, 3, "a.gif", "http://x", 500, nullptr},
      {"a.gif http://x 0", kBannerEntry, 3, "a.gif", "http://x", 0, nullptr},
      {"a.gif http://x 007", kBannerEntry, 3, "a.gif", "http://x", 7, nullptr},
      {"a.gif http://x -2147483648", kBannerEntry, 3, "a.gif", "http://x", -2147483647 - 1,
       nullptr},
      {"\xFD\xE7\xFE.gif http://x/\xFE 1", kBannerEntry, 3, "\xFD\xE7\xFE.gif", "http://x/\xFE", 1,
       nullptr},
      {"a.gif http://x", kBannerBadEntry, 2, "a.gif", "http://x", 0, nullptr},
      {"a.gif", kBannerBadEntry, 1, "a.gif", "", 0, nullptr},
      {"a.gif http://x abc", kBannerBadEntry, 2, "a.gif", "http://x", 0, nullptr},
      {"a.gif http://x - 5", kBannerBadEntry, 2, "a.gif", "http://x", 0, nullptr},
      {"a.gif http://x 2147483648", kBannerBadEntry, 2, "a.gif", "http://x", 0, nullptr},
      {"a.gif 500", kBannerBadEntry, 2, "a.gif", "500", 0, nullptr},
      {"2006-05-01", kBannerBadEntry, 1, "2006-05-01", "", 0, nullptr},
      {"../a.gif http://x 500", kBannerUnsafeImage, 3, "../a.gif", "http://x", 500, nullptr},
      {"c:\\a.gif http://x 500", kBannerUnsafeImage, 3, "c:\\a.gif", "http://x", 500, nullptr},
      {"  \t# a.gif http://x 500", kBannerComment, 0, "", "", 0, "# a.gif http://x 500"},
      {" \r\n", kBannerComment, 0, "", "", 0, ""},
  };
  // One line object for every case: nothing may stay from the case before.
  std::unique_ptr<BannerLine> line(new BannerLine);
  for (const Case& c : cases) {
    std::vector<char> piece(kBannerLineBuffer);
    std::snprintf(piece.data(), piece.size(), "%s", c.line);
    classifyBannerLine(piece.data(), false, 0, line.get());
    EXPECT_EQ(c.kind, line->kind) << c.line;
    EXPECT_EQ(c.fieldsRead, line->fieldsRead) << c.line;
    EXPECT_STREQ(c.image, line->image) << c.line;
    EXPECT_STREQ(c.link, line->link) << c.line;
    EXPECT_EQ(c.displayTime, line->displayTime) << c.line;
    EXPECT_TRUE(line->text >= piece.data() && line->text < piece.data() + piece.size()) << c.line;
    if (c.text != nullptr) {
      EXPECT_STREQ(c.text, line->text) << c.line;
    }
  }
}

TEST(BannerDefinitions, ALineOfMoreThan4999CharactersGivesTwoLines) {
  // Two banner lines in one physical line: the first ends in white space up to character 4999.
  std::string first = "a.gif http://x 500";
  first += std::string(4999 - first.size(), ' ');
  std::string second = "b.gif http://y 700 and more";
  std::string file = "2006-05-01\n" + first + second + "\n";
  const std::vector<std::string> expected = {"date 2006/5/1", "banner a.gif http://x 500",
                                             "banner b.gif http://y 700"};
  EXPECT_EQ(expected, walk(file));

  // A link too long for the piece: both pieces are bad lines.
  std::string longLink = "a.gif " + std::string(5500, 'l') + " 500\n";
  const std::vector<std::string> bad = {"date 2006/5/1", "bad line: a.gif " + std::string(4993, 'l'),
                                        "bad line: " + std::string(507, 'l') + " 500"};
  EXPECT_EQ(bad, walk("2006-05-01\n" + longLink));
}

TEST(BannerDefinitions, TheSetTakesAtMost1000Banners) {
  std::string file = "2006-05-01\n";
  char line[64];
  for (int i = 1; i <= 1002; ++i) {
    std::snprintf(line, sizeof line, "b%d.gif http://x/%d %d\n", i, i, i);
    file += line;
  }
  file += "bad line\n../c.gif http://x 5\n";
  std::vector<std::string> events = walk(file);
  ASSERT_EQ(1 + 1002 + 2u, events.size());
  EXPECT_EQ("banner b1.gif http://x/1 1", events[1]);
  EXPECT_EQ("banner b1000.gif http://x/1000 1000", events[1000]);
  EXPECT_EQ("over limit: b1001.gif", events[1001]);
  EXPECT_EQ("over limit: b1002.gif", events[1002]);
  // A fault is reported as such, also when the set is full.
  EXPECT_EQ("bad line: bad line", events[1003]);
  EXPECT_EQ("unsafe: ../c.gif", events[1004]);

  // The limit counts stored banners: lines whose image does not load take no place.
  file = "2006-05-01\nx1.gif l 1\nx2.gif l 2\n";
  for (int i = 1; i <= 1001; ++i) {
    std::snprintf(line, sizeof line, "b%d.gif l %d\n", i, i);
    file += line;
  }
  events = walk(file);
  ASSERT_EQ(1 + 2 + 1001u, events.size());
  EXPECT_EQ("unloadable x2.gif", events[2]);
  EXPECT_EQ("banner b1000.gif l 1000", events[1002]);
  EXPECT_EQ("over limit: b1001.gif", events[1003]);
}

TEST(BannerDefinitions, TheLimitTestsTheStoredCountGiven) {
  struct Case {
    const char* line;
    int stored;
    BannerLineKind kind;
  };
  const Case cases[] = {
      {"a.gif l 1", 0, kBannerEntry},          {"a.gif l 1", 999, kBannerEntry},
      {"a.gif l 1", 1000, kBannerOverLimit},   {"a.gif l 1", 1001, kBannerOverLimit},
      {"a.gif l", 1000, kBannerBadEntry},      {"a/b.gif l 1", 1000, kBannerUnsafeImage},
      {"# a.gif l 1", 1000, kBannerComment},
  };
  std::unique_ptr<BannerLine> line(new BannerLine);
  for (const Case& c : cases) {
    char piece[kBannerLineBuffer];
    std::snprintf(piece, sizeof piece, "%s", c.line);
    classifyBannerLine(piece, false, c.stored, line.get());
    EXPECT_EQ(c.kind, line->kind) << c.line << " with " << c.stored;
  }
  // The date line is not limited.
  char piece[kBannerLineBuffer] = "2006-05-01";
  classifyBannerLine(piece, true, 1000, line.get());
  EXPECT_EQ(kBannerDate, line->kind);
}

TEST(BannerDefinitions, ADownloadedDateReplacesTheSetOnlyWhenLater) {
  struct Case {
    BannerDate downloaded;
    BannerDate inUse;
    bool later;
  };
  const Case cases[] = {
      {{2006, 5, 1}, {2006, 5, 1}, false},    // the same date
      {{2006, 5, 2}, {2006, 5, 1}, true},     // a day later
      {{2006, 4, 30}, {2006, 5, 1}, false},   // a day earlier
      {{2006, 5, 20}, {2006, 6, 1}, false},   // earlier by month, later by day
      {{2006, 6, 1}, {2006, 5, 20}, true},    // later by month, earlier by day
      {{2007, 1, 1}, {2006, 12, 31}, true},   // later by year
      {{2005, 12, 31}, {2006, 1, 1}, false},  // earlier by year
      {{2006, 1, 1}, {2005, 12, 31}, true},
      {{2006, 5, 1}, {0, 0, 0}, true},        // no date read yet
      {{1, 1, 1}, {0, 0, 0}, true},
      {{0, 0, 1}, {0, 0, 0}, true},
      {{0, 0, 0}, {0, 0, 0}, false},          // compared as numbers, ranges untested
      {{2006, 13, 1}, {2006, 12, 31}, true},
      {{-1, 12, 31}, {0, 0, 0}, false},
      {{2006, 5, -1}, {2006, 5, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.later, isLaterBannerDate(c.downloaded, c.inUse))
        << c.downloaded.year << "-" << c.downloaded.month << "-" << c.downloaded.day << " over "
        << c.inUse.year << "-" << c.inUse.month << "-" << c.inUse.day;
  }
}

TEST(BannerDefinitions, AFileIsReadWholeAsBytes) {
  // Every byte as stored, the Ctrl-Z and NUL included: the text-mode rules are the reader's.
  const char raw[] = "2006-05-01\r\n\x1a a.gif\0b\r\n";
  const std::string stored(raw, sizeof raw - 1);
  const char path[] = "banner-file-test.dat";
  FILE* file = std::fopen(path, "wb");
  ASSERT_TRUE(file);
  ASSERT_EQ(stored.size(), std::fwrite(stored.data(), 1, stored.size(), file));
  std::fclose(file);

  std::string bytes;
  bool readError = true;
  EXPECT_TRUE(readBannerFile(std::fopen(path, "rb"), bytes, readError));
  EXPECT_EQ(stored, bytes);
  EXPECT_FALSE(readError);
  std::remove(path);
  EXPECT_FALSE(readBannerFile(std::fopen(path, "rb"), bytes, readError)) << "a missing file";
}
