#!/bin/bash
# Builds the program, lays out the program folder dist/ and starts lugatix.exe under Wine
# with the Turkish code page. Without a display it uses a virtual one and saves a screenshot
# of the screen to dist/screenshot.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win

# The program folder: the program, the default dictionary (FreeDict and the technical glossary),
# the demo pictures and banners, the Hunspell dictionaries and the licenses.
bash scripts/lay-out-program.sh dist

had_display="${DISPLAY:-}"
source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
# Like a Windows machine with the web browser installed: its context-menu extension key exists.
timeout 60 wine reg add 'HKCU\Software\Microsoft\Internet Explorer\MenuExt' /f >/dev/null 2>&1 || true

echo "== starting dist/lugatix.exe"
(cd dist && exec wine lugatix.exe "$@") &
program=$!

if [ -z "$had_display" ]; then
  # Nobody can see the virtual display: photograph what a user would see, answer the one-time
  # browser note of a first start the way a user would, photograph the window, end.
  sleep 5
  import -window root dist/first-start.png 2>/dev/null || true
  if ! grep -aq 'Tarayici entegrasyonu yapildi' dist/lugatix.log 2>/dev/null; then
    echo "first start: the browser note is shown (dist/first-start.png); answering it"
    xdotool key Return 2>/dev/null || true
    sleep 3
  fi
  window="$(xdotool search --name '^Zelvani 2006$' 2>/dev/null | head -1 || true)"
  import -window "${window:-root}" dist/screenshot.png 2>/dev/null &&
    echo "screenshot: dist/screenshot.png"
  if kill -0 "$program" 2>/dev/null; then
    kill "$program" 2>/dev/null || true
  fi
fi
wait "$program" 2>/dev/null || true
echo "== dist/lugatix.log"
cat dist/lugatix.log 2>/dev/null | iconv -f CP1254 -t UTF-8 || true
