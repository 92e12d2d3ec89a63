#!/usr/bin/env python3
"""Draws the bitmaps, the icon and the cursors of Zelvani 2006 (lugatix.exe).

Usage: make_art.py OUTDIR

Called by scripts/make-art.sh at build time. Everything is drawn here from code: shapes are
filled with 4x4 supersampling (our own little rasteriser), text comes from ImageMagick, which
renders DejaVu Sans through FreeType (hinted and antialiased) into a grey coverage mask that we
composite ourselves. ImageMagick also reduces the frame to 256 colours. The files are written by
this module, not by ImageMagick, because its BMP writer silently drops to 1 or 4 bits per pixel
(or RLE) for images with few colours, and resource bitmaps must be plain 8 bpp.

The output is deterministic: no timestamps, no randomness, fixed fonts.

One function per asset (see "Assets" below); colours live in the palette section at the top.

The skin is also drawn at 125, 150, 175 and 200 % for the larger DPIs: the drawing code keeps its
numbers in units of the 100 % skin and the canvas maps them to pixels at the scale (PCT), as the
program maps them; text is rendered at the larger size and shapes sampled at the finer pixels,
so nothing is a bitmap enlarged.
"""

import itertools
import math
import multiprocessing
import os
import struct
import subprocess
import sys
import zlib

FONT_DIR = os.environ.get("ART_FONT_DIR", "/usr/share/fonts/truetype/dejavu")
SANS = os.path.join(FONT_DIR, "DejaVuSans.ttf")
SANS_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
CONVERT = os.environ.get("CONVERT", "convert")


# ----------------------------------------------------------------------------------------------
# Palette. The skin is a polished dark steel blue (title bar, edges, bottom panel) around a light
# chrome menu strip and the Windows 2000/XP classic button face grey, on which the controls sit.
# ----------------------------------------------------------------------------------------------

def rgb(s):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16))


# window edge
OUTLINE = rgb("#0B1526")        # 1 px outer edge; also fills what the cut corners remove
EDGE_LIGHT = rgb("#7E9BC6")     # bevel highlight just inside the outline (light from top left)
EDGE_SHADOW = rgb("#172A49")    # bevel shadow just inside the outline (bottom, right)
# title bar: an upper glossy half and a deeper lower half, like polished metal
TITLE_GLOSS = [(0.0, rgb("#6F8FC0")), (1.0, rgb("#4F70A4"))]
TITLE_DEEP = [(0.0, rgb("#3E5F94")), (1.0, rgb("#2B4A7E"))]
TITLE_SEAM = rgb("#13233F")     # dark line between title bar and menu strip
TITLE_TEXT = rgb("#FFFFFF")
TITLE_SUBTEXT = rgb("#BFD0EA")
TEXT_SHADOW = rgb("#0E1C36")
# body: the side margins and the bottom panel around banner and logo
BODY = [(0.0, rgb("#34548A")), (1.0, rgb("#2A4778"))]
BODY_BOTTOM = [(0.0, rgb("#36578D")), (1.0, rgb("#223C68"))]
SUNKEN_DARK = rgb("#152643")
SUNKEN_OUTER = rgb("#24406B")
RAISED_LIGHT = rgb("#6F8EBD")
RAISED_OUTER = rgb("#4E6D9E")
# menu strip: light chrome
CHROME = [(0.0, rgb("#F7F9FC")), (0.55, rgb("#E6EBF2")), (1.0, rgb("#D0D8E4"))]
CHROME_TOP = rgb("#FFFFFF")
CHROME_BOTTOM = rgb("#7C8AA3")
MENU_TEXT = rgb("#1B2C4C")
MENU_SEP_DARK = rgb("#A2ADBF")
MENU_SEP_LIGHT = rgb("#FFFFFF")
# link tab in the menu strip
TAB_FILL = [(0.0, rgb("#6687BA")), (0.5, rgb("#4869A0")), (0.51, rgb("#3B5C93")), (1.0, rgb("#2E4E84"))]
TAB_EDGE = rgb("#1B3260")
TAB_TEXT = rgb("#FFFFFF")
ACCENT = rgb("#FFC658")         # warm amber accent: the » of the tab, the publisher's emblem
# content area and the button faces: Windows' COLOR_BTNFACE of the classic scheme
FACE = rgb("#D4D0C8")
# caption buttons (minimize, close)
CAP_EDGE = rgb("#15284A")
CAP_FILL = [(0.0, rgb("#7D9BC9")), (1.0, rgb("#3F6096"))]
CAP_GLYPH = rgb("#EEF3FA")
CAP_HOT_EDGE = rgb("#1A3A70")
CAP_HOT_FILL = [(0.0, rgb("#C4DAFA")), (1.0, rgb("#5F8DD2"))]
CAP_CLOSE_HOT_EDGE = rgb("#5C1609")
CAP_CLOSE_HOT_FILL = [(0.0, rgb("#FFB597")), (1.0, rgb("#D23E1C"))]
CAP_HOT_GLYPH = rgb("#FFFFFF")
# banner placeholder
BANNER_FILL = [(0.0, rgb("#F1F3F7")), (1.0, rgb("#D3D9E3"))]
BANNER_TEXT = rgb("#4E5E7A")
BANNER_SUBTEXT = rgb("#7C889C")
# publisher's logo
LOGO_PANEL = [(0.0, rgb("#45669B")), (1.0, rgb("#263F69"))]
LOGO_TEXT = rgb("#FFFFFF")
LOGO_SUBTEXT = rgb("#A9C0E4")
EMBLEM_FILL = [(0.0, rgb("#FFD27A")), (1.0, rgb("#DB7A16"))]
EMBLEM_EDGE = rgb("#6B3A08")
# magnifier (direction and scan buttons, zoom 1:1)
LENS_RIM = rgb("#34445E")
LENS_GLASS = [(0.0, rgb("#F4FAFF")), (1.0, rgb("#86B2E2"))]
HANDLE = rgb("#8A5420")
HANDLE_DARK = rgb("#4E2C0B")
# words on the button faces
EN_TEXT = rgb("#15377A")        # İngilizce: navy
TR_TEXT = rgb("#B0131D")        # Türkçe: the red of the Turkish flag, darkened for contrast
SCAN_TEXT = rgb("#1B2C4C")
# book (icon, title emblem)
BOOK_COVER = [(0.0, rgb("#4A7FD6")), (1.0, rgb("#1B3E8A"))]
BOOK_SPINE = rgb("#142F6B")
BOOK_EDGE = rgb("#0C1730")
PAGES = rgb("#F6EED6")
PAGE_LINES = rgb("#C9B98F")
BOOK_LETTER = rgb("#FFFFFF")
GLASS = [(0.0, rgb("#EAF6FF")), (1.0, rgb("#9FD0F2"))]
RIM = rgb("#C8D2E0")
HANDLE_LIGHT = rgb("#C47C32")
# The dark scheme's skin (the *_dark.bmp files): the same drawing with these colours in place of
# the ones above. The title bar and the body keep their steel blue, a shade deeper; the menu strip,
# the content area, the button faces and the banner turn dark, their words light.
DARK_PALETTE = {
    "BODY": [(0.0, rgb("#263F69")), (1.0, rgb("#1D3358"))],
    "BODY_BOTTOM": [(0.0, rgb("#284270")), (1.0, rgb("#18294A"))],
    "CHROME": [(0.0, rgb("#3D4554")), (0.55, rgb("#313845")), (1.0, rgb("#272D38"))],
    "CHROME_TOP": rgb("#4C566A"),
    "CHROME_BOTTOM": rgb("#11151C"),
    "MENU_TEXT": rgb("#EAF0FA"),
    "MENU_SEP_DARK": rgb("#161A22"),
    "MENU_SEP_LIGHT": rgb("#4C566A"),
    "FACE": rgb("#2B2F36"),
    "BANNER_FILL": [(0.0, rgb("#343A45")), (1.0, rgb("#282D36"))],
    "BANNER_TEXT": rgb("#D5DDEA"),
    "BANNER_SUBTEXT": rgb("#AAB5C6"),
    "LENS_RIM": rgb("#B4C3DA"),
    "EN_TEXT": rgb("#9CC2FF"),
    "TR_TEXT": rgb("#FF9A9A"),
    "SCAN_TEXT": rgb("#EAF0FA"),
}

# The words of the skin on their grounds, for the contrast check (check_art.py): (name, ink,
# ground) by palette name.
SKIN_WORDS = [("menu titles", "MENU_TEXT", "CHROME"), ("İngilizce", "EN_TEXT", "FACE"),
              ("Türkçe", "TR_TEXT", "FACE"), ("Tara", "SCAN_TEXT", "FACE"),
              ("banner placeholder", "BANNER_TEXT", "BANNER_FILL")]

# The icon's 16 colours, chosen by hand (an adaptive palette lost the cream of the pages). Entry 0
# is black: the colour bits of transparent pixels must be black. Every colour of draw_book is
# here, plus in-between tones for the antialiased edges and the cover's gradient.
ICON_PALETTE = [rgb(h) for h in (
    "#000000", "#0C1730", "#142F6B", "#1B3E8A", "#2C5BB0", "#4A7FD6", "#7FA6E4", "#FFFFFF",
    "#F6EED6", "#C9B98F", "#EAF6FF", "#9FD0F2", "#C8D2E0", "#4E2C0B", "#C47C32", "#6A7488")]


