#!/usr/bin/env python3
"""Draws the demo banners of the banner strip (299 x 48 each) into OUTDIR with ImageMagick's
convert, and writes OUTDIR/banner.dat (code page 1254) that lists them.

    python3 res/demo-banners/make_banners.py OUTDIR [FONTDIR] [--update]

With --update it draws the set that a banner server would offer a month later (dated
2006-06-01): a summer campaign, a new handbook and the first banner again, re-listed.

Colours follow the skin (res/art/make_art.py): dark steel blue panels, amber accents, the
publisher's amber tile. Every banner: a tile with a small glyph on the left, a bold title, a
line of detail, and an amber badge on the right. Deterministic: no timestamps, no randomness.
"""
import os
import subprocess
import sys

W, H = 299, 48

# skin colours (see res/art/make_art.py)
OUTLINE = "#0B1526"
EDGE_LIGHT = "#7E9BC6"
EDGE_SHADOW = "#172A49"
PANEL = ("#4A6CA2", "#233B63")          # LOGO_PANEL, a touch deeper at the bottom
PANEL_LIGHT = ("#F1F3F7", "#D3D9E3")    # BANNER_FILL
TEXT = "#FFFFFF"
SUBTEXT = "#BFD0EA"
SHADOW = "#0E1C36"
DARK_TEXT = "#1B2C4C"
DARK_SUBTEXT = "#4E5E7A"
ACCENT = "#FFC658"
EMBLEM = ("#FFD27A", "#DB7A16")
EMBLEM_EDGE = "#6B3A08"
RED = "#B0131D"

LINK_BASE = "http://www.tarvosyayincilik.com.tr/"
DATE = "2006-05-01"
ROOM = 229 - 50 - 6             # title room between the text start and the badge


def esc(s):
    """Text for -annotate: % and \\ are escapes to ImageMagick."""
    return s.replace("\\", "\\\\").replace("%", "%%")


