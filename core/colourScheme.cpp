#include "colourScheme.h"

#include <cmath>

namespace {

constexpr SchemeColour fixed(unsigned char red, unsigned char green, unsigned char blue) {
  return {{red, green, blue}, NOT_SYSTEM};
}

// Windows 10's defaults, which Wine draws too.
constexpr SchemeColour SYS_WINDOW = {{255, 255, 255}, SYSTEM_WINDOW};
constexpr SchemeColour SYS_WINDOW_TEXT = {{0, 0, 0}, SYSTEM_WINDOW_TEXT};
constexpr SchemeColour SYS_BUTTON_FACE = {{240, 240, 240}, SYSTEM_BUTTON_FACE};

const ColourScheme SCHEMES[SCHEME_COUNT] = {
    // light: the display on the button face, the fields in the window colours, links in blue
    {SYS_WINDOW_TEXT, SYS_BUTTON_FACE, fixed(0, 70, 180), SYS_WINDOW_TEXT, SYS_WINDOW,
     // the skin's face (make_art.py FACE), a gold star edged in brown, a grey outline
     fixed(212, 208, 200), fixed(244, 180, 20), fixed(110, 70, 0), fixed(80, 80, 80)},
    // dark: near-black grounds as Windows' own dark apps, text a little off white, links a
    // light blue
    {fixed(230, 230, 230), fixed(32, 32, 32), fixed(120, 185, 255), fixed(240, 240, 240),
     fixed(43, 43, 43), fixed(43, 47, 54), fixed(255, 200, 60), fixed(255, 200, 60),
     fixed(190, 190, 190)},
};

double linear(unsigned char channel) {
  double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

const ColourPair colourPairs[COLOUR_PAIR_COUNT] = {
    {"entry text", &ColourScheme::displayText, &ColourScheme::displayBack},
    {"entry link", &ColourScheme::link, &ColourScheme::displayBack},
    {"headword list", &ColourScheme::fieldText, &ColourScheme::fieldBack},
    {"search box", &ColourScheme::fieldText, &ColourScheme::fieldBack},
    {"search history", &ColourScheme::fieldText, &ColourScheme::fieldBack},
    {"favourite star", &ColourScheme::starEdge, &ColourScheme::face},
    {"star of a word not kept", &ColourScheme::starOffEdge, &ColourScheme::face},
};

const ColourScheme& colourScheme(ColourSchemeId id) {
  return SCHEMES[id == SCHEME_DARK ? SCHEME_DARK : SCHEME_LIGHT];
}

ColourSchemeId schemeOfChoice(SchemeChoice choice, bool windowsAppsDark) {
  switch (choice) {
    case CHOICE_LIGHT: return SCHEME_LIGHT;
    case CHOICE_DARK: return SCHEME_DARK;
    case CHOICE_FOLLOW_WINDOWS: break;
  }
  return windowsAppsDark ? SCHEME_DARK : SCHEME_LIGHT;
}

double relativeLuminance(Rgb colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b) {
  double la = relativeLuminance(a), lb = relativeLuminance(b);
  double lighter = la > lb ? la : lb, darker = la > lb ? lb : la;
  return (lighter + 0.05) / (darker + 0.05);
}

bool isDarkColour(Rgb colour) {
  return contrastRatio(colour, {255, 255, 255}) > contrastRatio(colour, {0, 0, 0});
}
