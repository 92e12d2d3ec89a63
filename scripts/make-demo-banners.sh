#!/bin/bash
# Generates a demo set for the banner strip into OUTDIR: four 299 x 48 banners (two GIF, two
# JPEG) advertising Tarvos Yayıncılık products, in the skin's steel blue with amber accents,
# and their definition file OUTDIR/banner.dat in code page 1254:
#
#   # comment lines
#   2006-05-01
#   <image file> <link URL> <display time in ms>
#
#   scripts/make-demo-banners.sh OUTDIR [--update]
#
# With --update: the newer set (dated 2006-06-01) that the banner server of the tests offers.
#
# Deterministic (same bytes every run), takes a second or two, no network. Needs ImageMagick
# (convert, identify), the DejaVu fonts (fonts-dejavu-core) and python3. The drawing lives in
# res/demo-banners/make_banners.py; this script checks the result: every image listed in
# banner.dat exists and is exactly 299x48, with at least one GIF and one JPEG.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ $# -lt 1 ] || [ $# -gt 2 ] || [ -z "$1" ] || { [ $# -eq 2 ] && [ "$2" != --update ]; }; then
  echo "usage: scripts/make-demo-banners.sh OUTDIR [--update]" >&2
  exit 2
fi
OUT="$1"
UPDATE="${2:-}"

source "$ROOT/scripts/drawing-tools.sh"
require_drawing_tools DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansCondensed-Bold.ttf

mkdir -p "$OUT"
python3 "$ROOT/res/demo-banners/make_banners.py" "$OUT" "$FONTS" $UPDATE

# Check: banner.dat decodes as cp1254 and has the date line; each banner line has three fields;
# each image is 299x48 in the format its name says.
[ -f "$OUT/banner.dat" ] || fail "banner.dat was not written"
gifs=0
jpegs=0
count=0
seen_date=0
while IFS= read -r line; do
  line="${line%$'\r'}"
  case "$line" in '#'*|'') continue ;; esac
  if [ "$seen_date" -eq 0 ]; then
    [[ "$line" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || fail "banner.dat: bad date line '$line'"
    seen_date=1
    continue
  fi
  read -r name link ms extra <<<"$line"
  [ -n "$ms" ] && [ -z "${extra:-}" ] || fail "banner.dat: bad line '$line'"
  [[ "$link" == http://www.tarvosyayincilik.com.tr/* ]] || fail "banner.dat: bad link '$link'"
  [[ "$ms" =~ ^[0-9]+$ ]] && [ "$ms" -ge 3000 ] && [ "$ms" -le 6000 ] \
    || fail "banner.dat: bad display time '$ms'"
  [ -f "$OUT/$name" ] || fail "$name is listed but missing"
  got="$(identify -format '%m %wx%h\n' "$OUT/$name" | head -n 1)"
  case "$name" in
    *.gif) want="GIF 299x48"; gifs=$((gifs + 1)) ;;
    *.jpg|*.jpeg) want="JPEG 299x48"; jpegs=$((jpegs + 1)) ;;
    *) fail "$name: neither GIF nor JPEG" ;;
  esac
  [ "$got" = "$want" ] || fail "$name is '$got', want '$want'"
  count=$((count + 1))
done < <(iconv -f CP1254 -t UTF-8 "$OUT/banner.dat" || fail "banner.dat is not valid cp1254")
[ "$seen_date" -eq 1 ] || fail "banner.dat has no date line"
[ "$count" -ge 3 ] && [ "$gifs" -ge 1 ] && [ "$jpegs" -ge 1 ] \
  || fail "want at least 3 banners with a GIF and a JPEG (got $count: $gifs GIF, $jpegs JPEG)"

echo "make-demo-banners.sh: generated in $OUT:"
(cd "$OUT" && for f in banner.dat *.gif *.jpg; do
  printf '  %-16s %s %7d bytes\n' "$f" "$(identify -format '%wx%h' "$f" 2>/dev/null | head -c 9 || true)" "$(stat -c %s "$f")"
done)
