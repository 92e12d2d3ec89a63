/*
 * Fills a GroupEntry with an RTF offer: a heading quoting typed, a line of explanation, then each
 * headword as a numbered link, all written through the rtfWriter calls. entry.translations counts
 * the lines written, and each number is taken from it.
 */
#include "offerEntry.h"

#include <cstdio>

#include "rtfWriter.h"

void composeOfferEntry(const char* typed, OfferKind kind, const std::vector<std::string>& headwords,
                       int direction, GroupEntry& entry) {
  std::snprintf(entry.headword, sizeof entry.headword, "%s", typed);
  // Clears what a previous entry may have left, so the offer holds only its own links.
  entry.fault[0] = '\0';
  entry.translationFault[0] = '\0';
  entry.linkCount = 0;
  entry.translations = 0;
  Writer w = startWriting(entry.document, sizeof entry.document);
  // The word quoted in the heading: a long text is cut, the heading stays one line.
  char heading[200];
  if (kind == OFFER_UNMARKED) {
    // %.60s cuts typed to 60 bytes, so the quote fits the 200-byte heading.
    std::snprintf(heading, sizeof heading, "\"%.60s\" birden çok başlığa uyuyor.", typed);
  } else {
    std::snprintf(heading, sizeof heading, "\"%.60s\" sözlükte yok.", typed);
  }
  writeHead(w, heading);
  writeText(w, kind == OFFER_UNMARKED ? "Harflerin işaretleri olmadan yazılmış olabilir:"
                                      : "Bunlardan birini mi aradınız?");
  // "\par\par " shows two characters, keeping the positions of the links that follow right.
  writeControl(w, "\\par\\par ", 2);
  for (const std::string& headword : headwords) {
    char number[16];
    std::snprintf(number, sizeof number, "%d. ", entry.translations + 1);
    writeControl(w, "\\b ");
    writeText(w, number);
    writeControl(w, "\\b0 ");
    writeLink(w, headword.c_str(), headword.c_str(), direction, entry.links, entry.linkCount,
              GROUP_LINKS);
    writeControl(w, "\\par ", 1);
    // Once the writer is full, later writes are dropped. The loop then stops without counting this
    // headword, so translations is the number of lines written whole.
    if (w.full) break;
    ++entry.translations;
  }
  closeDocument(w);
}
