/*
 * Turns every word into an id, with Turkish words first reduced to their counting form when
 * settings.turkishEndings is on. It builds one shared sparse table of the English and Turkish word
 * pairs that meet in any sentence pair. It then trains translation probabilities in each direction
 * by expectation maximisation, with a prior that favours links near the diagonal. Each direction
 * gives every target word its most probable source word, and growDiag merges the two link sets
 * starting from the links both agree on. cellsOf must see the same pairs that training and linking
 * use, since a cell lookup assumes its word pair has a cell.
 */
#include "glossary/wordAligner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "glossary/turkishEndings.h"

namespace {

// Word ids from 1; 0 is the empty word a target word links to when no source word gives it.
struct Vocabulary {
  std::unordered_map<std::string, std::uint32_t> ids;
  std::uint32_t id(const std::string& word) {
    // Ids are dense: an unseen word gets the next id and a known word keeps its own, so ids.size()
    // is the highest id.
    auto found = ids.emplace(word, std::uint32_t(ids.size() + 1));
    return found.first->second;
  }
};

struct IdPair {
  std::vector<std::uint32_t> english, turkish;
};

// The translation probabilities of both directions, one cell for each English and Turkish word
// that meet in a pair (the empty word included): the Turkish words of English word e are
// turkish[offsets[e]..offsets[e+1]), sorted.
struct CellTable {
  std::vector<std::size_t> offsets;
  std::vector<std::uint32_t> turkish;
  std::vector<float> turkishGivenEnglish;
  std::vector<float> englishGivenTurkish;

