#!/bin/bash
# Shows the program on a 150 % screen (LogPixels 144 in the session's registry): an English
# headword with a picture, typed with real keys. The program folder dist/ (laid out by
# scripts/lay-out-program.sh dist) is started.
#
#   scripts/show-high-dpi.sh [PERCENT]     (after scripts/lay-out-program.sh dist; default 150)
#
# Writes docs/screenshot-PERCENT.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-high-dpi.sh: lay out dist/ first (scripts/lay-out-program.sh dist)" >&2; exit 1; }
DEMO_SCALE="${1:-150}"
SHOT="docs/screenshot-$DEMO_SCALE.png"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings
wine_session_user_value 'Control Panel\Desktop' LogPixels $((DEMO_SCALE * 96 / 100))

wine_session_demo_folder high-dpi
wine_session_start_demo
sleep 2
wine_session_type_in english transistor
sleep 2
xdotool mousemove --window "$DEMO_WINDOW" $((300 * DEMO_SCALE / 100)) $((320 * DEMO_SCALE / 100))
sleep 1
# The window and the picture viewer beside it.
import -window root -crop "$((DEMO_SCALE * 412 / 100 + 420 * DEMO_SCALE / 100))x$((336 * DEMO_SCALE / 100))+0+0" +repage "$SHOT"
wine_session_end_demo
echo "screenshot: $SHOT"
