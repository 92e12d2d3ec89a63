#!/bin/bash
# Builds the program, lays out the program folder dist/ and starts lugatix.exe under Wine
# with the Turkish code page. Without a display it uses a virtual one and saves a screenshot
# of the screen to dist/screenshot.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win

# The default dictionary: Debian's FreeDict files and the technical glossary.
bash scripts/make-dictionary.sh

rm -rf dist && mkdir -p dist
cp build/win/app/lugatix.exe build/dict.db dist/
# A few illustrations for English headwords, shown beside their entries.
bash scripts/make-demo-pictures.sh dist/resim >/dev/null
# The banner set that rotates in the window's banner frame.
bash scripts/make-demo-banners.sh dist/banner >/dev/null
# Debian's Hunspell dictionaries, for the stems of inflected words handed over, with the
# licenses of the dictionaries and of Hunspell's library in the program.
mkdir -p dist/hunspell
cp /usr/share/hunspell/tr_TR.aff /usr/share/hunspell/tr_TR.dic /usr/share/hunspell/en_US.aff \
   /usr/share/hunspell/en_US.dic dist/hunspell/
cp /usr/share/doc/hunspell-tr/copyright dist/hunspell/tr_TR-copyright.txt
cp /usr/share/doc/hunspell-en-us/copyright dist/hunspell/en_US-copyright.txt
for license in build/deps/hunspell/COPYING*; do
  cp "$license" "dist/hunspell/Hunspell-$(basename "$license").txt"
done
# The licenses of the technical glossary's sources.
cp -r build/glossary-licenses dist/glossary-licenses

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