  std::size_t cell(std::uint32_t e, std::uint32_t t) const {
    auto first = turkish.begin() + std::ptrdiff_t(offsets[e]);
    auto last = turkish.begin() + std::ptrdiff_t(offsets[e + 1]);
    // Precondition: t is in e's row, which holds for every word pair of a sentence given to
    // cellsOf. Otherwise the index returned belongs to another cell or to the next row.
    return std::size_t(std::lower_bound(first, last, t) - turkish.begin());
  }
};

void sortUnique(std::vector<std::uint32_t>& words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

CellTable cellsOf(const std::vector<IdPair>& pairs, std::size_t englishWords) {
  std::vector<std::vector<std::uint32_t>> met(englishWords + 1);
  std::vector<std::size_t> sortedSize(englishWords + 1, 0);
  for (const IdPair& pair : pairs) {
    auto add = [&](std::uint32_t e, std::uint32_t t) {
      std::vector<std::uint32_t>& words = met[e];
      words.push_back(t);
      // Kept small as it grows: common words meet the same words again and again.
      if (words.size() > 2 * sortedSize[e] + 64) {
        sortUnique(words);
        sortedSize[e] = words.size();
      }
    };
    // Row 0 takes each Turkish word as a target of the empty English word. Column 0 of each
    // English row stands for the empty Turkish word, and every English and Turkish word of the
    // sentence meet in a cell.
    for (std::uint32_t t : pair.turkish) add(0, t);
    for (std::uint32_t e : pair.english) {
      add(e, 0);
      for (std::uint32_t t : pair.turkish) add(e, t);
    }
  }
  CellTable table;
  table.offsets.push_back(0);
  for (std::vector<std::uint32_t>& words : met) {
    sortUnique(words);
    table.turkish.insert(table.turkish.end(), words.begin(), words.end());
    table.offsets.push_back(table.turkish.size());
    std::vector<std::uint32_t>().swap(words);
  }
  // Every probability starts at one, so the first expectation step weighs links by the position
  // prior alone.
  table.turkishGivenEnglish.assign(table.turkish.size(), 1.0f);
  table.englishGivenTurkish.assign(table.turkish.size(), 1.0f);
  return table;
}

// One direction's view of a pair: the source words generate the target words.
struct Direction {
  bool englishToTurkish;
  const std::vector<std::uint32_t>& source(const IdPair& pair) const {
    return englishToTurkish ? pair.english : pair.turkish;
  }
  const std::vector<std::uint32_t>& target(const IdPair& pair) const {
    return englishToTurkish ? pair.turkish : pair.english;
  }
  std::size_t cell(const CellTable& table, std::uint32_t source, std::uint32_t target) const {
    // The table is indexed English first, so the Turkish-to-English view swaps its arguments, and
    // its empty source word 0 becomes column 0 of an English row.
    return englishToTurkish ? table.cell(source, target) : table.cell(target, source);
  }
  std::vector<float>& probabilities(CellTable& table) const {
    return englishToTurkish ? table.turkishGivenEnglish : table.englishGivenTurkish;
  }
};

// How far a link of target word i (of m) to source word j (1..n) lies from the diagonal.
double diagonalFeature(std::size_t i, std::size_t m, std::size_t j, std::size_t n) {
  // i is 0-based and j 1-based, so the last target word lines up with the last source word.
  // Example: i 0 of m 4 against j 1 of n 2 gives -|0.25 - 0.5| = -0.25.
  return -std::fabs(double(i + 1) / double(m) - double(j) / double(n));
}

// The prior of linking target word i (of m) to source word j (of n, 0 the empty word), for every j.
void positionPrior(std::size_t i, std::size_t m, std::size_t n, const AlignerSettings& settings,
                   std::vector<double>& prior) {
  prior.assign(n + 1, 0.0);
  prior[0] = settings.nullProbability;
  double sum = 0;
  for (std::size_t j = 1; j <= n; ++j) {
    prior[j] = std::exp(settings.tension * diagonalFeature(i, m, j, n));
    sum += prior[j];
  }
  // The real source words share 1 - nullProbability in proportion to exp(tension × feature), so
  // the prior sums to one. Example with n 2, m 2, i 0: the features are 0 and -0.5. With tension 4
  // and null 0.1, weights 1 and 0.135 give priors 0.793 and 0.107.
  for (std::size_t j = 1; j <= n; ++j) prior[j] *= (1.0 - settings.nullProbability) / sum;
}

// The cells of a pair's source words (the empty word first) for each target word, row by row.
void cellsOfPair(const CellTable& table, const Direction& direction, const IdPair& pair,
                 std::vector<std::size_t>& cells) {
  const std::vector<std::uint32_t>& source = direction.source(pair);
  const std::vector<std::uint32_t>& target = direction.target(pair);
  cells.clear();
  for (std::uint32_t t : target) {
    // Row i holds n + 1 cells with the empty word first, so source j (0 the empty word) is at
    // cells[i * (n + 1) + j].
    cells.push_back(direction.cell(table, 0, t));
    for (std::uint32_t s : source) cells.push_back(direction.cell(table, s, t));
  }
}

void train(CellTable& table, const std::vector<IdPair>& pairs, const Direction& direction,
           const AlignerSettings& settings) {
  std::vector<float>& probability = direction.probabilities(table);
  std::vector<double> counts(table.turkish.size());
  std::vector<double> prior, weight;
  std::vector<std::size_t> cells;
  for (int iteration = 0; iteration < settings.iterations; ++iteration) {
    std::fill(counts.begin(), counts.end(), 0.0);
    for (const IdPair& pair : pairs) {
      std::size_t n = direction.source(pair).size(), m = direction.target(pair).size();
      if (n == 0) continue;
      cellsOfPair(table, direction, pair, cells);
      for (std::size_t i = 0; i < m; ++i) {
        positionPrior(i, m, n, settings, prior);
        weight.assign(n + 1, 0.0);
        double sum = 0;
        for (std::size_t j = 0; j <= n; ++j) {
          weight[j] = prior[j] * probability[cells[i * (n + 1) + j]];
          sum += weight[j];
        }
        // Each target word's posterior over its sources is added as fractional counts. A row whose
        // weights all vanish adds nothing.
        if (sum <= 0) continue;
        for (std::size_t j = 0; j <= n; ++j) counts[cells[i * (n + 1) + j]] += weight[j] / sum;
      }
    }
    // Each source word's probabilities sum to one over the target words.
    if (direction.englishToTurkish) {
      // English to Turkish: each English row is normalised over its own cells, and a row without
      // counts drops to zero.
      for (std::size_t e = 0; e + 1 < table.offsets.size(); ++e) {
        double total = 0;
        for (std::size_t c = table.offsets[e]; c < table.offsets[e + 1]; ++c) total += counts[c];
        for (std::size_t c = table.offsets[e]; c < table.offsets[e + 1]; ++c) {
          probability[c] = total > 0 ? float(counts[c] / total) : 0.0f;
        }
      }
    } else {
      // Turkish to English: totals are summed per Turkish id across all rows, so for each Turkish
      // word the probabilities over English words sum to one. Row 0's cells get no counts in this
      // direction and become zero.
      std::vector<double> totals(*std::max_element(table.turkish.begin(), table.turkish.end()) + 1, 0.0);
      for (std::size_t c = 0; c < counts.size(); ++c) totals[table.turkish[c]] += counts[c];
      for (std::size_t c = 0; c < counts.size(); ++c) {
        double total = totals[table.turkish[c]];
        probability[c] = total > 0 ? float(counts[c] / total) : 0.0f;
      }
    }
  }
}

// The most probable source word of each target word (-1: the empty word).
std::vector<int> viterbi(const CellTable& table, const IdPair& pair, const Direction& direction,
                         const AlignerSettings& settings) {
  const std::vector<float>& probability =
      direction.englishToTurkish ? table.turkishGivenEnglish : table.englishGivenTurkish;
  std::size_t n = direction.source(pair).size(), m = direction.target(pair).size();
  std::vector<std::size_t> cells;
  std::vector<double> prior;
  cellsOfPair(table, direction, pair, cells);
  std::vector<int> links(m, -1);
  for (std::size_t i = 0; i < m; ++i) {
    positionPrior(i, m, n, settings, prior);
    // Ties keep the first source tried, the empty word first, and a target whose weights are all
    // zero stays at -1.
    double best = 0;
    for (std::size_t j = 0; j <= n; ++j) {
      double weight = prior[j] * probability[cells[i * (n + 1) + j]];
      if (weight > best) {
        best = weight;
        links[i] = int(j) - 1;
      }
    }
  }
  return links;
}

std::vector<WordLink> growDiag(const std::vector<int>& turkishToEnglish,
                               const std::vector<int>& englishToTurkish) {
  std::size_t n = englishToTurkish.size(), m = turkishToEnglish.size();
  std::vector<char> either(n * m, 0), linked(n * m, 0);
  for (std::size_t t = 0; t < m; ++t) {
    // Bit 1 marks the link the Turkish-to-English view chose, bit 2 the one the other view chose,
    // and 3 both.
    if (turkishToEnglish[t] >= 0) either[std::size_t(turkishToEnglish[t]) * m + t] |= 1;
  }
  for (std::size_t e = 0; e < n; ++e) {
    if (englishToTurkish[e] >= 0) either[e * m + std::size_t(englishToTurkish[e])] |= 2;
  }
  std::vector<char> englishLinked(n, 0), turkishLinked(m, 0);
  for (std::size_t e = 0; e < n; ++e) {
    for (std::size_t t = 0; t < m; ++t) {
      if (either[e * m + t] == 3) {
        linked[e * m + t] = 1;
        englishLinked[e] = turkishLinked[t] = 1;
      }
    }
  }
  // Adds any union link among the eight neighbours of a kept link whose English or Turkish word is
  // still unlinked, until a full pass adds nothing. A union link with no kept neighbour, or one
  // joining two already linked words, never enters.
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t e = 0; e < n; ++e) {
      for (std::size_t t = 0; t < m; ++t) {
        if (!linked[e * m + t]) continue;
        for (int de = -1; de <= 1; ++de) {
          for (int dt = -1; dt <= 1; ++dt) {
            long ne = long(e) + de, nt = long(t) + dt;
            if (ne < 0 || nt < 0 || ne >= long(n) || nt >= long(m)) continue;
            std::size_t at = std::size_t(ne) * m + std::size_t(nt);
            if (linked[at] || !either[at] || (englishLinked[std::size_t(ne)] && turkishLinked[std::size_t(nt)])) continue;
            linked[at] = 1;
            englishLinked[std::size_t(ne)] = turkishLinked[std::size_t(nt)] = 1;
            grown = true;
          }
        }
      }
    }
  }
  std::vector<WordLink> links;
  for (std::size_t e = 0; e < n; ++e) {
    for (std::size_t t = 0; t < m; ++t) {
      if (linked[e * m + t]) links.push_back({int(e), int(t)});
    }
  }
  return links;
}

}  // namespace

