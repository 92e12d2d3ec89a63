/*
 * Turns each sentence pair's word links into phrase pairs of up to three words a side, counts them
 * over the corpus and filters them. countTermPairs calls consistentPhrases per sentence pair and
 * normalises the Turkish side. It then counts each distinct pair overall and by source, derives
 * both shares, and sorts by count times the two shares. termCandidates and isAdmittedTermPair
 * filter that list, and addTermCandidates sums candidates into a map by English then Turkish
 * phrase.
 */
#include "glossary/termPairs.h"

#include <algorithm>
#include <unordered_map>

#include "glossary/dictionaryForm.h"
#include "glossary/functionWords.h"
#include "glossary/turkishEndings.h"

namespace {

std::string phrase(const std::vector<std::string>& words, int first, int last) {
  std::string text = words[std::size_t(first)];
  for (int i = first + 1; i <= last; ++i) text += ' ' + words[std::size_t(i)];
  return text;
}

constexpr int MOST_WORDS = 3;

std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }
// Without a blank both give the whole text: find returns npos, and rfind's npos plus one wraps to
// zero.
std::string lastWord(const std::string& text) { return text.substr(text.rfind(' ') + 1); }

}  // namespace

void consistentPhrases(const std::vector<WordLink>& links, int englishWords, int turkishWords,
                       std::vector<std::vector<int>>& boxes) {
  std::vector<char> englishLinked(std::size_t(englishWords), 0);
  for (const WordLink& link : links) englishLinked[std::size_t(link.english)] = 1;
  for (int first = 0; first < englishWords; ++first) {
    if (!englishLinked[std::size_t(first)]) continue;
    for (int last = first; last < englishWords && last < first + MOST_WORDS; ++last) {
      if (!englishLinked[std::size_t(last)]) continue;
      // The Turkish span starts empty and widens to every Turkish word linked from the English
      // span. The span's first word has a link, so the span never stays empty.
      int turkishFirst = turkishWords, turkishLast = -1;
      for (const WordLink& link : links) {
        if (link.english < first || link.english > last) continue;
        turkishFirst = std::min(turkishFirst, link.turkish);
        turkishLast = std::max(turkishLast, link.turkish);
      }
      if (turkishLast - turkishFirst + 1 > MOST_WORDS) continue;
      bool leaves = false;
      for (const WordLink& link : links) {
        bool inTurkish = link.turkish >= turkishFirst && link.turkish <= turkishLast;
        bool inEnglish = link.english >= first && link.english <= last;
        // A link crosses the box when it is inside on one side only. Example: with links (0,1) and
        // (1,0), English [0,0] gives Turkish [1,1]; link (1,0) lies outside on both sides, so box
        // {0,0,1,1} is kept.
        leaves = leaves || (inTurkish != inEnglish);
      }
      if (!leaves) boxes.push_back({first, last, turkishFirst, turkishLast});
    }
  }
}

