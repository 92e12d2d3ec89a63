#!/bin/bash
# Shows the program on a Windows of another code page: the program folder dist/ (laid out by
# ./run) is copied to a folder named "Sözlük İşleri" and started under an English locale (ANSI
# code page 1252, which has no ş ğ ı İ). The Turkish direction is chosen with a click, "sis" is
# typed with real keys, and the pointer rests on the direction button for its tip (inside the
# window, so the shot is the window alone):
#
#   scripts/show-code-page.sh [LOCALE]     (after ./run; LOCALE: en_US.UTF-8 by default)
#
# Writes docs/screenshot-cp1252.png (docs/screenshot-cp1251.png for ru_RU.UTF-8).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-code-page.sh: run ./run first (dist/ is missing)" >&2; exit 1; }
LOCALE="${1:-en_US.UTF-8}"
case "$LOCALE" in
  en_US.UTF-8) OUT=docs/screenshot-cp1252.png ;;
  ru_RU.UTF-8) OUT=docs/screenshot-cp1251.png ;;
  *) OUT="docs/screenshot-${LOCALE%%.*}.png" ;;
esac

FOLDER="$ROOT/build/code-page-demo/Sözlük İşleri"
rm -rf "$ROOT/build/code-page-demo" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

(cd "$FOLDER" && LANG="$LOCALE" LC_ALL="$LOCALE" exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-code-page.sh: the program's window did not appear" >&2; exit 1; }
sleep 2
# The "Türkçe" button, then the search box.
xdotool mousemove --window "$window" 116 57 click 1
sleep 0.5
xdotool type --delay 200 sis
xdotool mousemove --window "$window" 116 57
sleep 2
wine_session_shoot "$window" "$OUT"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshot: $OUT"
echo "== the start of the log, written in \"$FOLDER\""
iconv -f CP1254 -t UTF-8 "$FOLDER/lugatix.log" | sed -n '5,10p'