std::vector<std::vector<WordLink>> alignSentencePairs(const std::vector<SentencePair>& corpus,
                                                      const AlignerSettings& settings) {
  if (corpus.empty()) return {};
  Vocabulary english, turkish;
  std::vector<IdPair> pairs(corpus.size());
  WordCounts turkishCounts;
  for (const SentencePair& pair : corpus) {
    for (const std::string& word : pair.turkish) ++turkishCounts[word];
  }
  std::unordered_map<std::string, std::string> counted;  // each Turkish word's counting form
  for (std::size_t p = 0; p < corpus.size(); ++p) {
    for (const std::string& word : corpus[p].english) pairs[p].english.push_back(english.id(word));
    for (const std::string& word : corpus[p].turkish) {
      if (!settings.turkishEndings) {
        pairs[p].turkish.push_back(turkish.id(word));
        continue;
      }
      auto form = counted.find(word);
      // Each distinct Turkish word's counting form is computed once, from counts over the
      // unreduced corpus.
      if (form == counted.end()) form = counted.emplace(word, countingForm(word, turkishCounts)).first;
      pairs[p].turkish.push_back(turkish.id(form->second));
    }
  }
  CellTable table = cellsOf(pairs, english.ids.size());
  const Direction toTurkish{true}, toEnglish{false};
  // The two directions fill separate probability vectors over the same cells, so neither training
  // reads the other's results.
  train(table, pairs, toTurkish, settings);
  train(table, pairs, toEnglish, settings);
  std::vector<std::vector<WordLink>> alignments(pairs.size());
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    // The Turkish-targeted pass gives each Turkish word its English link, hence the argument
    // order. Alignments follow corpus order.
    alignments[p] = growDiag(viterbi(table, pairs[p], toTurkish, settings),
                             viterbi(table, pairs[p], toEnglish, settings));
  }
  return alignments;
}