# ----------------------------------------------------------------------------------------------
# A small raster canvas. Coordinates: x right, y down; pixel (x, y) covers the square
# [x, x+1) x [y, y+1). Rectangles are Windows-style: (left, top, right, bottom), right and
# bottom exclusive. Colours are (r, g, b) tuples of floats 0..255.
# ----------------------------------------------------------------------------------------------

def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def ramp(stops, t):
    """The colour at t (0..1) along a list of (position, colour) stops."""
    t = min(max(t, 0.0), 1.0)
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, 0.0 if p1 == p0 else (t - p0) / (p1 - p0))
    return stops[-1][1]


# The scale the skin is drawn at, in percent of the 96-dpi skin. Like the palette, scaled_skin()
# sets it while one scale is drawn; the drawing code keeps its numbers in units of the 100 % skin.
PCT = 100


def scaled_length(units, pct):
    """A length in skin units as pixels at pct, rounded as the program's MulDiv(units, dpi, 96)."""
    if isinstance(units, int):
        return (2 * units * pct + 100) // 200
    return math.floor(units * pct / 100.0 + 0.5)


class Canvas:
    """w and h are in skin units; pw and ph in pixels at the scale the canvas was made at (the
    global PCT then). The drawing methods take units and cover each unit's pixel span; get,
    scaled and the writers work on pixels."""

    def __init__(self, w, h, fill=(0, 0, 0), transparent=False):
        self.pct = PCT
        self.k = PCT / 100.0
        self.w, self.h = w, h
        self.pw, self.ph = scaled_length(w, PCT), scaled_length(h, PCT)
        self.px = [tuple(map(float, fill))] * (self.pw * self.ph)
        self.integral = False     # True when px holds the int tuples read from a stored file
        # Only the icon needs an alpha channel (its silhouette becomes the AND mask).
        self.alpha = [0.0] * (self.pw * self.ph) if transparent else None

    def at(self, u):
        """The pixel where the unit coordinate u begins."""
        return u if self.pct == 100 and isinstance(u, int) else scaled_length(u, self.pct)

    def unit_of(self, p):
        """The unit coordinate of pixel p's centre, shifted so that at 100 % it is p itself."""
        return p if self.pct == 100 else (p + 0.5) / self.k - 0.5

    def get(self, x, y):
        return self.px[y * self.pw + x]

    def put(self, x, y, c):
        if self.pct != 100:
            self.rect(x, y, x + 1, y + 1, c)
        elif 0 <= x < self.pw and 0 <= y < self.ph:
            self.px[y * self.pw + x] = tuple(map(float, c))
            if self.alpha is not None:
                self.alpha[y * self.pw + x] = 1.0

    def blend_px(self, x, y, c, k):
        """Paints colour c over pixel (x, y) with coverage k (0..1)."""
        if k <= 0.0 or not (0 <= x < self.pw and 0 <= y < self.ph):
            return
        k = min(k, 1.0)
        i = y * self.pw + x
        o = self.px[i]
        if self.alpha is None:
            self.px[i] = (o[0] + (c[0] - o[0]) * k, o[1] + (c[1] - o[1]) * k, o[2] + (c[2] - o[2]) * k)
            return
        a0 = self.alpha[i]
        a = k + a0 * (1.0 - k)
        if a > 0.0:
            w0 = a0 * (1.0 - k)
            self.px[i] = tuple((c[j] * k + o[j] * w0) / a for j in range(3))
        self.alpha[i] = a

    def blend_span(self, x0, y0, x1, y1, c, k):
        """Blends c with coverage k over the pixels of the units [x0, x1) x [y0, y1)."""
        for y in range(self.at(y0), self.at(y1)):
            for x in range(self.at(x0), self.at(x1)):
                self.blend_px(x, y, c, k)

    def blend(self, x, y, c, k):
        """Paints colour c over unit (x, y) with coverage k (0..1)."""
        if self.pct == 100:
            self.blend_px(x, y, c, k)
        else:
            self.blend_span(x, y, x + 1, y + 1, c, k)

    def rect_px(self, x0, y0, x1, y1, c):
        x0, x1 = max(x0, 0), min(x1, self.pw)
        c = tuple(map(float, c))
        for y in range(max(y0, 0), min(y1, self.ph)):
            if x1 > x0:
                self.px[y * self.pw + x0:y * self.pw + x1] = [c] * (x1 - x0)
                if self.alpha is not None:
                    self.alpha[y * self.pw + x0:y * self.pw + x1] = [1.0] * (x1 - x0)

    def rect(self, x0, y0, x1, y1, c):
        self.rect_px(self.at(x0), self.at(y0), self.at(x1), self.at(y1), c)

    def hline(self, y, x0, x1, c, k=1.0):
        """A horizontal line from x0 to x1 inclusive."""
        self.blend_span(x0, y, x1 + 1, y + 1, c, k)

    def vline(self, x, y0, y1, c, k=1.0):
        """A vertical line from y0 to y1 inclusive."""
        self.blend_span(x, y0, x + 1, y1 + 1, c, k)

    def vgradient(self, x0, y0, x1, y1, stops):
        # row by row in pixels, so that a scaled gradient stays as smooth as at 100 %
        n = max(y1 - y0 - 1, 1)
        px0, px1 = self.at(x0), self.at(x1)
        for y in range(self.at(y0), self.at(y1)):
            self.rect_px(px0, y, px1, y + 1, ramp(stops, (self.unit_of(y) - y0) / n))

    def fill(self, shape, colour, ss=4, opacity=1.0):
        """Fills a shape, antialiased by ss x ss supersampling at the canvas's pixels. colour is
        a colour or a function (x, y) -> colour of the unit coordinates, for gradients inside a
        shape."""
        k = self.k
        bx0, by0, bx1, by1 = shape.bbox
        inside = shape.inside
        offs = [(i + 0.5) / ss for i in range(ss)]
        n = ss * ss
        # at 100 % every pixel is sampled, as the files have always been made
        covers = shape.covers if self.pct != 100 else None
        for y in range(max(int(by0 * k) - 1, 0), min(int(by1 * k) + 2, self.ph)):
            for x in range(max(int(bx0 * k) - 1, 0), min(int(bx1 * k) + 2, self.pw)):
                if covers and covers(x / k, y / k, (x + 1) / k, (y + 1) / k):
                    hits = n
                else:
                    hits = 0
                    for oy in offs:
                        for ox in offs:
                            if inside((x + ox) / k, (y + oy) / k):
                                hits += 1
                if hits:
                    c = colour(self.unit_of(x), self.unit_of(y)) if callable(colour) else colour
                    self.blend_px(x, y, c, opacity * hits / n)

    def paste(self, other, x0, y0):
        """Puts other's pixels with their top left corner at unit (x0, y0)."""
        x0, y0 = self.at(x0), self.at(y0)
        if other.alpha is None and self.alpha is None and x0 >= 0 and x0 + other.pw <= self.pw:
            for y in range(max(0, -y0), min(other.ph, self.ph - y0)):
                at = (y0 + y) * self.pw + x0
                self.px[at:at + other.pw] = other.px[y * other.pw:(y + 1) * other.pw]
            return
        for y in range(other.ph):
            for x in range(other.pw):
                if other.alpha is None:
                    self.rect_px(x0 + x, y0 + y, x0 + x + 1, y0 + y + 1, other.get(x, y))
                else:
                    self.blend_px(x0 + x, y0 + y, other.get(x, y), other.alpha[y * other.pw + x])

    def crop(self, x0, y0, x1, y1):
        """The units [x0, x1) x [y0, y1): the pixels from where x0 and y0 begin, as many as the
        scaled width and height, as the program blits a bitmap of that size there."""
        out = Canvas.__new__(Canvas)
        out.__dict__.update(self.__dict__)
        out.w, out.h = x1 - x0, y1 - y0
        out.pw, out.ph = scaled_length(out.w, self.pct), scaled_length(out.h, self.pct)
        px0, py0 = self.at(x0), self.at(y0)
        out.px = [p for y in range(py0, py0 + out.ph)
                  for p in self.px[y * self.pw + px0:y * self.pw + px0 + out.pw]]
        out.integral, out.alpha = False, None
        return out

    def copy(self):
        out = Canvas.__new__(Canvas)
        out.__dict__.update(self.__dict__)
        out.px = list(self.px)
        out.integral = False      # drawing on it puts floats among the ints
        out.alpha = None if self.alpha is None else list(self.alpha)
        return out

    def scaled(self, k):
        """Nearest-neighbour enlargement, for previews."""
        out = Canvas(self.pw * k, self.ph * k)
        for y in range(out.ph):
            for x in range(out.pw):
                out.px[y * out.pw + x] = self.px[(y // k) * self.pw + x // k]
        out.integral = self.integral
        return out

    def ints(self):
        if self.integral:
            return self.px
        return [(int(r + 0.5), int(g + 0.5), int(b + 0.5)) for r, g, b in self.px]


# Shapes: an inside test over continuous coordinates and a bounding box (x0, y0, x1, y1).

class Shape:
    """covers(x0, y0, x1, y1), where a shape has it, is true when the whole rectangle is inside:
    the scaled skin's fills skip sampling there (a large panel is mostly inside)."""

    def __init__(self, inside, bbox, covers=None):
        self.inside, self.bbox, self.covers = inside, bbox, covers

    def __sub__(self, other):
        return Shape(lambda x, y: self.inside(x, y) and not other.inside(x, y), self.bbox)

    def __and__(self, other):
        a, b = self.bbox, other.bbox
        def covers(*r):
            return self.covers(*r) and other.covers(*r)
        return Shape(lambda x, y: self.inside(x, y) and other.inside(x, y),
                     (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])),
                     covers if self.covers and other.covers else None)

    def __or__(self, other):
        a, b = self.bbox, other.bbox
        return Shape(lambda x, y: self.inside(x, y) or other.inside(x, y),
                     (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])))


