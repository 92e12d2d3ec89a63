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

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings
wine_session_demo_folder forgiving-search hunspell
wine_session_start_demo
sleep 3
wine_session_type_in turkish sogutucu
sleep 2
wine_session_shoot "$DEMO_WINDOW" docs/screenshot-unmarked.png
wine_session_type_in english recieve
xdotool key Return
sleep 2
wine_session_shoot "$DEMO_WINDOW" docs/screenshot-suggestion.png
wine_session_end_demo
echo "screenshots: docs/screenshot-unmarked.png docs/screenshot-suggestion.png"
