#include "rtf/entrySplit.h"


#include "rtf/rtfControl.h"

namespace {

enum TokenKind { TOKEN_OTHER, TOKEN_SPACE, TOKEN_PARAGRAPH };

struct Token {
  std::size_t start;
  TokenKind kind;
};

bool isUnicodeUnit(const RtfControl& control, long low, long high) {
  if (!isRtfWord(control, "u")) return false;
  long unit = control.number < 0 ? control.number + 0x10000 : control.number;
  return unit >= low && unit <= high;
}

// The places where a cut may fall: before each byte or escape, never between the two halves
// of a surrogate pair.
void tokenize(const std::string& rtf, std::vector<Token>& tokens) {
  std::size_t position = 0;
  bool afterHighSurrogate = false;
  while (position < rtf.size()) {
    if (rtf[position] != '\\') {
      tokens.push_back({position, rtf[position] == ' ' ? TOKEN_SPACE : TOKEN_OTHER});
      ++position;
      afterHighSurrogate = false;
      continue;
    }
    RtfControl control;
    const char* fault = nullptr;
    if (!parseRtfControl(rtf.data(), rtf.size(), position, control, fault)) {
      control.length = 1;
    }
    bool lowSurrogate = isUnicodeUnit(control, 0xDC00, 0xDFFF);
    if (!(afterHighSurrogate && lowSurrogate)) {
      bool paragraph = isRtfWord(control, "par") && !control.hasNumber;
      tokens.push_back({position, paragraph ? TOKEN_PARAGRAPH : TOKEN_OTHER});
    }
    afterHighSurrogate = isUnicodeUnit(control, 0xD800, 0xDBFF);
    position += control.length;
  }
}

}  // namespace

void splitEntryText(const std::string& rtf, std::size_t limit, std::vector<std::string>& parts) {
  parts.clear();
  if (rtf.size() <= limit) {
    parts.push_back(rtf);
    return;
  }
  std::vector<Token> tokens;
  tokenize(rtf, tokens);
  std::size_t budget = limit - PART_LABEL_ROOM;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  std::size_t token = 0;  // first token of the piece
  while (start < rtf.size()) {
    if (rtf.size() - start <= budget) {
      pieces.push_back(rtf.substr(start));
      break;
    }
    // The last cut places of each kind within the budget; a cut in the piece's first half
    // would make needlessly many rows.
    std::size_t end = start + budget;
    std::size_t half = start + budget / 2;
    std::size_t lastToken = token, lastSpace = 0, lastParagraph = 0;
    std::size_t i = token;
    for (; i < tokens.size() && tokens[i].start <= end; ++i) {
      if (i + 1 >= tokens.size() ? rtf.size() > end : tokens[i + 1].start > end) break;
      lastToken = i + 1;
      if (tokens[i].start > half && tokens[i].kind == TOKEN_SPACE) lastSpace = i;
      if (tokens[i].start > half && tokens[i].kind == TOKEN_PARAGRAPH) lastParagraph = i;
    }
    if (lastToken == token) lastToken = token + 1;  // never an empty piece
    std::size_t cut, next;  // token indexes: where this piece ends, where the next begins
    if (lastParagraph) {
      cut = lastParagraph;
      next = lastParagraph + 1;
    } else if (lastSpace) {
      cut = lastSpace;
      next = lastSpace + 1;
    } else {
      cut = lastToken;
      next = lastToken;
    }
    pieces.push_back(rtf.substr(start, tokens[cut].start - start));
    token = next;
    start = next < tokens.size() ? tokens[next].start : rtf.size();
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    parts.push_back("(" + std::to_string(k + 1) + ") " + pieces[k]);
  }
}
