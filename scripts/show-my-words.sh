#!/bin/bash
# Shows "Kelimelerim": a few English words looked up with Enter (one twice), two of them starred
# with Ctrl+D, then the words window (Ctrl+L) on its history. The program folder dist/ (laid out by
# scripts/lay-out-program.sh dist) is started with a words.db of its own (portable mode).
#
#   scripts/show-my-words.sh     (after scripts/lay-out-program.sh dist)
#
# Writes docs/screenshot-my-words.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-my-words.sh: lay out dist/ first (scripts/lay-out-program.sh dist)" >&2; exit 1; }

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

wine_session_demo_folder my-words
touch "$DEMO_FOLDER/portable"  # the words stay in the demo folder
wine_session_start_demo
sleep 2
first=1
for word in transistor capacitor gear lever pulley circuit gear; do
  if [ $first = 1 ]; then wine_session_type_in english "$word"; first=0; else xdotool type --delay 60 "$word"; fi
  xdotool key Return
  sleep 1
  case $word in transistor|lever) xdotool key ctrl+d; sleep 1 ;; esac
  xdotool key End shift+Home BackSpace
done
xdotool key ctrl+l
sleep 2
WORDS_WINDOW="$(wine_session_window 'Kelimelerim')"
# The history tab: "Geçmiş", the second tab.
xdotool mousemove --window "$WORDS_WINDOW" 145 44 click 1
sleep 1
wine_session_shoot "$WORDS_WINDOW" docs/screenshot-my-words.png
xdotool key Escape
sleep 1
wine_session_end_demo
echo "screenshot: docs/screenshot-my-words.png"
