// The CSV of the user's words brought back in: any bytes, a file the user picked. Every refused
// line names a line of the input; every row taken is one the store accepts; and the rows taken,
// written out again, import back to the same rows with nothing refused.
#include <string>

#include "fuzzSupport.h"
#include "words/wordsExchange.h"
#include "words/wordsImport.h"

namespace {

std::string describe(const WordRow& row) {
  return std::to_string(row.kind) + "|" + row.headword + "|" + std::to_string(row.direction) +
         "|" + row.translations + "|" + std::to_string(row.count) + "|" +
         std::to_string(row.firstTime) + "|" + std::to_string(row.lastTime);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  WordsCsvImport imported;
  readWordsCsvText(text, imported);

  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  fuzzCheck(imported.refusals.size() <= WORDS_REFUSALS_KEPT &&
                imported.refusedCount >= imported.refusals.size(),
            "reasons are kept up to the limit, and all are counted");
  for (const WordsRefusal& refusal : imported.refusals) {
    fuzzCheck(refusal.line >= 1 && refusal.line <= lines, "a refusal names a line of the input");
    fuzzCheck(!refusal.reason.empty(), "a refusal says why");
  }
  for (const WordRow& row : imported.rows) {
    fuzzCheck(!row.headword.empty(), "a row has a headword");
    fuzzCheck(row.kind == WORD_FAVOURITE || row.kind == WORD_HISTORY, "a row has a known kind");
    fuzzCheck(row.direction == WORD_EN2TR || row.direction == WORD_TR2EN,
              "a row has a known direction");
    fuzzCheck(row.kind == WORD_FAVOURITE ? row.lastTime == row.firstTime : row.count >= 1,
              "a favourite has one time, a history row a count");
  }

  WordsCsvImport again;
  readWordsCsvText(wordsCsv(imported.rows), again);
  fuzzCheck(again.refusedCount == 0, "what was taken is written so that it is taken again");
  fuzzCheck(again.rows.size() == imported.rows.size(), "every row comes back");
  for (std::size_t i = 0; i < again.rows.size(); ++i) {
    fuzzCheck(describe(again.rows[i]) == describe(imported.rows[i]), "each row comes back alike");
  }
  return 0;
}
