#!/bin/bash
# Shows the program in the dark scheme, as it starts when Windows' apps are dark
# (AppsUseLightTheme 0 in the session's registry): a Turkish headword of several rows, so that
# the entry holds links, typed with real keys. The program folder dist/ (laid out by
# scripts/lay-out-program.sh dist) is started.
#
#   scripts/show-dark-mode.sh     (after scripts/lay-out-program.sh dist)
#
# Writes docs/screenshot-dark.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-dark-mode.sh: lay out dist/ first (scripts/lay-out-program.sh dist)" >&2; exit 1; }

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings
wine_session_user_value 'Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' AppsUseLightTheme 0

wine_session_demo_folder dark-mode
wine_session_start_demo
sleep 2
wine_session_type_in turkish sert
sleep 2
# The pointer off the controls: no tooltip over the picture.
xdotool mousemove --window "$DEMO_WINDOW" 300 320
sleep 1
wine_session_shoot "$DEMO_WINDOW" docs/screenshot-dark.png
wine_session_end_demo
echo "screenshot: docs/screenshot-dark.png"
