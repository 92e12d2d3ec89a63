#!/bin/bash
# Shows an inflected word handed over: the program folder dist/ (laid out by ./run, with its
# Hunspell dictionaries) is started, and once the dictionaries are loaded a second start hands
# over "dirençlerin", as a browser page or a shortcut would; the list lands on "direnç".
#
#   scripts/show-inflected-word.sh     (after ./run)
#
# Writes docs/screenshot-inflected-word.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -d dist/hunspell ] || { echo "show-inflected-word.sh: run ./run first (dist/hunspell is missing)" >&2; exit 1; }
OUT=docs/screenshot-inflected-word.png

FOLDER="$ROOT/build/inflected-demo"
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp -r dist/lugatix.exe dist/dict.db dist/resim dist/banner dist/hunspell "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings

(cd "$FOLDER" && exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-inflected-word.sh: the program's window did not appear" >&2; exit 1; }
for _ in $(seq 1 60); do
  grep -aq 'Hunspell sozlukleri yuklendi' "$FOLDER/lugatix.log" 2>/dev/null && break
  sleep 0.5
done
(cd "$FOLDER" && timeout 60 wine lugatix.exe "TRdirençlerin")
sleep 2
wine_session_shoot "$window" "$OUT"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "screenshot: $OUT"
echo "== the log's lines of the dictionaries and the hand-over"
iconv -f CP1254 -t UTF-8 "$FOLDER/lugatix.log" | grep -a 'Hunspell\|Cekimli'
