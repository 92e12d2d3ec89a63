#include "groupEntry.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include "collation.h"
#include "entryTextCheck.h"
#include "rtfWriter.h"

void entryPlainText(const char* fragment, char* plain, std::size_t capacity) {
  std::size_t used = 0;
  const char* p = fragment;
  while (*p && used + 1 < capacity) {
    if (*p != '\\') {
      plain[used++] = *p++;
      continue;
    }
    ++p;
    if (*p == '\\' || *p == '{' || *p == '}') {
      plain[used++] = *p++;
    } else if (std::strncmp(p, "par", 3) == 0 || std::strncmp(p, "tab", 3) == 0) {
      plain[used++] = *p == 'p' ? '\n' : '\t';
      p += 3;
      if (*p == ' ') ++p;
    } else if (*p == 'u') {
      ++p;
      if (*p == '-') ++p;
      while (*p >= '0' && *p <= '9') ++p;
      if (*p == '?') ++p;
      plain[used++] = '?';
    } else if (*p) {
      ++p;  // no other control word stands in a stored text
    }
  }
  plain[used] = '\0';
}

namespace {

bool turkishEqual(const char* a, int lengthA, const char* b, int lengthB) {
  return compareHeadwords(turkishWeights, lengthA, a, lengthB, b) == 0;
}

bool englishEqual(const char* a, const char* b) {
  return compareHeadwords(englishWeights, int(std::strlen(a)), a, int(std::strlen(b)), b) == 0;
}

// Subject labels of the data. The technical ones lift a sense in the ranking: a reader of an
// engineering text looks for them.
const char* const TECHNICAL_LABELS[] = {"(elek.)", "(bilg.)", "(mak.)", "(mek.)", "(fiz.)",
                                        "(kim.)",  "(mat.)",  "(oto.)", "(hav.)", "(inş.)",
                                        "(müh.)",  "(elk.)",  "(geom.)", "(çiz.)", "(tek.)"};
const char* const OTHER_FIELD_LABELS[] = {
    "(bot.)",  "(zool.)", "(tıb.)",  "(tıp)",   "(huk.)",  "(den.)",  "(müz.)",  "(anat.)", "(biyol.)",
    "(ask.)",  "(mim.)",  "(tic.)",  "(astr.)", "(matb.)", "(jeol.)", "(gram.)", "(fels.)",
    "(psik.)", "(mit.)",  "(dilb.)", "(foto.)", "(min.)",  "(mad.)",  "(ekon.)", "(coğr.)",
    "(tar.)",  "(din.)",  "(vet.)",  "(zir.)",  "(sin.)",  "(tiy.)",  "(pol.)",  "(spor.)",
    "(fizyol.)", "(kuş.)", "(balık.)", "(jeol.)", "(sig.)", "(ed.)"};

// 2 for a technical field label, 1 for another field label, 0 for anything else.
int labelKind(const char* label, int length) {
  for (const char* known : TECHNICAL_LABELS) {
    if (int(std::strlen(known)) == length && std::memcmp(known, label, std::size_t(length)) == 0) {
      return 2;
    }
  }
  for (const char* known : OTHER_FIELD_LABELS) {
    if (int(std::strlen(known)) == length && std::memcmp(known, label, std::size_t(length)) == 0) {
      return 1;
    }
  }
  return 0;
}

// A sense: one line of an English entry other than its pronunciation, number removed.
struct Sense {
  const char* text;
  int length;
};

constexpr int MAX_SENSES = 64;

int readSenses(const char* plain, Sense (&senses)[MAX_SENSES]) {
  int count = 0;
  const char* line = plain;
  while (*line && count < MAX_SENSES) {
    const char* end = std::strchr(line, '\n');
    if (!end) end = line + std::strlen(line);
    const char* text = line;
    while (text < end && *text == ' ') ++text;
    // A long entry stored in parts numbers them: "(2) /pronunciation/".
    if (text + 3 < end && text[0] == '(' && text[1] >= '0' && text[1] <= '9' && text[2] == ')') {
      text += 3;
      while (text < end && *text == ' ') ++text;
    }
    if (text < end && *text != '/') {
      const char* digits = text;
      while (digits < end && *digits >= '0' && *digits <= '9') ++digits;
      if (digits > text && digits < end && *digits == '.') {
        text = digits + 1;
        while (text < end && *text == ' ') ++text;
      }
      if (text < end) senses[count++] = {text, int(end - text)};
    }
    line = *end ? end + 1 : end;
  }
  return count;
}

// The end of a sense's first sentence: what follows a period or colon outside parentheses is
// examples and idioms.
int firstSentenceLength(const Sense& sense) {
  int depth = 0;
  for (int i = 0; i < sense.length; ++i) {
    char c = sense.text[i];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && (c == ':' || (c == '.' && (i + 1 == sense.length || sense.text[i + 1] == ' ')))) {
      return i;
    }
  }
  return sense.length;
}

