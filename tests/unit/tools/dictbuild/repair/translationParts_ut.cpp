// Turkish translations inside longer sense parts, and the translations of idioms.
#include <gtest/gtest.h>

#include "repair/translationParts.h"
#include "repairTestSupport.h"

TEST(TranslationParts, FindsTheTranslationInsideAPart) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* part;
    std::vector<std::string> found;
  } cases[] = {
      {u8"(fiz.) frekans", {"frekans"}},
      {u8"(elek.) (mak.) pil", {"pil"}},
      {u8"kol saati wrist watch", {"kol saati"}},
      {u8"kapı veya pencere", {u8"kapı", "pencere"}},
      // A short translation is taken as it is elsewhere; a long description gives nothing.
      {"frekans", {}},
      {u8"(bot.) Erica cinerea", {}},
      {u8"(tıb.) dolaşım güçlüğünden ileri gelen birikme", {}},
      {u8"bir şey veya kimse", {}},
  };
  std::vector<std::string> found;
  for (const auto& c : cases) {
    translationsInside(cp(c.part), *lexicon, found);
    for (std::string& text : found) text = utf8(text);
    EXPECT_EQ(c.found, found) << c.part;
  }
}

TEST(TranslationParts, TakesTheNameOutOfANameAndWhatItNames) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* phrase;
    const char* name;
  } cases[] = {
      {u8"hamsi balığı", "hamsi"},
      {"tombala oyunu", "tombala"},
      {"Esperanto dili", "Esperanto"},
      // A tree is not its fruit, an illness not its cause.
      {u8"kiraz ağacı", ""},
      {u8"şeker hastalığı", ""},
      {"elma", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.name, utf8(namedInPhrase(cp(c.phrase), *lexicon))) << c.phrase;
}

TEST(TranslationParts, TakesTheTranslationsOfIdiomsAndDerivedWords) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  struct Pair {
    std::string english, turkish;
    bool operator==(const Pair& other) const { return english == other.english && turkish == other.turkish; }
  };
  const struct {
    const char* line;
    const char* headword;
    std::vector<Pair> found;
  } cases[] = {
      {u8"9. şans. hard luck talihsizlik, şanssızlık. hard maple akçaağaç", "hard",
       {{"hard luck", u8"talihsizlik"}, {"hard luck", u8"şanssızlık"}, {"hard maple", u8"akçaağaç"}}},
      {u8"1. nikotin. nicotined  nikotinli, nikotin dolu.", "nicotine",
       {{"nicotined", "nikotinli"}, {"nicotined", "nikotin dolu"}}},
      // The stress mark goes; "öpüş", which Hunspell lacks, is left out of the list.
      {u8"4. nöbet. oscula'tion  öpme, öpüş.", "osculate", {{"osculation", u8"öpme"}}},
      // The first sentence is the sense's own; an example sentence in Turkish; an order.
      {u8"1. saat, duvar saati", "clock", {}},
      {u8"2. ne kadar. The more I see him Onu gördükçe.", "the", {}},
      {u8"1. dikkat. Mind you Bak.", "mind", {}},
      // Words of both languages: English inside an idiom, never the first of a Turkish one.
      {u8"13. akmak. drop in uğramak. drop off düşmek, azalmak", "drop",
       {{"drop in", u8"uğramak"}, {"drop off", u8"düşmek"}, {"drop off", "azalmak"}}},
      {u8"1. hakem: son söz sahibi.", "arbiter", {}},
      {u8"2. saklamak. keep one' counsel sır saklamak", "counsel", {{"keep one's counsel", u8"sır saklamak"}}},
      {u8"4. lise. senior high school on, on bir ve on ikinci sınıfların karşılığı olan okul", "senior", {}},
      // The entry's words run on after two blanks, without a period.
      {u8"1. muhasebeci, sayman  accountancy  muhasebecilik accounting   muhasebe.", "accountant",
       {{"accountancy", u8"muhasebecilik"}, {"accounting", "muhasebe"}}},
      {u8"1. şerh etmek. annota'tion  not, şerh annotator  müfessir.", "annotate",
       {{"annotation", "not"}, {"annotation", u8"şerh"}, {"annotator", u8"müfessir"}}},
      {u8"2. gübrelemek. dung fork gübre çatalı .dung heap, dunghill  gübre yığını.", "dung",
       {{"dung fork", u8"gübre çatalı"}, {"dung heap", u8"gübre yığını"}, {"dunghill", u8"gübre yığını"}}},
      {u8"1. kedi. Manxman  Man adası yerlisi.", "manx", {}},
      // Two words derived from the headword lost the comma between them; "break bread" is one.
      {u8"1. papaz. chaplaincy chaplainship vaizlik.", "chaplain",
       {{"chaplaincy", u8"vaizlik"}, {"chaplainship", u8"vaizlik"}}},
      {u8"17. top atmak. break bread yemek yemek", "break", {{"break bread", "yemek yemek"}}},
      // A description, then the word for it; a verb's translation is no description.
      {u8"1. Hintli. Hinduism, Hindooism  Hintlilerin dini ve sosyal sistemi, Hinduizm.", "hindoo",
       {{"Hinduism", "Hinduizm"}, {"Hindooism", "Hinduizm"}}},
      {u8"1. kötülemek. make disparaging remarks küçük düşürücü sözler söylemek, bozmak.", "disparage", {}},
      // The list ends at a word of the entry run on; two verbs side by side are a lost comma.
      {u8"1. keçi. wild goat yaban keçisi, goaty keçi gibi, kaba.", "goat", {{"wild goat", u8"yaban keçisi"}}},
      {u8"1. sırt. fall back upon a thing güvenmek sığınmak.", "back", {}},
      {u8"2. tuhaf. queer'ly  tuhaf, şekilde.", "queer", {{"queerly", "tuhaf"}}},
      // "Lordlar" is Turkish, a plural: not derived from the headword.
      {u8"5. İsa. the Lords Lordlar Kamarası. the Lord' Prayer dua.", "lord", {{"the Lord's Prayer", "dua"}}},
      // Commas before "and" are the idiom's own.
      {u8"3. kilit. lock, stock and barrel baştan başa, tamamen.", "lock",
       {{"lock, stock and barrel", u8"baştan başa"}, {"lock, stock and barrel", "tamamen"}}},
      {u8"2. uzak. far and near, far and wide her yerde.", "far",
       {{"far and near", "her yerde"}, {"far and wide", "her yerde"}}},
      {u8"1. gibi. such as gibi, örneğin.", "such", {{"such as", "gibi"}, {"such as", u8"örneğin"}}},
      // A sentence of Turkish alone after a label, or after the sense's own and a colon: the
      // headword's; after an English one: that one's. Not after a number, a period that cuts a
      // sentence, English, an example label, nor a lone form.
      {u8"1. (tic.) mark. bakalit", "bakelite", {{"bakelite", "bakalit"}}},
      {u8"12. sadık olmak: değişmemek", "hold", {{"hold", u8"değişmemek"}}},
      {u8"2. fotoğraf çekmek. instantaneous photograph. enstantane.", "photograph",
       {{"instantaneous photograph", "enstantane"}}},
      {u8"1. Yunan alfabesinin 14. harfi, x harfi.", "xi", {}},
      {u8"1. iki yandan okunabilen kelime. (msl.) makam, radar.", "palindrome", {}},
      {u8"4. karanlık, açık. olmayan", "cloudy", {}},
      {u8"3. hayvanın canını yakmadan. öldürmek.", "sleep", {}},
      {u8"2. atın. almak", "unhorse", {}},
      {u8"1. -(den.) the person whereof I spoke: bahsettiğim kimse .", "whereof", {}},
      {u8"14. kurban. He is riding for a fall. Belâsını arıyor.", "fall", {}},
  };
  std::vector<IdiomTranslation> found;
  for (const auto& c : cases) {
    idiomTranslations(cp(c.line), c.headword, *lexicon, found);
    std::vector<Pair> pairs;
    for (const IdiomTranslation& idiom : found) pairs.push_back({idiom.english, utf8(idiom.turkish)});
    std::string gave;
    for (const Pair& pair : pairs) gave += " [" + pair.english + ": " + pair.turkish + "]";
    EXPECT_TRUE(c.found == pairs) << c.line << " gave" << gave;
  }
}

