#!/bin/bash
# Shows a technical term of the glossary: the program folder dist/ (laid out by ./run) is
# started, "resistor" typed with real keys (a headword only the glossary has, labelled (elek.)).
#
#   scripts/show-glossary.sh     (after ./run)
#
# Writes docs/screenshot-glossary.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-glossary.sh: run ./run first (dist/ is missing)" >&2; exit 1; }
OUT=docs/screenshot-glossary.png

FOLDER="$ROOT/build/glossary-demo"
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-glossary.sh: the program's window did not appear" >&2; exit 1; }
sleep 2
xdotool type --delay 150 resistor
sleep 2
wine_session_shoot "$window" "$OUT"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshot: $OUT"