def box(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1),
                 lambda a, b, e, f: x0 <= a and e < x1 and y0 <= b and f < y1)


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def covers(a, b, e, f):      # within the cross that the corner arcs leave whole
        return ((x0 + r <= a and e <= x1 - r and y0 <= b and f < y1)
                or (x0 <= a and e < x1 and y0 + r <= b and f <= y1 - r))
    return Shape(inside, (x0, y0, x1, y1), covers)


def disc(cx, cy, r):
    return Shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))


def capsule(ax, ay, bx, by, width):
    """A thick line with round ends."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    r2 = (width / 2.0) ** 2

    def inside(x, y):
        t = 0.0 if ll == 0 else min(max(((x - ax) * dx + (y - ay) * dy) / ll, 0.0), 1.0)
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= r2
    w = width / 2.0
    return Shape(inside, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w))


def polygon(pts):
    def inside(x, y):
        hit = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def vgrad_in(stops, y0, y1):
    """A colour function for Canvas.fill: a vertical gradient from y0 to y1."""
    n = max(y1 - y0 - 1, 1)
    return lambda x, y: ramp(stops, (y - y0) / n)


# ----------------------------------------------------------------------------------------------
# Text. ImageMagick renders white text on black into an 8-bit grey image: the coverage mask.
# ----------------------------------------------------------------------------------------------

class Text:
    """The ink of a rendered string: coverage rows, trimmed to the ink's columns and rows, with
    the baseline's row within them (pw, ph, pbaseline: pixels at the scale it was rendered at).
    w, h and baseline are the same in skin units, for the layout code."""

    def __init__(self, pw, ph, cov, pbaseline, pct):
        self.pw, self.ph, self.cov, self.pbaseline = pw, ph, cov, pbaseline
        if pct == 100:
            self.w, self.h, self.baseline = pw, ph, pbaseline
        else:
            self.w, self.h, self.baseline = (v * 100.0 / pct for v in (pw, ph, pbaseline))


_text_cache = {}


def text(s, font=SANS, size=11, spacing=0.0):
    """s rendered at size px of the 100 % skin, scaled to the current PCT: the font itself at
    the larger size, hinted for it, never a bitmap enlarged."""
    key = (s, font, size, spacing, PCT)
    if key in _text_cache:
        return _text_cache[key]
    if PCT != 100:
        size, spacing = size * PCT / 100.0, spacing * PCT / 100.0
    # "%" and a leading "@" mean something to -annotate; none of our strings needs them.
    assert "%" not in s and not s.startswith("@") and "\\" not in s, s
    w = int(len(s) * (size + spacing + 2)) + 16
    h = int(size * 2) + 8
    base = int(size * 1.4) + 2
    cmd = [CONVERT, "-size", "%dx%d" % (w, h), "xc:black", "-font", font, "-pointsize", str(size),
           "-kerning", str(spacing), "-fill", "white", "-annotate", "+4+%d" % base, s,
           "-depth", "8", "gray:-"]
    data = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    if len(data) != w * h:
        sys.exit("make_art: ImageMagick gave %d bytes for the text %r, not %d" % (len(data), s, w * h))
    cols = [x for x in range(w) if any(data[y * w + x] for y in range(h))]
    rows = [y for y in range(h) if any(data[y * w: y * w + w])]
    x0, x1, y0, y1 = cols[0], cols[-1] + 1, rows[0], rows[-1] + 1
    cov = [[data[y * w + x] / 255.0 for x in range(x0, x1)] for y in range(y0, y1)]
    t = Text(x1 - x0, y1 - y0, cov, base - y0, PCT)
    _text_cache[key] = t
    return t


def draw_text(c, t, x, baseline, colour, opacity=1.0):
    """Draws the ink of t with its left edge at unit x and its baseline on unit row baseline."""
    left, top = c.at(x), c.at(baseline) - t.pbaseline
    for j, row in enumerate(t.cov):
        for i, k in enumerate(row):
            if k:
                c.blend_px(left + i, top + j, colour, k * opacity)


def draw_text_shadowed(c, t, x, baseline, colour, shadow, opacity=0.55):
    draw_text(c, t, x + 1, baseline + 1, shadow, opacity)
    draw_text(c, t, x, baseline, colour)


def half(n):
    """Half a length in units: whole units at 100 %; scaled, draw_text rounds to the pixel."""
    return n // 2 if isinstance(n, int) else n / 2.0


def centred(t, x0, x1):
    """The left edge that centres t's ink between x0 and x1 (exclusive)."""
    return x0 + half(x1 - x0 - t.w)


# ----------------------------------------------------------------------------------------------
# Shared glyphs: the magnifier, the book, the publisher's emblem.
# ----------------------------------------------------------------------------------------------

def draw_magnifier(c, cx, cy, r, handle_len):
    """A magnifying glass: lens centred on (cx, cy) with outer radius r, handle to the lower right."""
    rim = LENS_RIM
    # handle first, so the rim overlaps its end
    d = 1 / math.sqrt(2)
    hx0, hy0 = cx + (r - 0.6) * d, cy + (r - 0.6) * d
    hx1, hy1 = hx0 + handle_len * d, hy0 + handle_len * d
    c.fill(capsule(hx0, hy0, hx1, hy1, 2.9), HANDLE_DARK)
    c.fill(capsule(hx0 + 0.9 * d, hy0 + 0.9 * d, hx1 - 0.5 * d, hy1 - 0.5 * d, 1.3), HANDLE)
    c.fill(disc(cx, cy, r), rim)
    c.fill(disc(cx, cy, r - 1.25), vgrad_in(LENS_GLASS, int(cy - r), int(cy + r)))
    # a glint on the glass, upper left
    c.fill(disc(cx - r * 0.32, cy - r * 0.32, r * 0.26), (255, 255, 255), opacity=0.9)


def draw_book(c, ox, oy, s, letter=True):
    """The program's emblem, designed on a 32 x 32 grid, drawn at (ox, oy) scaled by s: a blue
    dictionary with a white Z on its cover, its pages showing, and a magnifier over its corner."""
    def P(x, y):
        return (ox + x * s, oy + y * s)

    def R(x0, y0, x1, y1, r):
        a, b = P(x0, y0)
        e, f = P(x1, y1)
        return rounded(a, b, e, f, r * s)

    # page block behind the cover: shows at the right and at the bottom
    c.fill(R(6, 4, 27.5, 29.5, 1.5), BOOK_EDGE)
    c.fill(R(7, 5, 26.5, 28.5, 1.0), PAGES)
    for i in range(3):   # page edges
        yy = 26.2 + i * 0.9
        a, b = P(8, yy)
        e, f = P(26, yy + 0.45)
        c.fill(box(a, b, e, f), PAGE_LINES, opacity=0.8)
    # cover
    c.fill(R(3, 2, 24.5, 26.5, 2.0), BOOK_EDGE)
    y0, y1 = int(oy + 2 * s), int(oy + 26.5 * s)
    c.fill(R(4, 3, 23.5, 25.5, 1.4), vgrad_in(BOOK_COVER, y0, y1))
    c.fill(R(4, 3, 8, 25.5, 1.4), BOOK_SPINE)
    a, b = P(8, 3)
    e, f = P(8.8, 25.5)
    c.fill(box(a, b, e, f), (120, 160, 225), opacity=0.8)
    if letter:
        # a bold Z: top bar, diagonal, bottom bar
        z = [(10, 5.5), (19.5, 5.5), (19.5, 8.2), (13.6, 13.4), (19.5, 13.4), (19.5, 16), (9.8, 16),
             (9.8, 13.4), (15.7, 8.2), (10, 8.2)]
        c.fill(polygon([P(x, y) for x, y in z]), BOOK_LETTER)
    # magnifier over the lower right corner
    mx, my = P(22, 21.5)
    d = 1 / math.sqrt(2)
    r = 6.2 * s
    hx0, hy0 = mx + r * d, my + r * d
    hx1, hy1 = P(30.2, 29.7)
    c.fill(capsule(hx0 - 0.5 * s, hy0 - 0.5 * s, hx1, hy1, 4.2 * s), HANDLE_DARK)
    c.fill(capsule(hx0 + 0.4 * s, hy0 + 0.4 * s, hx1 - 0.9 * s, hy1 - 0.9 * s, 1.8 * s), HANDLE_LIGHT)
    c.fill(disc(mx, my, r + 0.9 * s), BOOK_EDGE)
    c.fill(disc(mx, my, r), RIM)
    c.fill(disc(mx, my, r - 1.4 * s), vgrad_in(GLASS, int(my - r), int(my + r)))
    c.fill(disc(mx - r * 0.33, my - r * 0.33, r * 0.27), (255, 255, 255))


