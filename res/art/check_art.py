#!/usr/bin/env python3
"""Checks the art that make_art.py wrote into OUTDIR: every file present, of the exact pixel
size and in the format the resource compiler and the Win32 loaders take. Exits non-zero on the
first family of problems, after listing all of them.

Usage: check_art.py OUTDIR

  BMP: BITMAPFILEHEADER + BITMAPINFOHEADER (40 bytes), 8 bits per pixel, BI_RGB (uncompressed),
       bottom-up (positive height), a palette of at most 256 entries, pixel data where the
       header says, file size consistent, under 200 KB (more for the scaled skin, in proportion
       to its area).
  The scaled skin: each part at 125, 150, 175 and 200 %, its size the 100 % size scaled as the
       program scales lengths, its button faces on the face colour of its scheme, every file
       listed in skin_scaled.rc under its id.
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
# The scaled skin, in the order of its resource ids.
SCALES = (125, 150, 175, 200)
SCALED_PARTS = ["en2tr", "en2tr_off", "tr2en", "tr2en_off", "paste", "search", "frame", "butclosehl",
                "butminimizehl", "zoom11", "zoomall"]
LIGHT_ONLY = ("zoom11", "zoomall")
IDB_SKIN_SCALED = 2000
FACES = ("en2tr", "tr2en", "search", "paste")   # their top right pixel is the button face
ICONS = {"lugatix.ico": (32, 32)}
CURSORS = {"hand.cur": (11, 6), "grab.cur": (16, 14)}
MAX_BMP = 200 * 1024
LIMITS = {}                  # file -> the most bytes it may have, where not MAX_BMP


def scaled_length(units, pct):
    """units at pct, rounded half up as the program's MulDiv(units, dpi, 96) rounds."""
    return (2 * units * pct + 100) // 200


def scaled_skin():
    """{file: (part, pct, dark, resource id)} of the scaled skin; fills in its sizes and limits."""
    files = {}
    for s, pct in enumerate(SCALES, 1):
        for d, suffix in enumerate(("", "_dark")):
            for p, part in enumerate(SCALED_PARTS):
                if suffix and part in LIGHT_ONLY:
                    continue
                name = "%s%s_%d.bmp" % (part, suffix, pct)
                w, h = BITMAPS[part + ".bmp"]
                size = (scaled_length(w, pct), scaled_length(h, pct))
                files[name] = (part, pct, bool(d), IDB_SKIN_SCALED + 100 * s + 20 * d + p)
                BITMAPS[name] = size
                LIMITS[name] = MAX_BMP * size[0] * size[1] // (w * h)
    return files

problems = []


def bad(name, why):
    problems.append("%s: %s" % (name, why))


def check_bmp(path, name, size):
    data = open(path, "rb").read()
    limit = LIMITS.get(name, MAX_BMP)
    if len(data) > limit:
        bad(name, "%d bytes, more than %d" % (len(data), limit))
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


def top_right_colour(path):
    """The colour of a well-formed 8 bpp bottom-up BMP's top right pixel, as (r, g, b)."""
    data = open(path, "rb").read()
    offset = struct.unpack("<I", data[10:14])[0]
    w, h = struct.unpack("<ii", data[18:26])
    stride = (w + 3) & ~3
    i = data[offset + (h - 1) * stride + w - 1]
    b, g, r = data[54 + 4 * i:54 + 4 * i + 3]
    return (r, g, b)


def check_scaled_skin(out, files, palettes):
    """skin_scaled.rc names every scaled file under its id, and the scaled faces stand on their
    scheme's face colour: a scale drawn with the other scheme's palette would not."""
    path = os.path.join(out, "skin_scaled.rc")
    if not os.path.isfile(path):
        return bad("skin_scaled.rc", "missing")
    listed = [line.split() for line in open(path) if line.strip() and not line.startswith("//")]
    want = [[str(ident), "BITMAP", '"%s"' % name] for name, (_, _, _, ident) in files.items()]
    if listed != want:
        missing = [w for w in want if w not in listed]
        extra = [w for w in listed if w not in want]
        bad("skin_scaled.rc", "not the scaled skin in id order; missing %r, unexpected %r"
            % ([" ".join(w) for w in missing][:4], [" ".join(w) for w in extra][:4]))
    for name, (part, pct, dark, _) in files.items():
        # only the well-formed files: the others are reported already
        if part not in FACES or any(p.startswith(name + ":") for p in problems):
            continue
        scheme = "dark" if dark else "light"
        face = tuple(palettes[scheme]["FACE"])
        got = top_right_colour(os.path.join(out, name))
        if got != face:
            bad(name, "stands on %r, not on the %s face colour %r" % (got, scheme, face))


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


def skin_palettes():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_art
    return make_art, {"light": vars(make_art), "dark": dict(vars(make_art), **make_art.DARK_PALETTE)}


def check_dark_words(make_art):
    """The dark skin's words meet WCAG AA (4.5:1) on every stop of their ground; the light
    skin's figures are printed beside them. The colours are the same at every scale (the scaled
    faces are checked to stand on them)."""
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
    scaled = scaled_skin()
    checks = ([(n, check_bmp, s) for n, s in BITMAPS.items()] + [(n, check_ico, s) for n, s in ICONS.items()]
              + [(n, check_cur, s) for n, s in CURSORS.items()])
    for name, check, arg in checks:
        path = os.path.join(out, name)
        if not os.path.isfile(path):
            bad(name, "missing")
            continue
        check(path, name, arg)
    make_art, palettes = skin_palettes()
    check_scaled_skin(out, scaled, palettes)
    check_dark_words(make_art)
    if problems:
        for p in problems:
            print("check_art: " + p, file=sys.stderr)
        sys.exit(1)
    print("check_art: %d files good" % len(checks))


if __name__ == "__main__":
    main()