std::vector<TermPair> countTermPairs(const std::vector<SentencePair>& corpus,
                                     const std::vector<std::vector<WordLink>>& alignments,
                                     WordStemmer* turkish) {
  std::unordered_map<std::string, std::size_t> index;  // "english\tturkish" -> pairs
  std::unordered_map<std::string, int> englishCounts, turkishCounts;
  std::vector<TermPair> pairs;
  std::vector<std::vector<int>> boxes;
  std::unordered_map<std::string, std::string> forms;  // each Turkish phrase's dictionary form
  WordCounts turkishWords;
  for (const SentencePair& sentence : corpus) {
    for (const std::string& word : sentence.turkish) ++turkishWords[word];
  }
  // Only as many sentence pairs as both vectors hold are read, while turkishWords counts the whole
  // corpus.
  for (std::size_t p = 0; p < corpus.size() && p < alignments.size(); ++p) {
    const SentencePair& sentence = corpus[p];
    boxes.clear();
    consistentPhrases(alignments[p], int(sentence.english.size()), int(sentence.turkish.size()), boxes);
    for (const std::vector<int>& box : boxes) {
      std::string english = phrase(sentence.english, box[0], box[1]);
      std::string found = phrase(sentence.turkish, box[2], box[3]);
      std::string translation;
      if (turkish) {
        auto form = forms.find(found);
        // Cached, so each distinct Turkish phrase is normalised once.
        if (form == forms.end()) form = forms.emplace(found, dictionaryForm(found, *turkish, turkishWords)).first;
        translation = form->second;
      } else {
        // The last word of several keeps its ending, which joins them ("güç kaynağı").
        translation = box[2] == box[3] ? countingForm(found, turkishWords) : found;
      }
      // Keyed by both sides joined with a tab. emplace keeps the first position, so a repeated
      // pair counts into the same TermPair.
      auto added = index.emplace(english + '\t' + translation, pairs.size());
      if (added.second) {
        pairs.push_back(TermPair());
        pairs.back().english = english;
        pairs.back().turkish = translation;
      }
      TermPair& pair = pairs[added.first->second];
      ++pair.count;
      if (pair.bySource.size() <= sentence.source) pair.bySource.resize(sentence.source + 1);
      ++pair.bySource[sentence.source];
      // These are totals over every box, so each is at least any one pair's count and the
      // divisions below never divide by zero.
      ++englishCounts[english];
      ++turkishCounts[translation];
    }
  }
  for (TermPair& pair : pairs) {
    pair.turkishGivenEnglish = double(pair.count) / englishCounts[pair.english];
    pair.englishGivenTurkish = double(pair.count) / turkishCounts[pair.turkish];
  }
  // Example: count 6, English phrase 8 times over all pairs, Turkish 12: 6 × 0.75 × 0.5 = 2.25.
  // Equal scores fall back to the English, then the Turkish text.
  auto score = [](const TermPair& pair) {
    return pair.count * pair.turkishGivenEnglish * pair.englishGivenTurkish;
  };
  std::stable_sort(pairs.begin(), pairs.end(), [&](const TermPair& a, const TermPair& b) {
    if (score(a) != score(b)) return score(a) > score(b);
    if (a.english != b.english) return a.english < b.english;
    return a.turkish < b.turkish;
  });
  return pairs;
}

std::vector<TermPair> termCandidates(const std::vector<TermPair>& pairs, int minCount) {
  std::vector<TermPair> candidates;
  for (const TermPair& pair : pairs) {
    if (pair.count < minCount || pair.english == pair.turkish) continue;
    if (isEnglishFunctionWord(firstWord(pair.english)) || isEnglishFunctionWord(lastWord(pair.english)) ||
        isTurkishFunctionWord(firstWord(pair.turkish)) || isTurkishFunctionWord(lastWord(pair.turkish))) {
      continue;
    }
    candidates.push_back(pair);
  }
  return candidates;
}

bool isAdmittedTermPair(const TermPair& pair) {
  return pair.count >= ADMITTED_LEAST_COUNT && pair.turkishGivenEnglish >= ADMITTED_LEAST_SHARE &&
         pair.englishGivenTurkish >= ADMITTED_LEAST_SHARE;
}

void addTermCandidates(const std::vector<TermPair>& candidates, std::size_t sources,
                       std::map<std::string, std::map<std::string, std::vector<int>>>& pairs) {
  for (const TermPair& candidate : candidates) {
    std::vector<int>& bySource = pairs[candidate.english][candidate.turkish];
    // Each list is at least sources long. Candidate counts at positions past its length are
    // dropped, and a pair found in several candidate lists sums.
    bySource.resize(std::max(sources, bySource.size()));
    for (std::size_t source = 0; source < candidate.bySource.size() && source < bySource.size(); ++source) {
      bySource[source] += candidate.bySource[source];
    }
  }
}
