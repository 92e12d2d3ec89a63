/*
 * Tells whether a word is one of a fixed set of English or Turkish function words, by exact byte
 * comparison, so case matters and "The" is not matched.
 */
#include "glossary/functionWords.h"

#include <cstring>

namespace {

const char* const ENGLISH[] = {
    "a", "an", "the", "of", "to", "in", "on", "at", "by", "for", "from", "with", "into", "as",
    "and", "or", "not", "no", "is", "are", "was", "be", "been", "has", "have", "had", "do",
    "does", "can", "could", "will", "would", "should", "may", "must", "it", "its", "this",
    "that", "these", "those", "there", "which", "what", "if", "then", "than", "you", "your",
    "all", "any", "each", "some", "more", "only", "also", "so", "but", "when", "how",
};

// UTF-8 literals, compared with UTF-8 input; "mi" and "mı" are both listed because the question
// particle's vowel varies.
const char* const TURKISH[] = {
    u8"bir", u8"ve", u8"veya", u8"ya", u8"ile", u8"için", u8"bu", u8"şu", u8"o", u8"da", u8"de",
    u8"ki", u8"mi", u8"mı", u8"ne", u8"her", u8"tüm", u8"bütün", u8"çok", u8"daha", u8"en",
    u8"gibi", u8"kadar", u8"değil", u8"var", u8"yok", u8"olarak", u8"olan", u8"ise", u8"ama",
    u8"fakat", u8"sonra", u8"önce", u8"göre", u8"bunu", u8"bunun", u8"şey",
};

// Taking the array by reference lets N be deduced and the range-for see the whole list; the scan
// is linear.
template <std::size_t N>
bool isIn(const char* const (&words)[N], const std::string& word) {
  for (const char* listed : words) {
    if (std::strcmp(listed, word.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace

// Case-sensitive: callers pass the word already lowered.
bool isEnglishFunctionWord(const std::string& word) { return isIn(ENGLISH, word); }

bool isTurkishFunctionWord(const std::string& utf8) { return isIn(TURKISH, utf8); }