# The 16 x 16 form of the program's emblem, for the title bar, drawn pixel by pixel: the 32 x 32
# design scaled down lands on half pixels and blurs. Same book, Z and magnifier as the icon.
SMALL_EMBLEM = [
    "kkkkkkkkkkkk....",
    "kssBBBBBBBBkk...",
    "kssBWWWWWWBkpk..",
    "kssBBBBBWWBkpk..",
    "kssbbbbWWbbkpk..",
    "kssbbbWWbbbkpk..",
    "kssbbWWbbbbkpk..",
    "kssbWWWWWWbkpk..",
    "kssdddddddkkkk..",
    "kssddddddkWGGk..",
    "kssdddddkWGGggk.",
    "kssdddddkGggggk.",
    "kkkkkkkkkgggggk.",
    ".kpppppppkgggkh.",
    ".kkkkkkkkkkkkhHh",
    "..............hh",
]
SMALL_EMBLEM_COLOURS = {
    "k": BOOK_EDGE, "s": BOOK_SPINE, "B": rgb("#4A7FD6"), "b": rgb("#2C5BB0"), "d": rgb("#1B3E8A"),
    "W": rgb("#FFFFFF"), "p": PAGES, "G": rgb("#EAF6FF"), "g": rgb("#A9D6F4"), "h": HANDLE_DARK,
    "H": HANDLE_LIGHT,
}


def draw_small_emblem(c, x0, y0):
    if c.pct != 100:
        # scaled, the pixels would be uneven blocks; the 32 x 32 design has pixels to spare
        draw_book(c, x0, y0, 0.5)
        return
    for y, row in enumerate(SMALL_EMBLEM):
        for x, ch in enumerate(row):
            if ch != ".":
                c.put(x0 + x, y0 + y, SMALL_EMBLEM_COLOURS[ch])


def draw_emblem(c, x0, y0, size):
    """The publisher's emblem: an amber tile with a white T whose bar is an open book."""
    s = size / 20.0

    def P(x, y):
        return (x0 + x * s, y0 + y * s)
    c.fill(rounded(x0, y0, x0 + size, y0 + size, 3.5 * s), EMBLEM_EDGE)
    c.fill(rounded(x0 + 1, y0 + 1, x0 + size - 1, y0 + size - 1, 2.8 * s),
           vgrad_in(EMBLEM_FILL, y0 + 1, y0 + size - 1))
    # a soft gloss on the upper half of the tile
    c.fill(rounded(x0 + 2, y0 + 1.5, x0 + size - 2, y0 + size * 0.48, 2.2 * s), (255, 255, 255),
           opacity=0.25)
    # open book pages: two slightly drooping leaves meeting at the spine
    left = [P(3.2, 5.2), P(9.4, 6.2), P(9.4, 9.0), P(3.2, 8.0)]
    right = [P(10.6, 6.2), P(16.8, 5.2), P(16.8, 8.0), P(10.6, 9.0)]
    stem = [P(8.4, 9.6), P(11.6, 9.6), P(11.6, 17.0), P(8.4, 17.0)]
    for pts in (left, right, stem):
        c.fill(polygon([(x + 0.6 * s, y + 0.6 * s) for x, y in pts]), EMBLEM_EDGE, opacity=0.45)
        c.fill(polygon(pts), (255, 255, 255))


# ----------------------------------------------------------------------------------------------
# Assets. Each function returns a Canvas of the exact size of its file.
# ----------------------------------------------------------------------------------------------

FRAME_W, FRAME_H = 412, 336
CUT = 5                                       # the window region cuts each corner by 5 px
MINIMIZE_AT = (378, 8)                        # caption glyphs, 11 x 11 each
CLOSE_AT = (393, 8)
CAPTION_GLYPH = 11
MENU_TITLES = [("Dosya", (4, 25, 61, 44)), ("Sözlük", (64, 25, 119, 44)), ("Yardım", (122, 25, 176, 44))]
LINK_TAB = (234, 27, 400, 43)
CONTENT = (7, 46, 406, 277)
BANNER = (8, 284, 307, 332)
LOGO = (311, 284, 405, 332)


def draw_caption_button(c, x0, y0, kind, hot):
    """A caption glyph, 11 x 11: a small rounded glass button with a minus or a cross."""
    n = CAPTION_GLYPH
    if not hot:
        edge, fill, glyph = CAP_EDGE, CAP_FILL, CAP_GLYPH
    elif kind == "close":
        edge, fill, glyph = CAP_CLOSE_HOT_EDGE, CAP_CLOSE_HOT_FILL, CAP_HOT_GLYPH
    else:
        edge, fill, glyph = CAP_HOT_EDGE, CAP_HOT_FILL, CAP_HOT_GLYPH
    c.fill(rounded(x0, y0, x0 + n, y0 + n, 2.6), edge)
    c.fill(rounded(x0 + 1, y0 + 1, x0 + n - 1, y0 + n - 1, 1.8), vgrad_in(fill, y0 + 1, y0 + n - 1))
    # gloss line along the top inside
    c.hline(y0 + 1, x0 + 2, x0 + n - 3, (255, 255, 255), 0.45)
    if kind == "minimize":
        c.rect(x0 + 3, y0 + 7, x0 + 8, y0 + 9, glyph)
    elif c.pct != 100:
        # scaled, the pixel cross would be uneven blocks; there are pixels enough for strokes
        for ax, ay, bx, by in ((3.8, 3.8, 7.2, 7.2), (7.2, 3.8, 3.8, 7.2)):
            c.fill(capsule(x0 + ax, y0 + ay, x0 + bx, y0 + by, 1.6), glyph)
    else:
        # a bold 5 x 5 cross, pixel by pixel: antialiased diagonals blur at this size
        for dy, row in enumerate(("XX.XX", ".XXX.", "..X..", ".XXX.", "XX.XX")):
            for dx, ch in enumerate(row):
                if ch == "X":
                    c.put(x0 + 3 + dx, y0 + 3 + dy, glyph)


def draw_window_edge(c):
    """The 1 px outline along the cut-corner polygon of the window region, with a bevel line
    inside it. Pixels outside the polygon get the outline colour, so that whichever way the
    region rounds its diagonal edges, the visible edge is dark. Works on pixels: the outline and
    the bevel are each one unit's pixels thick, the cut is the scaled cut."""
    w, h = c.pw, c.ph
    outline, bevel = c.at(1), c.at(2)
    cut, cut_bevel = c.at(CUT + 1), c.at(CUT + 2)       # diagonal distances below which
    for y in range(h):
        # away from the top and bottom only the side bands can change
        near = min(y, h - 1 - y) < cut_bevel
        xs = range(w) if near else itertools.chain(range(cut_bevel), range(w - cut_bevel, w))
        for x in xs:
            # distance in steps from each corner along the diagonal
            d = min(x + y, (w - 1 - x) + y, x + (h - 1 - y), (w - 1 - x) + (h - 1 - y))
            edge = min(x, y, w - 1 - x, h - 1 - y)
            if d < cut or edge < outline:
                c.rect_px(x, y, x + 1, y + 1, OUTLINE)
            elif d < cut_bevel or edge < bevel:
                # light on the top and left, shadow on the bottom and right
                lit = ((y < bevel or x < bevel or x + y < cut_bevel)
                       and not (h - 1 - y < bevel or w - 1 - x < bevel))
                c.rect_px(x, y, x + 1, y + 1, EDGE_LIGHT if lit else EDGE_SHADOW)


def draw_title_bar(c):
    w = c.w
    c.vgradient(0, 0, w, 12, TITLE_GLOSS)
    c.vgradient(0, 12, w, 22, TITLE_DEEP)
    c.hline(22, 0, w - 1, TITLE_SEAM)
    # a faint sheen along the top, fading out to the right
    for x in range(w):
        c.blend(x, 2, (255, 255, 255), 0.18 * (1 - x / w))
    # emblem, then the title and what the program is
    draw_small_emblem(c, 7, 4)
    title = text("Zelvani 2006", SANS_BOLD, 12)
    draw_text_shadowed(c, title, 28, 16, TITLE_TEXT, TEXT_SHADOW)
    sub = text("İngilizce ⇄ Türkçe Teknik Sözlük", SANS, 10)
    draw_text(c, sub, 28 + title.w + 10, 16, TITLE_SUBTEXT)
    draw_caption_button(c, *MINIMIZE_AT, "minimize", False)
    draw_caption_button(c, *CLOSE_AT, "close", False)


def draw_menu_strip(c):
    x0, x1 = 2, c.w - 2
    c.vgradient(x0, 23, x1, 45, CHROME)
    c.hline(23, x0, x1 - 1, CHROME_TOP)
    c.hline(45, x0, x1 - 1, CHROME_BOTTOM)
    for label, (l, t, r, b) in MENU_TITLES:
        ink = text(label, SANS_BOLD, 11)
        draw_text(c, ink, centred(ink, l, r), 38, MENU_TEXT)
    for x in (62, 120):                      # separators between the titles
        c.vline(x, 28, 41, MENU_SEP_DARK)
        c.vline(x + 1, 28, 41, MENU_SEP_LIGHT)
    draw_link_tab(c)


