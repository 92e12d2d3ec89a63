#!/bin/bash
# Shows the look-up from any program: the program folder dist/ (laid out by ./run) starts, Wine's
# notepad opens a line of text, the first word is selected and copied twice with real keys
# (Ctrl+C, Ctrl+C), and the dictionary comes forward with the word looked up:
#
#   scripts/show-clipboard-lookup.sh       (after ./run)
#
# Writes docs/screenshot-clipboard-lookup.png and prints the look-up's log lines.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-clipboard-lookup.sh: run ./run first (dist/ is missing)" >&2; exit 1; }

TEXT="$ROOT/build/clipboard-demo/okunan.txt"
mkdir -p "$(dirname "$TEXT")"
printf 'transistor amplifies or switches electronic signals' >"$TEXT"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
# Plain settings: no notification icon, no browser entries; the look-up from the clipboard is on
# as for a new user. The window starts at the top left.
timeout 60 wine reg delete 'HKCU\Software\Zelvani\Lugatix' /f >/dev/null 2>&1 || true
for value in UseSystemTray PerformIEIntegration; do
  timeout 60 wine reg add 'HKCU\Software\Zelvani\Lugatix' /v "$value" /t REG_DWORD /d 0 /f >/dev/null 2>&1
done

(cd dist && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-clipboard-lookup.sh: the program's window did not appear" >&2; exit 1; }
(exec timeout 120 wine notepad.exe "$(winepath -w "$TEXT")") &
editor=$!
notepad="$(wine_session_window notepad.exe --class)" ||
  { echo "show-clipboard-lookup.sh: notepad did not appear" >&2; exit 1; }
sleep 1
# Notepad under the dictionary's window and its picture viewer, where both stay in sight.
xdotool windowmove "$notepad" 0 346 windowsize "$notepad" 772 110
sleep 0.5
xdotool windowactivate --sync "$notepad" 2>/dev/null || xdotool windowfocus "$notepad"
sleep 0.5
# The first word, with the blank after it, as ctrl+shift+Right selects it.
xdotool key --delay 150 ctrl+Home shift+ctrl+Right
sleep 0.5
xdotool key --delay 200 ctrl+c ctrl+c
sleep 2
import -window root -crop 772x460+0+0 +repage docs/screenshot-clipboard-lookup.png
kill "$program" "$editor" 2>/dev/null || true
wait "$program" "$editor" 2>/dev/null || true
echo "screenshot: docs/screenshot-clipboard-lookup.png"
echo "== the look-up in dist/lugatix.log"
iconv -f CP1254 -t UTF-8 dist/lugatix.log | grep -a -i "pano\|kopyalanan"
