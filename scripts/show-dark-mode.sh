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

FOLDER="$ROOT/build/dark-mode-demo"
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner "$FOLDER/"

source scripts/wine-session.sh
PERSONALIZE='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
# The session's own prefix: the mode is put back all the same, for a later run of the tests.
restore_mode() {
  timeout 60 wine reg delete "$PERSONALIZE" /v AppsUseLightTheme /f >/dev/null 2>&1 || true
  wine_session_stop
}
trap restore_mode EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings
timeout 60 wine reg add "$PERSONALIZE" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1

(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-dark-mode.sh: the program's window did not appear" >&2; exit 1; }
sleep 2
# The direction button, then the search box (window coordinates of the skin's controls).
xdotool mousemove --window "$window" 115 57 click 1
sleep 1
xdotool mousemove --window "$window" 100 78 click 1
xdotool type --delay 150 sert
sleep 2
# The pointer off the controls: no tooltip over the picture.
xdotool mousemove --window "$window" 300 320
sleep 1
wine_session_shoot "$window" docs/screenshot-dark.png
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshot: docs/screenshot-dark.png"