// The 1-based place of word among the translations of the sense's first sentence (split at
// commas and semicolons, parenthesised words left out); 0 when it is not one of them.
int placeInSense(const Sense& sense, const char* word, int wordLength) {
  int length = firstSentenceLength(sense);
  char part[512];
  int partLength = 0;
  int place = 0;
  int depth = 0;
  for (int i = 0; i <= length; ++i) {
    char c = i < length ? sense.text[i] : ',';
    if (c == '(') {
      ++depth;
      continue;
    }
    if (c == ')') {
      if (depth > 0) --depth;
      continue;
    }
    if (depth > 0) continue;
    if (c == ',' || c == ';') {
      int from = 0;
      while (from < partLength && part[from] == ' ') ++from;
      while (partLength > from && part[partLength - 1] == ' ') --partLength;
      if (partLength > from) {
        ++place;
        if (turkishEqual(part + from, partLength - from, word, wordLength)) return place;
      }
      partLength = 0;
    } else if (partLength < int(sizeof part)) {
      part[partLength++] = c;
    }
  }
  return 0;
}

// The first field label among the labels that open the sense; kind as labelKind gives.
int senseLabel(const Sense& sense, char (&label)[SENSE_LABEL_SIZE]) {
  int i = 0;
  int best = 0;
  label[0] = '\0';
  while (i < sense.length) {
    while (i < sense.length && (sense.text[i] == ' ' || sense.text[i] == ',')) ++i;
    if (i >= sense.length || sense.text[i] != '(') break;
    int end = i;
    while (end < sense.length && sense.text[end] != ')') ++end;
    if (end >= sense.length) break;
    int length = end - i + 1;
    int kind = labelKind(sense.text + i, length);
    if (kind > best && length < SENSE_LABEL_SIZE) {
      best = kind;
      std::memcpy(label, sense.text + i, std::size_t(length));
      label[length] = '\0';
    }
    i = end + 1;
  }
  return best;
}

}  // namespace

void readTranslationSignals(const char* turkish, const char* const* englishTexts, int homographs,
                            TranslationSignals& signals) {
  signals = TranslationSignals{};
  int wordLength = int(std::strlen(turkish));
  int before = 0;  // senses of the homographs before
  for (int h = 0; h < homographs; ++h) {
    static Sense senses[MAX_SENSES];
    int count = readSenses(englishTexts[h], senses);
    for (int s = 0; s < count && !signals.holdingSense; ++s) {
      int place = placeInSense(senses[s], turkish, wordLength);
      if (!place) continue;
      signals.holdingSense = before + s + 1;
      signals.holdingHomograph = h;
      signals.senseInHomograph = s + 1;
      signals.placeInSense = place;
      signals.technical = senseLabel(senses[s], signals.label) == 2;
    }
    before += count;
  }
  signals.senses = before;
}

bool readEnglishFrequency(const char* english, long& frequency, DbFailure& failure) {
  frequency = 0;
  if (!dictionaryHasFrequency) return true;
  char name[LINK_TARGET_SIZE];
  std::size_t length = 0;
  for (; english[length] && length + 1 < sizeof name; ++length) {
    char c = english[length];
    name[length] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
  }
  name[length] = '\0';
  sqlite3_stmt* statement = keptStatement("SELECT count FROM en_frequency WHERE name=?", failure);
  if (!statement) return false;
  sqlite3_bind_text(statement, 1, name, int(length), SQLITE_STATIC);
  int step = sqlite3_step(statement);
  if (step == SQLITE_ROW) frequency = long(sqlite3_column_int64(statement, 0));
  bool ok = step == SQLITE_ROW || step == SQLITE_DONE;
  if (!ok) {
    formatFailure(failure, "Database hatası! : SQL statement step edilemedi\n%s\nret=%d",
                  sqlite3_errmsg(dictionaryDb), step);
  }
  sqlite3_reset(statement);
  return ok;
}

