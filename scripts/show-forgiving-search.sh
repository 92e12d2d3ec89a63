#!/bin/bash
# Shows the forgiving search with the default dictionary: "sogutucu" typed in the Turkish direction
# lands on soğutucu, and "recieve" with Enter in the English direction offers "receive". The
# program folder dist/ (laid out by ./run) is started, and the direction buttons clicked and the
# words typed with real keys.
#
#   scripts/show-forgiving-search.sh     (after ./run)
#
# Writes docs/screenshot-unmarked.png and docs/screenshot-suggestion.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-forgiving-search.sh: run ./run first (dist/ is missing)" >&2; exit 1; }

FOLDER="$ROOT/build/forgiving-search-demo"
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner dist/hunspell "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-forgiving-search.sh: the program's window did not appear" >&2; exit 1; }
sleep 3
# The direction button, then the search box (window coordinates of the skin's controls).
xdotool mousemove --window "$window" 115 57 click 1
sleep 1
xdotool mousemove --window "$window" 100 78 click 1
xdotool type --delay 150 sogutucu
sleep 2
wine_session_shoot "$window" docs/screenshot-unmarked.png
xdotool mousemove --window "$window" 40 57 click 1
sleep 1
xdotool mousemove --window "$window" 100 78 click 1
xdotool type --delay 150 recieve
xdotool key Return
sleep 2
wine_session_shoot "$window" docs/screenshot-suggestion.png
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshots: docs/screenshot-unmarked.png docs/screenshot-suggestion.png"