def draw_link_tab(c):
    l, t, r, b = LINK_TAB
    # a folder tab: rounded top corners, square bottom, standing on the strip
    outer = rounded(l, t, r, b + 6, 5) & box(l, t, r, b)
    inner = rounded(l + 1, t + 1, r - 1, b + 6, 4) & box(l + 1, t + 1, r - 1, b)
    c.fill(outer, TAB_EDGE)
    c.fill(inner, vgrad_in(TAB_FILL, t + 1, b))
    c.hline(t + 1, l + 4, r - 5, (255, 255, 255), 0.35)
    words = text("Tarvos Teknik Kitaplar", SANS_BOLD, 10)
    arrow = text("»", SANS_BOLD, 13)
    total = words.w + 4 + arrow.w
    x = l + half(r - l - total)
    draw_text_shadowed(c, words, x, b - 5, TAB_TEXT, TEXT_SHADOW, 0.6)
    draw_text_shadowed(c, arrow, x + words.w + 4, b - 5, ACCENT, TEXT_SHADOW, 0.6)


def draw_body(c):
    """Side margins and the bottom panel: the steel body of the window."""
    w, h = c.w, c.h
    c.vgradient(0, 46, w, 278, BODY)
    c.vgradient(0, 278, w, h, BODY_BOTTOM)
    l, t, r, b = CONTENT
    c.rect(l, t, r, b, FACE)
    # the content sits sunken in the body: dark on the left, light on the right and bottom
    c.vline(l - 1, t, b, SUNKEN_DARK)
    c.vline(r, t, b, RAISED_LIGHT)
    c.hline(b, l - 1, r, RAISED_LIGHT)


def draw_banner_placeholder(c):
    l, t, r, b = BANNER
    # a two-line sunken bevel outside the banner rectangle, which the banner covers at run time
    c.hline(t - 2, l - 2, r, SUNKEN_OUTER)
    c.vline(l - 2, t - 2, b, SUNKEN_OUTER)
    c.hline(t - 1, l - 1, r, SUNKEN_DARK)
    c.vline(l - 1, t - 1, b, SUNKEN_DARK)
    c.hline(b, l - 1, r, RAISED_LIGHT)
    c.vline(r, t - 1, b, RAISED_LIGHT)
    c.hline(b + 1, l - 2, r + 1, RAISED_OUTER)
    c.vline(r + 1, t - 2, b + 1, RAISED_OUTER)
    c.vgradient(l, t, r, b, BANNER_FILL)
    emblem = 22
    name = text("Tarvos Yayıncılık", SANS_BOLD, 12)
    line = text("Teknik kitaplar, sözlükler ve eğitim setleri", SANS, 9)
    block = emblem + 8 + max(name.w, line.w)
    x = l + half(r - l - block)
    draw_emblem(c, x, t + 13, emblem)
    draw_text(c, name, x + emblem + 8, t + 23, BANNER_TEXT)
    draw_text(c, line, x + emblem + 8, t + 36, BANNER_SUBTEXT)


def draw_logo(c):
    l, t, r, b = LOGO
    c.fill(rounded(l, t, r, b, 4), OUTLINE)
    c.fill(rounded(l + 1, t + 1, r - 1, b - 1, 3), RAISED_LIGHT)
    c.fill(rounded(l + 1, t + 2, r - 1, b - 1, 3), vgrad_in(LOGO_PANEL, t + 2, b - 1))
    emblem = 24
    draw_emblem(c, l + 5, t + 12, emblem)
    name = text("Tarvos", SANS_BOLD, 15)
    sub = text("YAYINCILIK", SANS_BOLD, 7, spacing=0.8)
    tx = l + 5 + emblem + 6
    draw_text_shadowed(c, name, tx, t + 26, LOGO_TEXT, TEXT_SHADOW, 0.7)
    draw_text(c, sub, tx + half(name.w - sub.w), t + 36, LOGO_SUBTEXT)


def frame():
    """frame.bmp, 412 x 336: the whole surface of the main window."""
    c = Canvas(FRAME_W, FRAME_H, OUTLINE)
    draw_body(c)
    draw_title_bar(c)
    draw_menu_strip(c)
    draw_banner_placeholder(c)
    draw_logo(c)
    draw_window_edge(c)
    return c


def caption_hot(base, at, kind):
    """butminimizehl.bmp / butclosehl.bmp, 11 x 11: the lit glyph over the very pixels of the
    frame, so that its rounded corners blend into the title bar as the normal glyph does."""
    c = base.copy()
    draw_caption_button(c, at[0], at[1], kind, True)
    return c.crop(at[0], at[1], at[0] + CAPTION_GLYPH, at[1] + CAPTION_GLYPH)


def inactive(c):
    """The grey form of a face: every pixel keeps its lightness difference from the button face,
    reduced, in the face's own hue; so the background stays exactly the face colour."""
    fl = 0.299 * FACE[0] + 0.587 * FACE[1] + 0.114 * FACE[2]
    out = c.copy()
    out.px = [tuple(FACE[j] + ((0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) - fl) * 0.62
                    for j in range(3)) for p in c.px]
    return out


# The three button faces share one small magnifier and one type: DejaVu Sans Bold 10 px, whose
# İngilizce just fits 65 px beside the lens with room to breathe.
FACE_LENS_R, FACE_HANDLE = 4.4, 4.0
FACE_LENS_W = 12                          # the magnifier's width in pixels, handle included
FACE_FONT = (SANS_BOLD, 10)


def magnifier_and_word(w, h, word, colour, baseline):
    """A button face: the magnifier at the left, the word centred in the rest."""
    c = Canvas(w, h, FACE)
    top = (h - 13) // 2                   # the magnifier is about 13 px tall
    draw_magnifier(c, FACE_LENS_R + 0.6, top + FACE_LENS_R + 0.6, FACE_LENS_R, FACE_HANDLE)
    ink = text(word, *FACE_FONT)
    x = centred(ink, FACE_LENS_W, w)
    draw_text(c, ink, x, baseline, colour)
    return c


def en2tr():
    """en2tr.bmp, 65 x 16: English to Turkish; the word is İngilizce, in navy."""
    return magnifier_and_word(65, 16, "İngilizce", EN_TEXT, 12)


def tr2en():
    """tr2en.bmp, 63 x 16: Turkish to English; the word is Türkçe, in Turkish red."""
    return magnifier_and_word(63, 16, "Türkçe", TR_TEXT, 12)


def search():
    """search.bmp, 49 x 17: the scan button's face, a magnifier and Tara (scan)."""
    return magnifier_and_word(49, 17, "Tara", SCAN_TEXT, 12)


def paste():
    """paste.bmp, 13 x 16: a clipboard with a sheet of paper."""
    c = Canvas(13, 16, FACE)
    c.fill(rounded(0, 2, 13, 16, 1.6), rgb("#5A3812"))                 # board
    c.fill(rounded(1, 3, 12, 15, 1.0), vgrad_in([(0, rgb("#C98D48")), (1, rgb("#94601F"))], 3, 15))
    c.rect(3, 5, 11, 15, rgb("#8C8C8C"))                               # paper shadow
    c.rect(2, 4, 10, 14, rgb("#FFFFFF"))                               # paper
    for y in (7, 9, 11):
        c.hline(y, 3, 8, rgb("#8FA3BF"))
    c.hline(12, 3, 6, rgb("#8FA3BF"))
    c.fill(rounded(3.5, 0, 9.5, 4.5, 1.2), rgb("#3A3F48"))             # clip
    c.fill(rounded(4.5, 1, 8.5, 3.5, 0.6), vgrad_in([(0, rgb("#F2F4F7")), (1, rgb("#9EA6B2"))], 1, 4))
    c.rect(5, 0, 8, 1, rgb("#3A3F48"))
    return c


# a 3 x 5 pixel font for the 1:1 of the zoom button, drawn by hand for crispness
DIGIT_ONE = [".X", "XX", ".X", ".X", ".X"]
COLON = ["", "X", "", "X", ""]


def zoom11():
    """zoom11.bmp, 17 x 16: zoom 1:1, a magnifier with 1:1 on its glass."""
    c = Canvas(17, 16, FACE)
    draw_magnifier(c, 7.0, 7.0, 6.7, 6.2)
    ink = rgb("#13305F")
    if c.pct != 100:
        draw_one_to_one(c, ink)
        return c
    # 1:1 = 2 + 1 + 1 + 1 + 2 = 7 px wide, 5 px tall, centred on the glass
    x0, y0 = 4, 5
    for dy in range(5):
        for dx, ch in enumerate(DIGIT_ONE[dy]):
            if ch == "X":
                c.put(x0 + dx, y0 + dy, ink)
                c.put(x0 + 5 + dx, y0 + dy, ink)
        if COLON[dy] == "X":
            c.put(x0 + 3, y0 + dy, ink)
    return c