namespace {

// 0 first: the Turkish word in the first sense of a homograph, or in a technical sense; then in the second
// or third sense; then further down; then not found in the English entry.
int tier(const TranslationSignals& s) {
  if (s.senseInHomograph == 1 || (s.holdingSense && s.technical)) return 0;
  if (s.holdingSense && s.senseInHomograph <= 3) return 1;
  if (s.holdingSense) return 2;
  return 3;
}

// The weight of the English word counts: a word ranks above another of its tier and kind when
// it is counted more than FREQUENCY_RATIO times as often (a counted word above an uncounted one).
// Chosen by the ranking report against tools/dictbuild/data/ranking-reference.tsv.
constexpr long FREQUENCY_RATIO = 4;

bool clearlyCommoner(const TranslationSignals& a, const TranslationSignals& b) {
  return a.frequency > FREQUENCY_RATIO * b.frequency;
}

}  // namespace

bool ranksBefore(const TranslationSignals& a, const char* englishA, const TranslationSignals& b,
                 const char* englishB) {
  if (tier(a) != tier(b)) return tier(a) < tier(b);
  // A phrase or a word part is rarely what a reader looks for.
  bool wordA = !std::strpbrk(englishA, " -");
  bool wordB = !std::strpbrk(englishB, " -");
  if (wordA != wordB) return wordA;
  // A word in much commoner use (English word counts, when the file has them) is likelier the
  // one the reader looks for.
  if (clearlyCommoner(a, b) != clearlyCommoner(b, a)) return clearlyCommoner(a, b);
  // The Turkish word first among the sense's translations: the English word's own meaning.
  bool leadsA = a.placeInSense == 1;
  bool leadsB = b.placeInSense == 1;
  if (leadsA != leadsB) return leadsA;
  // A word with a long entry is a word in common use.
  if (a.senses != b.senses) return a.senses > b.senses;
  if (a.placeInSense != b.placeInSense) return a.placeInSense < b.placeInSense;
  return compareHeadwords(englishWeights, int(std::strlen(englishA)), englishA,
                          int(std::strlen(englishB)), englishB) < 0;
}

