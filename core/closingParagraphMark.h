// The entry document as the display is given it. A rich-edit control given a whole document
// leaves out the line break that ends its text, so a paragraph mark right after the last text
// changes nothing on screen; Wine's rich edit (8.0) leaks 272 bytes each time it leaves one out,
// megabytes over a session of keystrokes. Without the mark the control has nothing to leave out.
#pragma once

// Removes the last paragraph mark (\par, with the space that ends it) of an RTF document that
// ends with its closing brace, when nothing after it adds to the display's text and a character
// that shows stands right before it; any other document stays as it is, so the display is
// always the same. A line, row or page break or a second mark in between keeps the mark, and
// so does a control word whose output is not known.
void dropClosingParagraphMark(char* document);
