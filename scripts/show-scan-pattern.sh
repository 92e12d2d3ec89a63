#!/bin/bash
# Shows a scan with a pattern: the program folder dist/ (laid out by ./run) is started, "trans*or"
# typed into the search box with real keys in the English direction and the scan button
# clicked; the dialog lists the whole headwords the pattern covers, its note on the wildcards
# under the list.
#
#   scripts/show-scan-pattern.sh     (after ./run)
#
# Writes docs/screenshot-scan-pattern.png: the main window with the dialog over it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-scan-pattern.sh: run ./run first (dist/ is missing)" >&2; exit 1; }
OUT=docs/screenshot-scan-pattern.png

FOLDER="$ROOT/build/scan-pattern-demo"
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-scan-pattern.sh: the program's window did not appear" >&2; exit 1; }
sleep 2
# The English direction button, the search box, then the scan button (window coordinates of the
# skin's controls).
xdotool mousemove --window "$window" 40 57 click 1
sleep 1
xdotool mousemove --window "$window" 100 78 click 1
xdotool type --delay 150 'trans*or'
sleep 1
xdotool mousemove --window "$window" 208 57 click 1
dialog="$(wine_session_window '"trans\*or" desenine uyan İngilizce başlıklar:')" ||
  { echo "show-scan-pattern.sh: the scan dialog did not appear" >&2; exit 1; }
sleep 2
# The main window and the dialog together: the smallest rectangle holding both.
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/MAIN_/')"
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/SCAN_/')"
left=$((MAIN_X < SCAN_X ? MAIN_X : SCAN_X))
top=$((MAIN_Y < SCAN_Y ? MAIN_Y : SCAN_Y))
right=$((MAIN_X + MAIN_WIDTH > SCAN_X + SCAN_WIDTH ? MAIN_X + MAIN_WIDTH : SCAN_X + SCAN_WIDTH))
bottom=$((MAIN_Y + MAIN_HEIGHT > SCAN_Y + SCAN_HEIGHT ? MAIN_Y + MAIN_HEIGHT : SCAN_Y + SCAN_HEIGHT))
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$OUT"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshot: $OUT"
echo "== the log's line of the scan"
iconv -f CP1254 -t UTF-8 "$FOLDER/lugatix.log" | grep -a 'Tarama deseni'
