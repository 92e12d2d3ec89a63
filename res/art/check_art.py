#!/usr/bin/env python3
"""Checks the art that make_art.py wrote into OUTDIR: every file present, of the exact pixel
size and in the format the resource compiler and the Win32 loaders take. Exits non-zero on the
first family of problems, after listing all of them.

Usage: check_art.py OUTDIR

  BMP: BITMAPFILEHEADER + BITMAPINFOHEADER (40 bytes), 8 bits per pixel, BI_RGB (uncompressed),
       bottom-up (positive height), a palette of at most 256 entries, pixel data where the
       header says, file size consistent, under 200 KB.
  ICO: one 32 x 32 image, 16 colours, 4 bpp, XOR bits + AND mask.
  CUR: one 32 x 32 monochrome image, 1 bpp, XOR + AND masks, the expected hot spot.
"""

import os
import struct
import sys

BITMAPS = {
    "frame.bmp": (412, 336),
    "butminimizehl.bmp": (11, 11),
    "butclosehl.bmp": (11, 11),
    "en2tr.bmp": (65, 16),
    "en2tr_off.bmp": (65, 16),
    "tr2en.bmp": (63, 16),
    "tr2en_off.bmp": (63, 16),
    "search.bmp": (49, 17),
    "paste.bmp": (13, 16),
    "zoom11.bmp": (17, 16),
    "zoomall.bmp": (17, 16),
}
# The dark scheme's skin: the same sizes.
BITMAPS.update({name[:-4] + "_dark.bmp": BITMAPS[name] for name in (
    "frame.bmp", "butminimizehl.bmp", "butclosehl.bmp", "en2tr.bmp", "en2tr_off.bmp", "tr2en.bmp",
    "tr2en_off.bmp", "search.bmp", "paste.bmp")})
ICONS = {"lugatix.ico": (32, 32)}
CURSORS = {"hand.cur": (11, 6), "grab.cur": (16, 14)}
MAX_BMP = 200 * 1024

problems = []


def bad(name, why):
    problems.append("%s: %s" % (name, why))


def check_bmp(path, name, size):
    data = open(path, "rb").read()
    if len(data) > MAX_BMP:
        bad(name, "%d bytes, more than %d" % (len(data), MAX_BMP))
    if len(data) < 54 or data[:2] != b"BM":
        return bad(name, "not a BMP (no BM signature)")
    file_size, _, _, offset = struct.unpack("<IHHI", data[2:14])
    (hsize, w, h, planes, bpp, comp, image_size, _, _, used, _) = struct.unpack("<IiiHHIIiiII", data[14:54])
    if hsize != 40:
        bad(name, "header of %d bytes, not a BITMAPINFOHEADER" % hsize)
    if (w, h) != size:
        bad(name, "%dx%d, not %dx%d%s" % (w, h, size[0], size[1], " (top-down)" if h < 0 else ""))
    if planes != 1 or bpp != 8:
        bad(name, "%d planes, %d bits per pixel; want 1 plane, 8 bpp" % (planes, bpp))
    if comp != 0:
        bad(name, "compression %d, not BI_RGB" % comp)
    colours = used or 256
    if colours > 256:
        bad(name, "%d palette entries" % colours)
    stride = (abs(w) * 8 + 31) // 32 * 4
    if offset != 54 + 4 * colours:
        bad(name, "pixel data at %d, expected %d" % (offset, 54 + 4 * colours))
    if file_size != len(data) or len(data) != offset + stride * abs(h):
        bad(name, "file is %d bytes, header says %d, layout needs %d" % (len(data), file_size, offset + stride * abs(h)))
    if image_size not in (0, stride * abs(h)):
        bad(name, "biSizeImage %d, expected %d" % (image_size, stride * abs(h)))
    pixels = data[offset:offset + stride * abs(h)]
    if bpp == 8 and len(pixels) == stride * abs(h) and any(pixels[y * stride + x] >= colours for y in range(abs(h)) for x in range(abs(w))):
        bad(name, "a pixel indexes beyond the palette")