TEST(TranslationParts, TellsWhetherAnIdiomMayBeAHeadwordOfItsOwn) {
  Lexicon* lexicon = testLexicon();
  if (!lexicon) GTEST_SKIP() << "hunspell-tr or hunspell-en-us is not installed";
  const struct {
    const char* idiom;
    const char* headword;
    const char* turkish;
    bool may;
  } cases[] = {
      {"hard luck", "hard", u8"talihsizlik", true},
      {"drop in", "drop", u8"uğramak", true},
      {"in favor of", "favor", u8"taraftarı", true},
      // Turkish reads "life" and "magazine" only as forms: English.
      {"still life", "still", u8"natürmort", true},
      {"powder magazine", "powder", "baruthane", true},
      // "tam", "plan" are Turkish words of their own.
      {"full pay tam", "full", u8"ücret veya maaş", false},
      {"lay for plan", "lay", "tertip etmek", false},
      // "at" is a horse before a compound's head.
      {"horse chestnut at", "chestnut", "kestanesi", false},
      {"a good judge of horses at", "judge", u8"uzmanı", false},
      {"baker's dozen on", "dozen", u8"üç tane", false},
      {"one up on", "one", u8"bir sayı önde", true},
      // The headword again at the end.
      {"liberal party liberal", "liberal", "parti", false},
      {"time after time", "time", "tekrar tekrar", true},
      {"say one's say", "say", u8"söyleyeceğini söylemek", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.may, mayBeHeadwordOfItsOwn(c.idiom, c.headword, cp(c.turkish), *lexicon)) << c.idiom;
  }
}

TEST(TranslationParts, TellsTheEntrysOwnWords) {
  const struct {
    const char* word;
    const char* headword;
    bool own;
  } cases[] = {
      {"eruptively", "eruptive", true},
      {"dyer", "dye", true},
      {"wetness", "wet", true},
      {"inflammatory", "inflammation", true},
      {"accounting", "accountant", true},
      // Other words, an idiom.
      {"material", "matter", false},
      {"cousin", "cow", false},
      {"aseptic", "asepsis", false},
      {"hard luck", "hard", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.own, isEntryWord(c.word, c.headword)) << c.word;
}
