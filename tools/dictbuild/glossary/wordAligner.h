// A statistical word aligner for the sentence pairs of the catalogues: IBM Model 1 with a
// preference for links near the diagonal, as fast_align does it (Dyer, Chahuneau and Smith
// 2013), trained by EM in both directions and symmetrised by grow-diag.
#pragma once

#include <string>
#include <vector>

struct SentencePair {
  std::vector<std::string> english;  // words as englishWords gives them
  std::vector<std::string> turkish;  // words as turkishWords gives them
  std::size_t source = 0;            // the glossary source it comes from (GLOSSARY_SOURCES)
};

struct AlignerSettings {
  int iterations = 5;
  // The position prior: a word of the target at i of m links to the source word at j of n with a
  // weight of exp(-tension * |i/m - j/n|); 0 is plain Model 1.
  // fast_align starts from 4; Turkish puts the verb last ("Save the file": "Dosyayı kaydet"),
  // and a weaker pull lets the words find each other across the sentence.
  double tension = 2.0;
  // A target word linked to no source word. fast_align starts from 0.08; English has articles
  // and auxiliaries Turkish lacks ("the", "is", "could"), which otherwise go with a neighbour.
  double nullProbability = 0.3;
  // Turkish words counted without their case, possessive and plural endings (countingForm), so
  // that "dosyayı" and "dosyanın" teach the model what "dosya" does. The links stay on the words.
  bool turkishEndings = true;
};

struct WordLink {
  int english;  // word positions in the pair
  int turkish;
};

// The links of each pair, in the corpus's order: the links both directions agree on, grown by
// the neighbours (diagonal ones too) that either direction has when one of their two words has
// no link yet.
std::vector<std::vector<WordLink>> alignSentencePairs(const std::vector<SentencePair>& corpus,
                                                      const AlignerSettings& settings);
