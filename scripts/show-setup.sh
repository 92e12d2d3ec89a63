#!/bin/bash
# Shows the setup program: its first page, then the program it installed (silently, into a fresh
# Wine prefix of its own), started from the Start menu's shortcut target:
#
#   scripts/show-setup.sh     (after scripts/package.sh)
#
# Writes docs/screenshot-setup.png and docs/screenshot-installed.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
SETUP="$(ls dist/Zelvani-2006-*-setup.exe 2>/dev/null | head -1)"
[ -n "$SETUP" ] || { echo "show-setup.sh: run scripts/package.sh first" >&2; exit 1; }

rm -rf build/setup-demo
source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/setup-demo"
wine_session_unmanaged

timeout 120 wine "$SETUP" &
setup=$!
window="$(wine_session_window 'Zelvani 2006 Kurulumu')" ||
  { echo "show-setup.sh: the setup's window did not appear" >&2; exit 1; }
sleep 2
wine_session_shoot "$window" docs/screenshot-setup.png
kill "$setup" 2>/dev/null || true
wait "$setup" 2>/dev/null || true
echo "screenshot: docs/screenshot-setup.png"

timeout 120 wine "$SETUP" /S
FOLDER="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Zelvani 2006"
(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
# The first start's browser note, answered as a user would.
sleep 4
xdotool key Return 2>/dev/null || true
window="$(wine_session_window 'lugatix.exe' --class)" ||
  { echo "show-setup.sh: the installed program's window did not appear" >&2; exit 1; }
sleep 1
xdotool type --delay 150 resistor
sleep 2
wine_session_shoot "$window" docs/screenshot-installed.png
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshot: docs/screenshot-installed.png (installed in $FOLDER)"