def draw_one_to_one(c, ink):
    """The 1:1 of the zoom button drawn at a scale, in pixels: every stroke of one width, which
    the 100 % pixels scaled would not give, centred where the 100 % one is (units 4 to 11, 5 to
    10)."""
    t, h = c.at(1), c.at(5)                        # stroke, height
    gap = max(1, (c.at(7) - 5 * t) // 2)           # between the 1s and the colon
    w = 5 * t + 2 * gap
    x0, y0 = int(7.5 * c.k - w / 2.0 + 0.5), int(7.5 * c.k - h / 2.0 + 0.5)
    for left in (x0, x0 + 3 * t + 2 * gap):        # a 1: its flag and its stem
        c.rect_px(left, y0 + t, left + t, y0 + 2 * t, ink)
        c.rect_px(left + t, y0, left + 2 * t, y0 + h, ink)
    dot, colon = h // 5, x0 + 2 * t + gap
    for top in (y0 + dot, y0 + h - dot - t):
        c.rect_px(colon, top, colon + t, top + t, ink)


def zoomall():
    """zoomall.bmp, 17 x 16: zoom to fit, a small picture with four arrows pointing out to the
    corners. Pixel art: at this size crisp pixels read better than antialiased diagonals."""
    c = Canvas(17, 16, FACE)
    frame_c = rgb("#34445E")
    # the picture: sky, a meadow and a sun, 7 x 6 in the middle
    c.rect(5, 5, 12, 11, frame_c)
    c.rect(6, 6, 11, 10, rgb("#A8D4F4"))
    c.rect(6, 8, 11, 10, rgb("#5E9F3E"))
    c.put(9, 7, rgb("#F2B51D"))
    arrow = rgb("#1D4E9E")
    if c.pct != 100:
        # scaled, the pixel arrows would be uneven blocks: the same arrows as shapes
        for sx, sy, ex, ey in ((1, 1, 0, 0), (-1, 1, 17, 0), (1, -1, 0, 16), (-1, -1, 17, 16)):
            c.fill(polygon([(ex, ey), (ex + sx * 4.3, ey), (ex, ey + sy * 4.3)]), arrow)
            c.fill(capsule(ex + sx * 2.5, ey + sy * 2.5, ex + sx * 4.4, ey + sy * 4.4, 1.5), arrow)
        return c
    for sx, sy, ox, oy in ((1, 1, 0, 0), (-1, 1, 16, 0), (1, -1, 0, 15), (-1, -1, 16, 15)):
        for dy in range(4):                  # a solid head in the corner ...
            for dx in range(4 - dy):
                c.put(ox + sx * dx, oy + sy * dy, arrow)
        for i in (2, 3, 4):                  # ... and its shaft towards the picture
            c.put(ox + sx * i, oy + sy * i, arrow)
    return c


def icon():
    """lugatix.ico: 32 x 32 with transparency (the AND mask), reduced to 16 colours on writing."""
    c = Canvas(32, 32, (0, 0, 0), transparent=True)
    draw_book(c, 0, 0, 1.0)
    return c


# Cursors: 32 x 32, one character a pixel. X black, o white, . transparent.

def _rows(spans):
    """Cursor rows for the palm: each (left, right) is a row with black at left and right and
    white between them."""
    return ["." * l + "X" + "o" * (r - l - 1) + "X" + "." * (31 - r) for l, r in spans]


HAND = [  # hot spot (11, 6): the top of the fingertip
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........XXX...................",
    ".........XoooX..................",
    ".........XoooX..................",
    ".........XoooX..................",
    ".........XoooX..................",
    ".........XoooXXXX...............",
    ".........XoooXoooXXXX...........",
    ".........XoooXoooXoooX..........",
    ".........XoooXoooXoooXXX........",
    ".........XoooXoooXoooXooX.......",
    "....XX...XoooooooXoooXooX.......",
    "...XooX..XoooooooooooXooX.......",
    "...XoooX.XooooooooooooooX.......",
    "...XooooXXooooooooooooooX.......",
] + _rows([(4, 24), (4, 24), (5, 24), (5, 24), (6, 23), (6, 23), (7, 23), (7, 23)]) + [
    "........XXXXXXXXXXXXXXX.........",
    "................................",
    "................................",
    "................................",
]

GRAB = [  # hot spot (16, 14): the middle of the palm
    "................................",
    "................................",
    "..............XXX...............",
    ".............XoooXXXX...........",
    "..........XXXXoooXoooX..........",
    ".........XoooXoooXoooX..........",
    ".........XoooXoooXoooXXX........",
    ".........XoooXoooXoooXooX.......",
    "..XX.....XoooXoooXoooXooX.......",
    ".XooX....XoooXoooXoooXooX.......",
    ".XoooX...XoooXoooXoooXooX.......",
    "..XoooX..XoooXoooXoooXooX.......",
    "..XooooX.XoooXoooXoooXooX.......",
    "...XooooXXoooooooooooooooX......",
] + _rows([(4, 25), (4, 25), (5, 25), (5, 25), (6, 25), (6, 24), (7, 24), (7, 24), (8, 23),
           (8, 23), (9, 22), (9, 22)]) + [
    ".........XXXXXXXXXXXXXX.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

CURSORS = {"hand.cur": (HAND, (11, 6)), "grab.cur": (GRAB, (16, 14))}


# ----------------------------------------------------------------------------------------------
# Writers: 8 bpp BMP, 16-colour ICO, monochrome CUR, and PNG for the previews.
# ----------------------------------------------------------------------------------------------

def quantize(pixels, w, h, colours):
    """Reduces a list of (r, g, b) ints to at most `colours` colours with ImageMagick, without
    dithering (dither noise would spoil small text and flat faces). Returns the new pixel list."""
    if len(set(pixels)) <= colours:
        return pixels
    ppm = b"P6\n%d %d\n255\n" % (w, h) + bytes(v for p in pixels for v in p)
    out = subprocess.run([CONVERT, "ppm:-", "+dither", "-colors", str(colours), "-depth", "8", "rgb:-"],
                         input=ppm, stdout=subprocess.PIPE, check=True).stdout
    if len(out) != w * h * 3:
        sys.exit("make_art: ImageMagick's colour reduction gave %d bytes, not %d" % (len(out), w * h * 3))
    return [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]


def write_bmp8(path, c):
    """A Windows BMP: BITMAPFILEHEADER + BITMAPINFOHEADER, 8 bpp, 256-entry palette, bottom-up,
    uncompressed. Returns the pixels as stored (after colour reduction)."""
    w, h = c.pw, c.ph
    pixels = quantize(c.ints(), w, h, 256)
    palette = sorted(set(pixels))
    index = {p: i for i, p in enumerate(palette)}
    stride = (w + 3) & ~3
    rows = []
    for y in range(h - 1, -1, -1):                      # bottom-up
        row = bytes(index[p] for p in pixels[y * w:(y + 1) * w])
        rows.append(row + b"\0" * (stride - w))
    bits = b"".join(rows)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + b"\0" * 4 * (256 - len(palette))
    offset = 14 + 40 + len(pal)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(bits), 2835, 2835, 256, 0)
    head = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(head + info + pal + bits)
    return pixels


def write_ico16(path, c):
    """An .ico with one 32 x 32 image, 4 bpp (16 colours) with an AND mask. Palette entry 0 is
    black: transparent pixels are black in the colour bits and set in the mask, as Windows wants.
    Returns (pixels, opaque) as stored."""
    w, h = c.pw, c.ph
    opaque = [a >= 0.5 for a in c.alpha]
    palette = ICON_PALETTE

    def nearest(p):          # weighted RGB distance, green counting most, as the eye does
        return min(range(1, 16), key=lambda i: 2 * (p[0] - palette[i][0]) ** 2
                   + 4 * (p[1] - palette[i][1]) ** 2 + 3 * (p[2] - palette[i][2]) ** 2)
    cache = {}
    indices = [cache.setdefault(p, nearest(p)) if o else 0 for p, o in zip(c.ints(), opaque)]
    pixels = [palette[i] for i in indices]
    xor, mask = b"", b""
    for y in range(h - 1, -1, -1):
        row = indices[y * w:(y + 1) * w]
        xor += bytes((row[x] << 4) | row[x + 1] for x in range(0, w, 2))
        m = 0
        for x in range(w):
            m = (m << 1) | (0 if opaque[y * w + x] else 1)
        mask += m.to_bytes(4, "big")
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + pal + xor + mask
    head = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(image), 22)
    with open(path, "wb") as f:
        f.write(head + image)
    return pixels, opaque


def write_cur(path, rows, hotspot):
    """A .cur with one 32 x 32 monochrome image: XOR bits (1 = white) and AND bits (1 = see
    through). X black: AND 0, XOR 0; o white: AND 0, XOR 1; . transparent: AND 1, XOR 0."""
    assert len(rows) == 32 and all(len(r) == 32 for r in rows)
    xor, mask = b"", b""
    for row in reversed(rows):                          # bottom-up
        xv = mv = 0
        for ch in row:
            xv = (xv << 1) | (ch == "o")
            mv = (mv << 1) | (ch == ".")
        xor += xv.to_bytes(4, "big")
        mask += mv.to_bytes(4, "big")
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    image = info + bytes((0, 0, 0, 0, 255, 255, 255, 0)) + xor + mask
    head = struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", 32, 32, 2, 0, hotspot[0], hotspot[1],
                                                      len(image), 22)
    with open(path, "wb") as f:
        f.write(head + image)