namespace {

// The rows of the group: a kept statement, bound.
sqlite3_stmt* startGroupRows(const char* table, int firstId, int count, DbFailure& failure) {
  char statementText[200];
  std::snprintf(statementText, sizeof statementText,
                "SELECT id, name, desc FROM %s WHERE id >= ? AND id < ? ORDER BY id", table);
  sqlite3_stmt* statement = keptStatement(statementText, failure);
  if (statement) {
    sqlite3_bind_int(statement, 1, firstId);
    sqlite3_bind_int(statement, 2, firstId + count);
  }
  return statement;
}

void noteFault(GroupEntry& entry, const char* table, int id) {
  std::size_t used = std::strlen(entry.fault);
  if (!used) {
    std::snprintf(entry.fault, sizeof entry.fault, "Bozuk madde %s id=%d", table, id);
  } else if (used + 16 < sizeof entry.fault) {
    std::snprintf(entry.fault + used, sizeof entry.fault - used, ", id=%d", id);
  }
}

// A stored desc value that can stand in the document whole: nothing missing, cut or broken.
bool readSoundText(sqlite3_stmt* statement, int column, char (&text)[ENTRY_TEXT_SIZE]) {
  char findings[ENTRY_FINDINGS_SIZE] = "";
  return readStoredEntryText(statement, column, text, findings) && !findings[0];
}

constexpr int MAX_GROUP_ROWS = 512;
constexpr int MAX_HOMOGRAPHS = 8;

// One English translation of a Turkish group, as it is ranked and shown.
struct Translation {
  char english[LINK_TARGET_SIZE];
  TranslationSignals signals;
  char gist[600];
};

// The gist of the English entry: the holding homograph's (or the first's) first two senses and
// the holding one, each its first sentence, cut at GIST_SENSE bytes.
constexpr int GIST_SENSE = 90;

void makeGist(const char* const* texts, int homographs, const TranslationSignals& signals,
              char (&gist)[600], int& boldFrom, int& boldTo) {
  gist[0] = '\0';
  boldFrom = boldTo = -1;
  if (homographs <= 0) return;
  static Sense senses[MAX_SENSES];
  int count = readSenses(texts[signals.holdingSense ? signals.holdingHomograph : 0], senses);
  std::size_t used = 0;
  for (int s = 0; s < count; ++s) {
    bool holding = signals.holdingSense && s + 1 == signals.senseInHomograph;
    if (s >= 2 && !holding) continue;
    int length = firstSentenceLength(senses[s]);
    bool cut = length > GIST_SENSE;
    if (cut) length = GIST_SENSE;
    if (used) used += std::snprintf(gist + used, sizeof gist - used, "; ");
    if (used >= sizeof gist) break;
    int from = int(used);
    used += std::snprintf(gist + used, sizeof gist - used, "%d. %.*s%s", s + 1, length,
                          senses[s].text, cut ? "..." : "");
    if (used >= sizeof gist) {
      used = sizeof gist - 1;
      break;
    }
    if (holding) {
      boldFrom = from;
      boldTo = int(used);
    }
    if (s >= 2) break;
  }
}

bool composeTurkishGroup(int firstId, int count, GroupEntry& entry, Writer& w,
                         DbFailure& failure) {
  static Translation translations[MAX_GROUP_ROWS];
  static char plain[ENTRY_TEXT_SIZE];
  static char fragment[ENTRY_TEXT_SIZE];
  static char homographTexts[MAX_HOMOGRAPHS][ENTRY_TEXT_SIZE];
  const char* texts[MAX_HOMOGRAPHS];
  for (int h = 0; h < MAX_HOMOGRAPHS; ++h) texts[h] = homographTexts[h];
  // The name index holds equal names in id order: homographs come in id order.
  sqlite3_stmt* english = keptStatement("SELECT desc FROM en2tr WHERE name=?", failure);
  if (!english) return false;
  sqlite3_stmt* rows = startGroupRows("tr2en", firstId, count, failure);
  if (!rows) return false;
  int shown = 0;
  int step;
  bool ok = true;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW && shown < MAX_GROUP_ROWS) {
    int id = sqlite3_column_int(rows, 0);
    if (!shown && entry.headword[0] == '\0') {
      const unsigned char* name = sqlite3_column_text(rows, 1);
      std::snprintf(entry.headword, sizeof entry.headword, "%s",
                    name ? reinterpret_cast<const char*>(name) : "");
    }
    plain[0] = '\0';
    if (readSoundText(rows, 2, fragment)) entryPlainText(fragment, plain, sizeof plain);
    if (!plain[0] || std::strlen(plain) >= LINK_TARGET_SIZE) {
      noteFault(entry, "tr2en", id);
      continue;
    }
    bool again = false;
    for (int i = 0; i < shown && !again; ++i) again = englishEqual(translations[i].english, plain);
    if (again) continue;
    Translation& t = translations[shown++];
    std::memcpy(t.english, plain, std::strlen(plain) + 1);  // fits: its length was checked above
    sqlite3_bind_text(english, 1, t.english, -1, SQLITE_STATIC);
    int homographs = 0;
    int englishStep;
    while ((englishStep = sqlite3_step(english)) == SQLITE_ROW && homographs < MAX_HOMOGRAPHS) {
      char findings[ENTRY_FINDINGS_SIZE] = "";
      bool fits = readStoredEntryText(english, 0, fragment, findings);
      if (findings[0] && !entry.translationFault[0]) {
        std::snprintf(entry.translationFault, sizeof entry.translationFault,
                      "Bozuk madde en2tr \"%.100s\": %s", t.english, findings);
      }
      if (!fits) continue;
      entryPlainText(fragment, homographTexts[homographs], sizeof homographTexts[homographs]);
      ++homographs;
    }
    if (englishStep != SQLITE_ROW && englishStep != SQLITE_DONE) {
      ok = false;
      formatFailure(failure, "Database hatası! : SQL statement step edilemedi\n%s\nret=%d",
                    sqlite3_errmsg(dictionaryDb), englishStep);
      break;
    }
    sqlite3_reset(english);
    readTranslationSignals(entry.headword, texts, homographs, t.signals);
    if (!readEnglishFrequency(t.english, t.signals.frequency, failure)) {
      ok = false;
      break;
    }
    int boldFrom = 0;
    int boldTo = 0;
    makeGist(texts, homographs, t.signals, t.gist, boldFrom, boldTo);
    // The bold part is kept as bytes 1 and 2 around it: no entry text holds them.
    if (boldFrom >= 0) {
      std::size_t length = std::strlen(t.gist);
      if (length + 2 < sizeof t.gist) {
        std::memmove(t.gist + boldTo + 2, t.gist + boldTo, length - std::size_t(boldTo) + 1);
        std::memmove(t.gist + boldFrom + 1, t.gist + boldFrom, std::size_t(boldTo - boldFrom));
        t.gist[boldFrom] = '\1';
        t.gist[boldTo + 1] = '\2';
      }
    }
  }
  sqlite3_reset(english);
  if (!finishKeptStatement(rows, ok ? step : SQLITE_DONE, failure) || !ok) return false;
  // Insertion sort: a group holds tens of rows.
  static int order[MAX_GROUP_ROWS];
  for (int i = 0; i < shown; ++i) {
    int j = i;
    while (j > 0 && ranksBefore(translations[i].signals, translations[i].english,
                                translations[order[j - 1]].signals,
                                translations[order[j - 1]].english)) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = i;
  }
  writeHead(w, entry.headword);
  for (int k = 0; k < shown; ++k) {
    const Translation& t = translations[order[k]];
    char number[16];
    std::snprintf(number, sizeof number, "%d. ", k + 1);
    writeControl(w, "\\b ");
    writeText(w, number);
    writeControl(w, "\\b0 ");
    writeLink(w, t.english, t.english, DIRECTION_EN2TR, entry.links, entry.linkCount, GROUP_LINKS);
    if (t.signals.label[0]) {
      writeText(w, " ");
      writeText(w, t.signals.label);
    }
    if (t.gist[0]) {
      // The gist as an indented paragraph, its wrapped lines indented too.
      writeControl(w, "\\par\\li240 ", 1);
      for (const char* p = t.gist; *p; ++p) {
        if (*p == '\1') {
          writeControl(w, "\\b ");
        } else if (*p == '\2') {
          writeControl(w, "\\b0 ");
        } else {
          writeText(w, p, 1);
        }
      }
    }
    writeControl(w, "\\par\\li0 ", 1);
  }
  entry.translations = shown;
  return true;
}