class Banner:
    def __init__(self, fonts, light=False):
        self.fonts = fonts
        self.light = light
        top, bottom = PANEL_LIGHT if light else PANEL
        self.args = ["-size", "%dx%d" % (W, H), "gradient:%s-%s" % (top, bottom)]

    def font(self, bold=False, condensed=False):
        name = "DejaVuSans"
        if condensed:
            name += "Condensed"
        if bold:
            name += "-Bold"
        return os.path.join(self.fonts, name + ".ttf")

    def draw(self, *prims, fill="none", stroke="none", width=1):
        self.args += ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width)]
        for p in prims:
            self.args += ["-draw", p]

    def text(self, x, y, s, size, colour, bold=False, condensed=False, shadow=None, kerning=0):
        self.args += ["-stroke", "none", "-font", self.font(bold, condensed),
                      "-pointsize", str(size), "-kerning", str(kerning)]
        if shadow:
            self.args += ["-fill", shadow, "-annotate", "+%d+%d" % (x + 1, y + 1), esc(s)]
        self.args += ["-fill", colour, "-annotate", "+%d+%d" % (x, y), esc(s)]

    def text_width(self, s, size, bold=False, condensed=False, kerning=0):
        out = subprocess.run(
            ["convert", "-font", self.font(bold, condensed), "-pointsize", str(size),
             "-kerning", str(kerning), "label:" + esc(s), "-format", "%w", "info:"],
            check=True, capture_output=True, text=True).stdout
        return int(out)

    def title(self, x, y, s, colour, room, shadow=None):
        """The bold title at the largest size that fits in room pixels: 14 px DejaVu Sans Bold,
        else its condensed cut, down to 12 px."""
        for condensed, size in ((False, 14), (False, 13), (True, 14), (True, 13), (True, 12)):
            if self.text_width(s, size, bold=True, condensed=condensed) <= room:
                break
        self.text(x, y, s, size, colour, bold=True, condensed=condensed, shadow=shadow)

    def frame(self):
        # a sheen on the upper half, then the bevel and the 1 px outline
        if not self.light:
            self.draw("rectangle 1,1 %d,%d" % (W - 2, 21), fill="#FFFFFF10")
        self.draw("line 1,1 %d,1" % (W - 2), "line 1,1 1,%d" % (H - 2),
                  stroke="#FFFFFF" if self.light else EDGE_LIGHT)
        self.draw("line 1,%d %d,%d" % (H - 2, W - 2, H - 2), "line %d,1 %d,%d" % (W - 2, W - 2, H - 2),
                  stroke="#9AA6BA" if self.light else EDGE_SHADOW)
        self.draw("rectangle 0,0 %d,%d" % (W - 1, H - 1), stroke=OUTLINE)

    def tile(self, x, y, size=34):
        """The publisher's amber tile, glyph drawn by the caller in its own coordinates."""
        self.draw("roundrectangle %d,%d %d,%d 6,6" % (x + 1, y + 1, x + size + 1, y + size + 1),
                  fill="#00000050")
        self.args += ["(", "-size", "%dx%d" % (size - 2, size - 2),
                      "gradient:%s-%s" % EMBLEM, ")", "-geometry", "+%d+%d" % (x + 1, y + 1),
                      "-composite"]
        # round the corners back to the panel colour by redrawing the edge over them
        self.draw("roundrectangle %d,%d %d,%d 5,5" % (x, y, x + size - 1, y + size - 1),
                  stroke=EMBLEM_EDGE, width=1.4)
        self.draw("roundrectangle %d,%d %d,%d 4,4" % (x + 2, y + 2, x + size - 3, y + size * 0.46),
                  fill="#FFFFFF38")

    def badge(self, x, y, w, h, lines, sizes, dark=False):
        """An amber (or dark red) rounded badge with one or two centred lines."""
        fill = ("#B0131D", "#7A0C13") if dark else (ACCENT, "#E89420")
        self.draw("roundrectangle %d,%d %d,%d 5,5" % (x + 1, y + 1, x + w, y + h), fill="#00000060")
        self.args += ["(", "-size", "%dx%d" % (w, h), "gradient:%s-%s" % fill,
                      "(", "-size", "%dx%d" % (w, h), "xc:black", "-fill", "white",
                      "-draw", "roundrectangle 0,0 %d,%d 5,5" % (w - 1, h - 1), ")",
                      "-alpha", "off", "-compose", "CopyOpacity", "-composite", ")",
                      "-compose", "Over", "-geometry", "+%d+%d" % (x, y), "-composite"]
        self.draw("roundrectangle %d,%d %d,%d 5,5" % (x, y, x + w - 1, y + h - 1),
                  stroke="#5C0A0F" if dark else EMBLEM_EDGE)
        self.draw("roundrectangle %d,%d %d,%d 4,4" % (x + 2, y + 2, x + w - 3, y + h // 2 - 1),
                  fill="#FFFFFF30")
        colour = TEXT if dark else DARK_TEXT
        total = sum(sizes) + 2 * (len(lines) - 1)
        ty = y + (h - total) // 2
        for s, size in zip(lines, sizes):
            tw = self.text_width(s, size, bold=True, condensed=True)
            ty += size
            self.text(x + (w - tw) // 2, ty - 1, s, size, colour, bold=True, condensed=True)
            ty += 2

    def save(self, path):
        args = ["convert"] + self.args
        if path.endswith(".gif"):
            args += ["+dither", "-colors", "128"]
        else:
            args += ["-quality", "92", "-sampling-factor", "1x1"]
        args += ["-strip", path]
        subprocess.run(args, check=True)


# glyphs drawn on the tile, tile origin (x, y), 34 px
def glyph_chip(b, x, y):
    w = "#FFFFFF"
    for i in range(4):
        px = x + 11 + i * 4
        b.draw("line %d,%d %d,%d" % (px, y + 6, px, y + 27), stroke=EMBLEM_EDGE, width=1.6)
    for i in range(4):
        py = y + 11 + i * 4
        b.draw("line %d,%d %d,%d" % (x + 6, py, x + 27, py), stroke=EMBLEM_EDGE, width=1.6)
    b.draw("roundrectangle %d,%d %d,%d 2,2" % (x + 9, y + 9, x + 24, y + 24), fill=w,
           stroke=EMBLEM_EDGE, width=1.2)
    b.draw("circle %d,%d %d,%d" % (x + 12, y + 12, x + 13.3, y + 12), fill=EMBLEM_EDGE)


def glyph_cross(b, x, y):
    b.draw("polygon " + " ".join("%g,%g" % (x + px + 1, y + py + 1) for px, py in CROSS),
           fill="#6B3A0880")
    b.draw("polygon " + " ".join("%g,%g" % (x + px, y + py) for px, py in CROSS),
           fill="#FFFFFF", stroke=EMBLEM_EDGE, width=0.8)


CROSS = [(13, 7), (21, 7), (21, 13), (27, 13), (27, 21), (21, 21), (21, 27), (13, 27),
         (13, 21), (7, 21), (7, 13), (13, 13)]


def glyph_network(b, x, y):
    nodes = [(17, 8), (8, 25), (26, 25), (17, 18)]
    for a, c in ((0, 3), (1, 3), (2, 3), (0, 1), (0, 2), (1, 2)):
        b.draw("line %d,%d %d,%d" % (x + nodes[a][0], y + nodes[a][1], x + nodes[c][0],
                                     y + nodes[c][1]), stroke=EMBLEM_EDGE, width=1.6)
    for nx, ny in nodes:
        b.draw("circle %d,%d %g,%d" % (x + nx, y + ny, x + nx + 3.6, y + ny), fill="#FFFFFF",
               stroke=EMBLEM_EDGE, width=1.2)


def glyph_books(b, x, y):
    for i, (col, off) in enumerate((("#1B3E8A", 0), ("#B0131D", 2), ("#2E6B3A", -1))):
        yy = y + 22 - i * 6
        b.draw("rectangle %d,%d %d,%d" % (x + 8 + off, yy, x + 26 + off, yy + 5), fill=col,
               stroke=EMBLEM_EDGE, width=0.8)
        b.draw("line %d,%d %d,%d" % (x + 10 + off, yy + 2.5, x + 24 + off, yy + 2.5),
               stroke="#F6EED6", width=1)


def product_banner(fonts, glyph, kicker, title, detail, badge, badge_sizes, light=False,
                   kicker_colour=ACCENT, tall_badge=False):
    """The common layout: the glyph on its tile, a small kicker line, the title, a line of
    detail, and the badge on the right (taller for a percentage). A light panel takes dark
    text and a dark badge."""
    b = Banner(fonts, light=light)
    b.tile(7, 7)
    glyph(b, 7, 7)
    b.text(50, 15, kicker, 8, kicker_colour, bold=True, kerning=0.6)
    if light:
        b.title(50, 31, title, DARK_TEXT, ROOM)
    else:
        b.title(50, 31, title, TEXT, ROOM, shadow=SHADOW)
    b.text(50, 43, detail, 9, DARK_SUBTEXT if light else SUBTEXT)
    if tall_badge:
        b.badge(229, 6, 62, 36, badge, badge_sizes, dark=light)
    else:
        b.badge(229, 9, 62, 30, badge, badge_sizes, dark=light)
    b.frame()
    return b


def electronics_book(fonts):
    return product_banner(fonts, glyph_chip, "TARVOS TEKNİK KİTAPLAR", "Elektronik Devreler",
                          "Genişletilmiş 3. baskı çıktı", ["YENİ", "BASKI"], [11, 10])


def banners(fonts):
    out = []

    # 1. the electronics book, new edition
    out.append(("kitap1.gif", electronics_book(fonts), "kitaplar/elektronik-devreler", 5000))

    # 2. the medical dictionary, coming soon (light panel for variety, no kicker line)
    b = Banner(fonts, light=True)
    b.tile(7, 7)
    glyph_cross(b, 7, 7)
    b.title(50, 20, "Zelvani 2006 Tıp Sözlüğü", DARK_TEXT, ROOM)
    b.text(50, 34, "İngilizce ⇄ Türkçe · 40.000 terim", 9, DARK_SUBTEXT)
    b.text(50, 44, "Hekimler ve öğrenciler için", 8, "#5F6D86")
    b.badge(229, 9, 62, 30, ["ÇOK", "YAKINDA"], [10, 10], dark=True)
    b.frame()
    out.append(("tipsozluk.jpg", b, "zelvani/tip-sozlugu", 4000))

    # 3. the networks book, 20 % off
    b = product_banner(fonts, glyph_network, "İNDİRİMDE", "Bilgisayar Ağları",
                       "TCP/IP, yönlendirme, kablosuz ağlar", ["%20", "İNDİRİM"], [15, 9],
                       tall_badge=True)
    out.append(("aglar.gif", b, "kitaplar/bilgisayar-aglari", 4500))

    # 4. the engineering study set
    b = product_banner(fonts, glyph_books, "ÖĞRENCİLERE ÖZEL", "Mühendislik Eğitim Seti",
                       "6 kitap + CD, tek pakette", ["HEMEN", "SİPARİŞ"], [10, 10])
    out.append(("egitimseti.jpg", b, "setler/muhendislik-egitim-seti", 6000))
    return out


UPDATE_DATE = "2006-06-01"


def update_banners(fonts):
    """The server's newer set: two new banners and the electronics book again."""
    # 1. the summer campaign (light panel, red kicker)
    summer = product_banner(fonts, glyph_books, "YAZ KAMPANYASI", "Tüm teknik kitaplar",
                            "1 Haziran - 31 Ağustos 2006", ["%25", "İNDİRİM"], [15, 9],
                            light=True, kicker_colour=RED, tall_badge=True)
    # 2. the mechanical engineering handbook
    handbook = product_banner(fonts, glyph_chip, "YENİ ÇIKTI", "Makine El Kitabı",
                              "Formüller, tablolar, çizelgeler", ["YENİ", "KİTAP"], [11, 10])
    return [
        ("yazkampanyasi.gif", summer, "kampanyalar/yaz-2006", 5000),
        ("makine.jpg", handbook, "kitaplar/makine-el-kitabi", 4500),
        ("kitap1.gif", electronics_book(fonts), "kitaplar/elektronik-devreler", 5000),
    ]


def main():
    args = [a for a in sys.argv[1:] if a != "--update"]
    update = "--update" in sys.argv[1:]
    if len(args) not in (1, 2):
        sys.exit("usage: make_banners.py OUTDIR [FONTDIR] [--update]")
    outdir = args[0]
    fonts = args[1] if len(args) == 2 else "/usr/share/fonts/truetype/dejavu"
    os.makedirs(outdir, exist_ok=True)
    lines = [
        "# Zelvani 2006 - reklam bandı tanımları (Tarvos Yayıncılık)",
        "# tarih, sonra her satırda: <resim> <bağlantı> <süre, ms>",
        UPDATE_DATE if update else DATE,
    ]
    for name, b, link, ms in (update_banners if update else banners)(fonts):
        b.save(os.path.join(outdir, name))
        assert " " not in link and 3000 <= ms <= 6000
        lines.append("%s %s%s %d" % (name, LINK_BASE, link, ms))
    with open(os.path.join(outdir, "banner.dat"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1254"))


if __name__ == "__main__":
    main()