def check_icon_dir(path, name, kind):
    data = open(path, "rb").read()
    if len(data) < 22 + 40:
        bad(name, "too short")
        return None
    reserved, typ, count = struct.unpack("<HHH", data[:6])
    if reserved != 0 or typ != kind or count != 1:
        bad(name, "directory says type %d with %d images; want type %d, one image" % (typ, count, kind))
    w, h, ncol, res, a, b, size, offset = struct.unpack("<BBBBHHII", data[6:22])
    if offset + size != len(data):
        bad(name, "image at %d + %d bytes, file is %d bytes" % (offset, size, len(data)))
    return data, (w, h, ncol, a, b), data[offset:offset + size]


def check_ico(path, name, size):
    got = check_icon_dir(path, name, 1)
    if got is None:
        return
    _, (w, h, ncol, planes, bits), image = got
    if (w, h, ncol) != (size[0], size[1], 16):
        bad(name, "directory entry %dx%d with %d colours; want %dx%d, 16" % (w, h, ncol, size[0], size[1]))
    hsize, bw, bh, bplanes, bpp, comp = struct.unpack("<IiiHHI", image[:20])
    if (hsize, bw, bh, bplanes, bpp, comp) != (40, size[0], 2 * size[1], 1, 4, 0):
        bad(name, "image header %r; want 40-byte header, %dx%d (XOR + AND), 1 plane, 4 bpp, BI_RGB"
            % ((hsize, bw, bh, bplanes, bpp, comp), size[0], 2 * size[1]))
    want = 40 + 16 * 4 + size[1] * ((size[0] * 4 + 31) // 32 * 4) + size[1] * ((size[0] + 31) // 32 * 4)
    if len(image) != want:
        bad(name, "image of %d bytes, want %d" % (len(image), want))


def check_cur(path, name, hotspot):
    got = check_icon_dir(path, name, 2)
    if got is None:
        return
    _, (w, h, ncol, hx, hy), image = got
    if (w, h) != (32, 32):
        bad(name, "%dx%d, not 32x32" % (w, h))
    if (hx, hy) != hotspot:
        bad(name, "hot spot (%d, %d), not (%d, %d)" % (hx, hy, hotspot[0], hotspot[1]))
    hsize, bw, bh, bplanes, bpp, comp = struct.unpack("<IiiHHI", image[:20])
    if (hsize, bw, bh, bplanes, bpp, comp) != (40, 32, 64, 1, 1, 0):
        bad(name, "image header %r; want 40-byte header, 32x64, 1 plane, 1 bpp, BI_RGB"
            % ((hsize, bw, bh, bplanes, bpp, comp),))
    if len(image) != 40 + 8 + 128 + 128:
        bad(name, "image of %d bytes, want %d" % (len(image), 40 + 8 + 128 + 128))
        return
    # the hot spot must be on the cursor's visible shape (AND bit clear), not in thin air
    mask = image[40 + 8 + 128:]
    row = mask[(31 - hotspot[1]) * 4:(31 - hotspot[1]) * 4 + 4]
    if int.from_bytes(row, "big") >> (31 - hotspot[0]) & 1:
        bad(name, "the hot spot is on a transparent pixel")


def luminance(colour):
    """WCAG 2 relative luminance of an sRGB colour."""
    def linear(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def check_dark_words():
    """The dark skin's words meet WCAG AA (4.5:1) on every stop of their ground; the light
    skin's figures are printed beside them."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_art
    for word, ink, ground in make_art.SKIN_WORDS:
        for scheme, palette in (("light", vars(make_art)), ("dark", make_art.DARK_PALETTE)):
            stops = palette[ground]
            stops = [c for _, c in stops] if isinstance(stops, list) else [stops]
            worst = min(contrast(palette[ink], c) for c in stops)
            print("check_art: %-5s %-18s %5.2f:1" % (scheme, word, worst))
            if scheme == "dark" and worst < 4.5:
                bad(word, "dark skin's contrast %.2f:1, under 4.5:1" % worst)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_art.py OUTDIR")
    out = sys.argv[1]
    checks = ([(n, check_bmp, s) for n, s in BITMAPS.items()] + [(n, check_ico, s) for n, s in ICONS.items()]
              + [(n, check_cur, s) for n, s in CURSORS.items()])
    for name, check, arg in checks:
        path = os.path.join(out, name)
        if not os.path.isfile(path):
            bad(name, "missing")
            continue
        check(path, name, arg)
    check_dark_words()
    if problems:
        for p in problems:
            print("check_art: " + p, file=sys.stderr)
        sys.exit(1)
    print("check_art: %d files good" % len(checks))


if __name__ == "__main__":
    main()