bool composeEnglishGroup(int firstId, int count, GroupEntry& entry, Writer& w,
                         DbFailure& failure) {
  sqlite3_stmt* rows = startGroupRows("en2tr", firstId, count, failure);
  if (!rows) return false;
  static char fragment[ENTRY_TEXT_SIZE];
  int shown = 0;
  int step;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    int id = sqlite3_column_int(rows, 0);
    if (!shown && entry.headword[0] == '\0') {
      const unsigned char* name = sqlite3_column_text(rows, 1);
      std::snprintf(entry.headword, sizeof entry.headword, "%s",
                    name ? reinterpret_cast<const char*>(name) : "");
      writeHead(w, entry.headword);
    }
    if (!readSoundText(rows, 2, fragment)) {
      noteFault(entry, "en2tr", id);
      continue;
    }
    ++shown;
    if (count > 1) {
      char number[16];
      std::snprintf(number, sizeof number, "%d.", shown);
      if (shown > 1) writeControl(w, "\\par ", 1);
      writeControl(w, "\\b ");
      writeText(w, number);
      writeControl(w, "\\b0\\par ", 1);
    }
    // The stored text as the entry of one row shows it (its pronunciation in Unicode letters
    // too). No link follows, so what it shows need not be counted.
    writeControl(w, fragment);
    writeControl(w, "\\par ", 1);
  }
  if (!shown && entry.headword[0] == '\0') writeHead(w, "");
  entry.translations = shown;
  return finishKeptStatement(rows, step, failure);
}

}  // namespace

bool composeGroupEntry(int firstId, int count, GroupEntry& entry, DbFailure& failure) {
  entry.headword[0] = '\0';
  entry.document[0] = '\0';
  entry.fault[0] = '\0';
  entry.translationFault[0] = '\0';
  entry.linkCount = 0;
  entry.translations = 0;
  Writer w = startWriting(entry.document, sizeof entry.document);
  bool ok = currentDirection == DIRECTION_EN2TR
                ? composeEnglishGroup(firstId, count, entry, w, failure)
                : composeTurkishGroup(firstId, count, entry, w, failure);
  if (!ok) return false;
  if (!entry.document[0]) writeHead(w, entry.headword);
  closeDocument(w);
  return true;
}
