#!/bin/bash
# Shows a headword that the dictionary stores in many rows, once in the list with all its
# translations in one entry: "sert" in the Turkish direction (62 rows), then the English
# homographs of "bound". The program folder dist/ (laid out by ./run) is started and the
# direction buttons clicked and the words typed with real keys.
#
#   scripts/show-headword-groups.sh     (after ./run)
#
# Writes docs/screenshot-sert.png and docs/screenshot-bound.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-headword-groups.sh: run ./run first (dist/ is missing)" >&2; exit 1; }

FOLDER="$ROOT/build/headword-groups-demo"
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-headword-groups.sh: the program's window did not appear" >&2; exit 1; }
sleep 2
# The direction button, then the search box (window coordinates of the skin's controls).
xdotool mousemove --window "$window" 115 57 click 1
sleep 1
xdotool mousemove --window "$window" 100 78 click 1
xdotool type --delay 150 sert
sleep 2
wine_session_shoot "$window" docs/screenshot-sert.png
xdotool mousemove --window "$window" 40 57 click 1
sleep 1
xdotool mousemove --window "$window" 100 78 click 1
xdotool type --delay 150 bound
sleep 2
wine_session_shoot "$window" docs/screenshot-bound.png
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshots: docs/screenshot-sert.png docs/screenshot-bound.png"
