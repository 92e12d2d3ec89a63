#!/bin/bash
# Generates the art of lugatix.exe into OUTDIR: the bitmaps (8 bpp BMP, as windres BITMAP
# resources and LoadBitmap take them), the program icon (.ico, 32x32, 16 colours) and the two
# cursors (.cur, 32x32 monochrome), plus PNG previews in OUTDIR/preview (one per asset, 8x/2x
# enlargements in preview/zoom, a mock-up and the contact sheet preview/sheet.png). The skin is
# drawn again at 125, 150, 175 and 200 % for the larger DPIs (NAME_PCT.bmp, NAME_dark_PCT.bmp),
# listed for windres in OUTDIR/skin_scaled.rc and shown in preview/sheet_scaled.png.
#
#   scripts/make-art.sh OUTDIR
#
# Run at build time: deterministic (same bytes every run), no network; about 20 seconds on two
# cores, most of it the scaled skin, which two worker processes draw.
# Needs ImageMagick (convert: it renders the text and reduces the frame to 256 colours), the
# DejaVu fonts (fonts-dejavu-core) and python3. The drawing lives in res/art/make_art.py, one
# function per asset with the colours at the top; res/art/check_art.py then checks every file's
# size and header and fails the build if one is wrong.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: scripts/make-art.sh OUTDIR" >&2
  exit 2
fi
OUT="$1"

source "$ROOT/scripts/drawing-tools.sh"
require_drawing_tools DejaVuSans.ttf DejaVuSans-Bold.ttf

mkdir -p "$OUT"
python3 "$ROOT/res/art/make_art.py" "$OUT"
python3 "$ROOT/res/art/check_art.py" "$OUT"

echo "make-art.sh: generated in $OUT:"
(cd "$OUT" && for f in *.bmp *.ico *.cur; do printf '  %-20s %7d bytes\n' "$f" "$(stat -c %s "$f")"; done)
echo "  previews in $OUT/preview, contact sheets $OUT/preview/sheet.png and sheet_scaled.png"
