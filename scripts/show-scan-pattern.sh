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

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings
wine_session_demo_folder scan-pattern
wine_session_start_demo
window="$DEMO_WINDOW"
sleep 2
wine_session_type_in english 'trans*or'
sleep 1
# The scan button (window coordinates of the skin's controls).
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
wine_session_end_demo
echo "screenshot: $OUT"
echo "== the log's line of the scan"
iconv -f CP1254 -t UTF-8 "$DEMO_FOLDER/lugatix.log" | grep -a 'Tarama deseni'