def write_png(path, c):
    """An RGB PNG of a canvas (no timestamps, so the previews are reproducible too)."""
    # value by value rather than through ints(): a contact sheet has millions of pixels
    flat = bytes(itertools.chain.from_iterable(c.px)) if c.integral else bytes(
        int(v + 0.5) for p in c.px for v in p)
    stride = 3 * c.pw
    raw = b"".join(b"\0" + flat[y * stride:(y + 1) * stride] for y in range(c.ph))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", c.pw, c.ph, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def canvas_of(pixels, w, h):
    c = Canvas(w, h)
    c.px = [tuple(p) for p in pixels]
    c.integral = True
    return c


# ----------------------------------------------------------------------------------------------
# Previews: each asset as PNG at 1x and 4x, and one contact sheet.
# ----------------------------------------------------------------------------------------------

SHEET_BG = rgb("#ECECEC")
DESKTOP = rgb("#3A6EA5")


def frame_shaped(c, bg, cut=CUT):
    """The frame as the window region shows it: the cut corners (cut pixels) replaced by bg."""
    out = c.copy()
    w, h = c.w, c.h
    for y in itertools.chain(range(cut), range(h - cut, h)):       # only the corners are cut
        for x in itertools.chain(range(cut), range(w - cut, w)):
            if min(x + y, (w - 1 - x) + y, x + (h - 1 - y), (w - 1 - x) + (h - 1 - y)) < cut:
                out.put(x, y, bg)
    return out


