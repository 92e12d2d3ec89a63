#include "entryTextCheck.h"

const char* entryTextFault(const char* text, int length) {
  for (int i = 0; i < length; ++i) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return "sifir bayt";
    // RTF readers skip raw line ends and take tabs; nothing else below a space is text.
    if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') return "kontrol bayti";
  }
  int depth = 0;
  for (int i = 0; i < length; ++i) {
    if (text[i] == '\\') {
      if (i + 1 == length) return "sonda ters bolu";  // it would escape the document's own \par
      ++i;  // \{ \} \\ are characters, not groups
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth < 0) {
      return "fazla kapanan parantez";
    }
  }
  return depth > 0 ? "kapanmayan parantez" : nullptr;
}
