/*
 * Builds the en2tr and tr2en tables from two UTF-8 TSV files. readTsvFile takes each nonblank line
 * as a headword, a TAB and escaped plain text. It converts the headword with convertHeadword and
 * the text to RTF, then adds the entry, and it stops at the first fatal problem with a "path:line:
 * " prefix. importTsv reads both files and sorts en2tr so findRow can search it. While tr2en is
 * still in file order, it reports each tr2en text that is no en2tr headword, and it sorts tr2en
 * last.
 */
#include "sources/tsvImport.h"

#include <cstring>
#include <vector>

#include "collation.h"
#include "cp1254.h"
#include "fileSystem.h"
#include "rtf/rtfText.h"
#include "sources/headword.h"
#include "sources/tsvText.h"

namespace {

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// Reads one file into table; lines holds the file line of every row added.
bool readTsvFile(const std::string& path, DictTable& table, std::vector<long>& lines,
                 long& entries, long& splits, Report& report, std::string& error) {
  std::string contents;
  if (!readWholeFile(path, contents, error)) return false;
  // A leading UTF-8 byte order mark is skipped so that it does not end up in the first headword.
  std::size_t start = contents.compare(0, 3, BYTE_ORDER_MARK) == 0 ? 3 : 0;
  long line = 0;
  std::string headword, plain, rtf;
  const char* text;
  std::size_t length;
  while (nextLine(contents, start, text, length)) {
    // Blank lines are counted too, so the numbers in messages match the file's lines.
    ++line;
    if (length == 0) continue;
    std::string where = path + ":" + std::to_string(line) + ": ";
    std::size_t bad;
    if (!isValidUtf8(text, length, bad)) {
      error = where + "invalid UTF-8";
      return false;
    }
    const char* tab = static_cast<const char*>(std::memchr(text, '\t', length));
    if (!tab) {
      error = where + "no TAB between headword and entry text";
      return false;
    }
    std::uint32_t character;
    HeadwordStatus status = convertHeadword(text, std::size_t(tab - text), headword, character);
    if (isFatalHeadwordStatus(status)) {
      error = where + describeHeadwordStatus(status, character);
      return false;
    }
    // A non-fatal status skips only this line and files it in the report under that status's
    // category.
    if (status != HEADWORD_OK) {
      reportItem(report, headwordSkipCategory(status),
                 where + "headword \"" + std::string(text, tab) + "\" skipped: " +
                     describeHeadwordStatus(status, character));
      continue;
    }
    plain.clear();
    // The text is everything after the first TAB, so any later TAB stays part of the entry text.
    unescapeTsvText(tab + 1, std::size_t(text + length - tab - 1), plain);
    rtf.clear();
    TextFault fault;
    if (!plainToRtf(plain.data(), plain.size(), rtf, fault)) {
      error = where + fault.what + " in the entry text";
      return false;
    }
    ++entries;
    if (!addEntry(table, headword, rtf, splits)) {
      error = where + "too much data";
      return false;
    }
    // However many rows addEntry appended, resize gives each of them this line's number, which
    // keeps lines parallel to table.rows.
    lines.resize(table.rows.size(), line);
  }
  return true;
}

}  // namespace

bool importTsv(const std::string& en2trPath, const std::string& tr2enPath, DictTable& en2tr,
               DictTable& tr2en, TsvCounts& counts, Report& report, std::string& error) {
  std::vector<long> en2trLines, tr2enLines;
  // Both files add to counts.splitEntries; when the first file fails, the second is not read and
  // error keeps the first file's message.
  if (!readTsvFile(en2trPath, en2tr, en2trLines, counts.en2trLines, counts.splitEntries, report,
                   error) ||
      !readTsvFile(tr2enPath, tr2en, tr2enLines, counts.tr2enLines, counts.splitEntries, report,
                   error)) {
    return false;
  }
  sortTable(en2tr, englishWeights);
  // Still in file order: the report can name the lines.
  for (std::size_t i = 0; i < tr2en.rows.size(); ++i) {
    const DictRow& row = tr2en.rows[i];
    // The lookup uses the text's RTF bytes in the sorted en2tr. An unmatched text is kept in the
    // table and only counted and reported, as plain text with its file line taken from tr2enLines.
    if (findRow(en2tr, englishWeights, rowText(tr2en, row), row.textLength) >= 0) continue;
    ++counts.unmatchedTranslations;
    std::string text;
    rtfToPlain(rowText(tr2en, row), row.textLength, text);
    reportItem(report, "tr2en entry texts kept that are no en2tr headword",
               tr2enPath + ":" + std::to_string(tr2enLines[i]) + ": \"" + text +
                   "\" is no en2tr headword");
  }
  // Sorting waits until now because tr2enLines follows file order.
  sortTable(tr2en, turkishWeights);
  return true;
}
