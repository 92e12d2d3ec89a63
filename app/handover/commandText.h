// Look-up requests from outside: "EN" or "TR" and the text, on the command line of the first
// instance or handed over by a second one.
#pragma once

// Switches to the request's direction and looks its text up as a word handed over; a text too
// short to be a request is left alone.
void applyCommandText(const char* text);
