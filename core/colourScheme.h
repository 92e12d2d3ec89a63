// The colours the program draws its own text in, in each scheme, and the contrast between two
// colours as WCAG 2 measures it. The light scheme is what the program always drew: the system's
// colours where it took those (their Windows 10 defaults stand here for the contrast check).
#pragma once

struct Rgb {
  unsigned char red, green, blue;
};

enum ColourSchemeId { SCHEME_LIGHT, SCHEME_DARK, SCHEME_COUNT };

// A system colour the light scheme draws instead of a fixed one.
enum SystemColour { NOT_SYSTEM, SYSTEM_WINDOW, SYSTEM_WINDOW_TEXT, SYSTEM_BUTTON_FACE };

struct SchemeColour {
  Rgb rgb;              // drawn, or for a system colour its Windows 10 default
  SystemColour system;  // NOT_SYSTEM: rgb is drawn as it is
};

struct ColourScheme {
  SchemeColour displayText;  // the entry display: headword, entry text
  SchemeColour displayBack;
  SchemeColour link;         // a link of an entry, on displayBack
  SchemeColour fieldText;    // the headword list, the search box and its history
  SchemeColour fieldBack;
  SchemeColour face;         // the skin's content area, behind the favourite star
  SchemeColour starFill;     // the star of a favourite
  SchemeColour starEdge;     // its outline, on face
  SchemeColour starOffEdge;  // the outline of the star of a word that is no favourite
};

const ColourScheme& colourScheme(ColourSchemeId id);

// The user's choice, stored as its value ("ColourScheme"), and the scheme it gives while
// Windows' apps are dark or light.
enum SchemeChoice { CHOICE_FOLLOW_WINDOWS = 0, CHOICE_LIGHT = 1, CHOICE_DARK = 2 };
ColourSchemeId schemeOfChoice(SchemeChoice choice, bool windowsAppsDark);

// A text colour on a background colour, as the program draws them.
struct ColourPair {
  const char* name;
  SchemeColour ColourScheme::*text;
  SchemeColour ColourScheme::*back;
};
constexpr int COLOUR_PAIR_COUNT = 7;
extern const ColourPair colourPairs[COLOUR_PAIR_COUNT];

// WCAG 2 relative luminance (0 black .. 1 white) of an sRGB colour.
double relativeLuminance(Rgb colour);
// WCAG 2 contrast ratio, 1 .. 21, whichever of the two is lighter.
double contrastRatio(Rgb a, Rgb b);
// WCAG 2 AA for normal text.
constexpr double AA_CONTRAST = 4.5;
// Whether a colour is dark: the mid point of luminance is contrast-equal to black and white.
bool isDarkColour(Rgb colour);