def bevel_button(c, x, y, w, h, face=None, pushed=False):
    """A classic 3D push button (for the mock-up only)."""
    c.rect(x, y, x + w, y + h, FACE)
    light, dark, darker = rgb("#FFFFFF"), rgb("#808080"), rgb("#404040")
    if pushed:
        light, darker = darker, light
    c.hline(y, x, x + w - 1, light)
    c.vline(x, y, y + h - 1, light)
    c.hline(y + h - 1, x, x + w - 1, darker)
    c.vline(x + w - 1, y, y + h - 1, darker)
    c.hline(y + h - 2, x + 1, x + w - 2, dark)
    c.vline(x + w - 2, y + 1, y + h - 2, dark)
    if face is not None:
        o = 1 if pushed else 0
        c.paste(face, x + (w - face.w) // 2 + o, y + (h - face.h) // 2 + o)


def mockup(frame_c, faces, hot):
    """The frame with the controls roughly where they go and the close glyph lit: to judge the
    faces on real buttons and the hover glyph in place."""
    m = frame_shaped(frame_c, SHEET_BG)
    bevel_button(m, 12, 52, 70, 22, faces["en2tr.bmp"], pushed=True)
    bevel_button(m, 86, 52, 72, 22, faces["tr2en_off.bmp"])
    # an edit box, the paste and scan buttons
    m.rect(12, 80, 300, 101, rgb("#FFFFFF"))
    m.hline(80, 12, 299, rgb("#808080"))
    m.vline(12, 80, 100, rgb("#808080"))
    draw_text(m, text("transistor", SANS, 11), 16, 94, (0, 0, 0))
    bevel_button(m, 304, 80, 22, 22, faces["paste.bmp"])
    bevel_button(m, 330, 80, 53, 22, faces["search.bmp"])
    m.rect(12, 107, 150, 270, rgb("#FFFFFF"))
    for i, word in enumerate(["transducer", "transfer", "transformer", "transistor", "transit"]):
        if word == "transistor":
            m.rect(13, 109 + i * 15, 149, 109 + i * 15 + 15, rgb("#0A246A"))
        draw_text(m, text(word, SANS, 11), 16, 120 + i * 15, (255, 255, 255) if word == "transistor" else (0, 0, 0))
    m.rect(156, 107, 400, 270, rgb("#FFFFFF"))
    draw_text(m, text("transistor", SANS_BOLD, 12), 162, 124, rgb("#15377A"))
    draw_text(m, text("transistör; yarı iletken anahtarlama öğesi", SANS, 11), 162, 142, (0, 0, 0))
    bevel_button(m, 362, 248, 17, 16, faces["zoom11.bmp"])
    bevel_button(m, 381, 248, 17, 16, faces["zoomall.bmp"])
    m.paste(hot, CLOSE_AT[0], CLOSE_AT[1])
    return m


def cursor_canvas(rows, bg):
    c = Canvas(32, 32, bg)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                c.put(x, y, (0, 0, 0) if ch == "X" else (255, 255, 255))
    return c


def icon_canvas(pixels, opaque, bg):
    c = Canvas(32, 32, bg)
    for i, (p, o) in enumerate(zip(pixels, opaque)):
        if o:
            c.px[i] = tuple(map(float, p))
    return c


def shrink_half(c):
    """2 x 2 box filter: how the 32 x 32 icon reads at 16 x 16."""
    out = Canvas(c.w // 2, c.h // 2)
    for y in range(out.h):
        for x in range(out.w):
            ps = [c.get(2 * x + i, 2 * y + j) for i in (0, 1) for j in (0, 1)]
            out.put(x, y, tuple(sum(p[k] for p in ps) / 4 for k in range(3)))
    return out


def shrink_nearest(c):
    out = Canvas(c.w // 2, c.h // 2)
    for y in range(out.h):
        for x in range(out.w):
            out.put(x, y, c.get(2 * x, 2 * y))
    return out


class Sheet:
    """Lays out labelled pictures in rows."""

    def __init__(self, w, h):
        self.c = Canvas(w, h, SHEET_BG)
        self.x, self.y, self.row_h = 12, 12, 0

    def newline(self, gap=14):
        self.x, self.y, self.row_h = 12, self.y + self.row_h + gap, 0

    def add(self, label, pic, gap=16):
        ink = text(label, SANS, 10) if label else None
        if self.x > 12 and self.x + max(pic.w, ink.w if ink else 0) > self.c.w - 12:
            self.newline()
        if ink:
            draw_text(self.c, ink, self.x, self.y + 10, rgb("#333333"))
        self.c.paste(pic, self.x, self.y + 16)
        self.x += max(pic.w, ink.w if ink else 0) + gap
        self.row_h = max(self.row_h, pic.h + 16)

    def title(self, s):
        ink = text(s, SANS_BOLD, 12)
        draw_text(self.c, ink, self.x, self.y + 12, rgb("#1B2C4C"))
        self.y += 20


def outlined(c, colour=rgb("#9A9A9A")):
    """A 1 px border around a small picture on the sheet, so its extent is visible."""
    out = Canvas(c.w + 2, c.h + 2, colour)
    out.paste(c, 1, 1)
    return out


def mark_hotspot(c, k, hx, hy):
    """Outlines the hot spot pixel of an enlarged cursor in red."""
    red = rgb("#E0201B")
    for i in range(k):
        c.put(hx * k + i, hy * k, red)
        c.put(hx * k + i, hy * k + k - 1, red)
        c.put(hx * k, hy * k + i, red)
        c.put(hx * k + k - 1, hy * k + i, red)
    return c


def scaled_sheet(stored):
    """The contact sheet of the scaled skin: the frame at 150 % and 200 % in both schemes, the
    ends of the title bar at every scale enlarged, normal and with the caption glyphs lit (their
    files laid where the program lays them), and every other part at every scale. stored:
    {file: (width, height, RGB bytes)}."""
    def load(name):
        w, h, rgb_bytes = stored[name]
        return canvas_of(zip(rgb_bytes[0::3], rgb_bytes[1::3], rgb_bytes[2::3]), w, h)

    sheet = Sheet(12 + scaled_length(FRAME_W, 150) + 16 + scaled_length(FRAME_W, 200) + 12, 3400)
    sheet.title("Zelvani 2006: the skin at the larger scales, as stored")
    for dark in (False, True):
        for pct in (150, 200):
            name = scaled_name("frame", pct, dark)
            sheet.add(name, frame_shaped(load(name), SHEET_BG, scaled_length(CUT, pct)))
        sheet.newline()
    for pct in SCALES:
        for dark in (False, True):
            c = load(scaled_name("frame", pct, dark))
            bar = scaled_length(23, pct)
            left = c.crop(0, 0, scaled_length(200, pct), bar)
            right = c.crop(scaled_length(370, pct), 0, c.w, bar)
            lit = right.copy()
            for part, (x, y) in (("butminimizehl", MINIMIZE_AT), ("butclosehl", CLOSE_AT)):
                lit.paste(load(scaled_name(part, pct, dark)), scaled_length(x, pct) - scaled_length(370, pct),
                          scaled_length(y, pct))
            label = "title bar at %d percent%s, 2x" % (pct, " (dark)" if dark else "")
            sheet.add(label, left.scaled(2), gap=12)
            sheet.add("", right.scaled(2), gap=8)
            sheet.add("", lit.scaled(2))
            sheet.newline()
    for pct in SCALES:
        for dark in (False, True):
            for part in SCALED_PARTS:
                if part != "frame" and not (dark and part in LIGHT_ONLY):
                    name = scaled_name(part, pct, dark)
                    sheet.add(name[:-4], outlined(load(name)), gap=10)
            sheet.newline()
    sheet.newline(12)
    return sheet.c.crop(0, 0, sheet.c.w, sheet.y)


# ----------------------------------------------------------------------------------------------

DARK_SKIN = ["frame", "butminimizehl", "butclosehl", "en2tr", "tr2en", "en2tr_off", "tr2en_off",
             "search", "paste"]

# The skin drawn again at the scales of the larger DPIs, for both schemes except the zoom buttons,
# as NAME_PCT.bmp and NAME_dark_PCT.bmp. The resource id of a file is
# IDB_SKIN_SCALED + 100 * (index in SCALES + 1) + 20 * (1 if dark) + (index in SCALED_PARTS):
# the program finds a part at a scale by arithmetic, and skin_scaled.rc lists them.
SCALES = (125, 150, 175, 200)
SCALED_PARTS = ["en2tr", "en2tr_off", "tr2en", "tr2en_off", "paste", "search", "frame", "butclosehl",
                "butminimizehl", "zoom11", "zoomall"]
LIGHT_ONLY = ("zoom11", "zoomall")
IDB_SKIN_SCALED = 2000


def skin(dark):
    """The skin's bitmaps at the current PCT and palette, by name without .bmp; the zoom buttons
    only in the light scheme."""
    base = frame()
    parts = {"frame": base,
             "butminimizehl": caption_hot(base, MINIMIZE_AT, "minimize"),
             "butclosehl": caption_hot(base, CLOSE_AT, "close"),
             "en2tr": en2tr(), "tr2en": tr2en(), "search": search(), "paste": paste()}
    if not dark:
        parts["zoom11"], parts["zoomall"] = zoom11(), zoomall()
    parts["en2tr_off"] = inactive(parts["en2tr"])
    parts["tr2en_off"] = inactive(parts["tr2en"])
    return parts


def skin_at(pct, dark):
    """skin() at pct in the scheme; the scale and the palette are put back after, so whatever is
    drawn later is light and at 100 %."""
    global PCT
    saved = {k: globals()[k] for k in DARK_PALETTE}, PCT
    if dark:
        globals().update(DARK_PALETTE)
    PCT = pct
    try:
        return skin(dark)
    finally:
        globals().update(saved[0])
        PCT = saved[1]


def dark_skin():
    """The skin's bitmaps drawn again with DARK_PALETTE, as NAME_dark.bmp."""
    faces = skin_at(100, True)
    return {name + "_dark.bmp": faces[name] for name in DARK_SKIN}


def scaled_name(part, pct, dark):
    return "%s%s_%d.bmp" % (part, "_dark" if dark else "", pct)


def scaled_jobs():
    """(pct, dark) of every scaled skin, the largest first so that two workers end together."""
    return [(pct, dark) for pct in reversed(SCALES) for dark in (False, True)]


def write_scaled_skin(job):
    """Draws and writes one scale of one scheme; returns {file: (width, height, stored pixels as
    RGB bytes)} for the previews, compact: the parent holds all of them."""
    out, pct, dark = job
    stored = {}
    for part, c in skin_at(pct, dark).items():
        name = scaled_name(part, pct, dark)
        pixels = write_bmp8(os.path.join(out, name), c)
        stored[name] = (c.pw, c.ph, bytes(itertools.chain.from_iterable(pixels)))
    return stored


def write_scaled_rc(path):
    """skin_scaled.rc: one BITMAP resource for each scaled file, by the id arithmetic above."""
    lines = ["// Made by res/art/make_art.py: the skin at the larger scales (see IDB_SKIN_SCALED).\n"]
    for s, pct in enumerate(SCALES, 1):
        for d, dark in enumerate((False, True)):
            for p, part in enumerate(SCALED_PARTS):
                if not (dark and part in LIGHT_ONLY):
                    lines.append('%d BITMAP "%s"\n' % (IDB_SKIN_SCALED + 100 * s + 20 * d + p,
                                                      scaled_name(part, pct, dark)))
    with open(path, "w") as f:
        f.write("".join(lines))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_art.py OUTDIR")
    out = sys.argv[1]
    prev = os.path.join(out, "preview")
    zoom = os.path.join(prev, "zoom")
    for d in (out, prev, zoom):
        os.makedirs(d, exist_ok=True)
    for f in (SANS, SANS_BOLD):
        if not os.path.isfile(f):
            sys.exit("make_art: font %s is missing (apt-get install fonts-dejavu-core)" % f)

    # The scaled skin is most of the work: two workers draw it while this process draws the rest.
    workers = multiprocessing.get_context("fork").Pool(max(1, min(2, os.cpu_count() or 1)))
    scaled = workers.map_async(write_scaled_skin, [(out,) + job for job in scaled_jobs()], chunksize=1)
    workers.close()

    bitmaps = {name + ".bmp": c for name, c in skin(False).items()}
    bitmaps.update(dark_skin())

    stored = {}
    for name, c in bitmaps.items():
        pixels = write_bmp8(os.path.join(out, name), c)
        stored[name] = canvas_of(pixels, c.pw, c.ph)     # what the file holds, for the previews
        stem = name[:-4]
        write_png(os.path.join(prev, stem + ".png"), stored[name])
        k = 2 if c.w > 100 else 8
        write_png(os.path.join(zoom, "%s_%dx.png" % (stem, k)), stored[name].scaled(k))

    ico_pixels, ico_opaque = write_ico16(os.path.join(out, "lugatix.ico"), icon())
    ico_views = {bg: icon_canvas(ico_pixels, ico_opaque, bg) for bg in ((255, 255, 255), DESKTOP, (0, 0, 0))}
    write_png(os.path.join(prev, "lugatix.png"), ico_views[DESKTOP])
    write_png(os.path.join(zoom, "lugatix_8x.png"), ico_views[DESKTOP].scaled(8))
    write_png(os.path.join(zoom, "lugatix16_8x.png"), shrink_half(ico_views[DESKTOP]).scaled(8))

    for name, (rows, hot) in CURSORS.items():
        write_cur(os.path.join(out, name), rows, hot)
        stem = name[:-4]
        write_png(os.path.join(prev, stem + ".png"), cursor_canvas(rows, DESKTOP))
        write_png(os.path.join(zoom, stem + "_8x.png"),
                  mark_hotspot(cursor_canvas(rows, rgb("#C8C8C8")).scaled(8), 8, *hot))

    # mock-up and contact sheet
    mock = mockup(stored["frame.bmp"], stored, stored["butclosehl.bmp"])
    write_png(os.path.join(prev, "mockup.png"), mock)
    sheet = Sheet(12 + 412 + 16 + 412 + 12, 1400)
    sheet.title("Zelvani 2006: the art, as stored (bitmaps at 1x, then 4x)")
    sheet.add("frame.bmp 412x336 (corners as the window region cuts them)", frame_shaped(stored["frame.bmp"], SHEET_BG))
    sheet.add("mock-up: controls in place, close glyph lit", mock)
    sheet.newline()
    smalls = ["butminimizehl.bmp", "butclosehl.bmp", "en2tr.bmp", "en2tr_off.bmp", "tr2en.bmp",
              "tr2en_off.bmp", "search.bmp", "paste.bmp", "zoom11.bmp", "zoomall.bmp"]
    for name in smalls:
        sheet.add(name, outlined(stored[name]), gap=12)
    sheet.newline()
    for name in smalls[:6]:
        sheet.add(name + " 4x", stored[name].scaled(4), gap=12)
    sheet.newline()
    for name in smalls[6:]:
        sheet.add(name + " 4x", stored[name].scaled(4), gap=12)
    # the caption glyphs in their place in the title bar, normal and lit, side by side
    hx, hy = MINIMIZE_AT
    area = stored["frame.bmp"].crop(hx - 3, hy - 3, hx + 31, hy + 14)
    lit = area.copy()
    lit.paste(stored["butminimizehl.bmp"], 3, 3)
    lit.paste(stored["butclosehl.bmp"], 3 + CLOSE_AT[0] - hx, 3)
    pair = Canvas(area.w * 2 + 2, area.h, SHEET_BG)
    pair.paste(area, 0, 0)
    pair.paste(lit, area.w + 2, 0)
    sheet.add("caption glyphs 4x: normal | lit", pair.scaled(4), gap=12)
    sheet.newline()
    sheet.add("lugatix.ico on white", ico_views[(255, 255, 255)])
    sheet.add("desktop", ico_views[DESKTOP])
    sheet.add("black", ico_views[(0, 0, 0)])
    sheet.add("16x16 (box)", shrink_half(ico_views[DESKTOP]))
    sheet.add("16x16 (nearest)", shrink_nearest(ico_views[DESKTOP]))
    sheet.add("ico 4x", ico_views[DESKTOP].scaled(4))
    sheet.add("16x16 4x", shrink_half(ico_views[DESKTOP]).scaled(4))
    for name, (rows, hot) in CURSORS.items():
        sheet.add(name, cursor_canvas(rows, (255, 255, 255)))
        sheet.add("%s 4x, hot spot %d,%d" % (name, hot[0], hot[1]),
                  mark_hotspot(cursor_canvas(rows, rgb("#C8C8C8")).scaled(4), 4, *hot))
    sheet.newline(12)
    write_png(os.path.join(prev, "sheet.png"), sheet.c.crop(0, 0, sheet.c.w, sheet.y))

    scaled_stored = {}
    for part in scaled.get():
        scaled_stored.update(part)
    workers.join()
    write_scaled_rc(os.path.join(out, "skin_scaled.rc"))
    write_png(os.path.join(prev, "sheet_scaled.png"), scaled_sheet(scaled_stored))


if __name__ == "__main__":
    main()
