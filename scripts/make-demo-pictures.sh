#!/bin/bash
# Makes the demo picture folder of the entry picture lookup in OUTDIR: technical
# illustrations named after English headwords of the dictionary, as the lookup finds them in
# "resim" beside the program (headword, '.' or '_', then .gif, .jpg or .jpeg; a link file
# "headword_target.LINK" shows the target picture).
#
#   scripts/make-demo-pictures.sh OUTDIR
#
# Deterministic, no network. Needs ImageMagick (convert), python3 and the DejaVu fonts; the
# drawings live in res/demo-pictures/draw.py, one function per picture.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: scripts/make-demo-pictures.sh OUTDIR" >&2
  exit 2
fi
OUT="$1"

source "$ROOT/scripts/drawing-tools.sh"
require_drawing_tools DejaVuSans.ttf DejaVuSans-Bold.ttf

mkdir -p "$OUT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# headword and file name; the extension picks the format.
PICTURES=(
  "transistor transistor.gif"
  "capacitor capacitor.jpg"
  "gear gear.jpg"
  "lever lever.gif"
  "pulley pulley.gif"
  "circuit circuit.jpeg"
)
# Link files: the name carries the target, the contents are only a note for people.
LINKS=(
  "condenser_capacitor.jpg.LINK"
  "cogwheel_gear.jpg.LINK"
)

for entry in "${PICTURES[@]}"; do
  read -r word file <<<"$entry"
  python3 "$ROOT/res/demo-pictures/draw.py" "$word" "$FONTS" >"$WORK/$word.mvg"
  case "$file" in
    *.gif)
      convert -size 440x340 "mvg:$WORK/$word.mvg" -strip -colors 128 +dither "$OUT/$file" ;;
    *)
      convert -size 440x340 "mvg:$WORK/$word.mvg" -strip -sampling-factor 1x1 -quality 92 \
        "$OUT/$file" ;;
  esac
done

for link in "${LINKS[@]}"; do
  target="${link#*_}"
  target="${target%.LINK}"
  [ -f "$OUT/$target" ] || fail "link $link names $target, which was not made"
  printf 'Bu dosyanin adi resmi gosterir: %s\r\n' "$target" >"$OUT/$link"
done

# Every file must be what its name says, at the size drawn.
for entry in "${PICTURES[@]}"; do
  read -r _ file <<<"$entry"
  format="$(identify -format '%m %w %h' "$OUT/$file")"
  case "$file:$format" in
    *.gif:"GIF 440 340" | *.jpg:"JPEG 440 340" | *.jpeg:"JPEG 440 340") ;;
    *) fail "$file came out as $format" ;;
  esac
done
echo "demo pictures in $OUT: $(cd "$OUT" && ls | tr '\n' ' ')"
