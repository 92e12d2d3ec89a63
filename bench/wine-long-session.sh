#!/bin/bash
# A long session of lugatix.exe under Wine on the FreeDict dictionary, with the demo pictures and
# the demo banners, driven by bench/win/long_session.cpp from outside while it samples the
# process's memory, handles, GDI objects and windows. Arguments go to long_session (counts,
# rounds, --wm-char); without them it runs the full session. Before the session,
# bench/win/rich_edit_leak.cpp measures the rich-edit control alone.
#
#   bench/wine-long-session.sh [--keys N] [--rounds N] ...
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win >/dev/null
DICTBUILD=build/native/tools/dictbuild/dictbuild
FOLDER=build/bench-long-session
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
"$DICTBUILD" freedict "$FOLDER/dict.db" >/dev/null
cp build/win/app/lugatix.exe "$FOLDER/"
bash scripts/make-demo-pictures.sh "$FOLDER/resim" >/dev/null
bash scripts/make-demo-banners.sh "$FOLDER/banner" >/dev/null
# The demo images, each shown for one timer step (a display time of 0): the strip changes every
# 100 ms, so a thousand rotations take minutes, not hours.
{
  printf '# Uzun oturum: her banner bir zamanlayici adimi\r\n2006-05-01\r\n'
  awk '!/^#/ && NF == 3 { printf "%s %s 0\r\n", $1, $2 }' "$FOLDER/banner/banner.dat"
} >"$FOLDER/banner/banner.long"
mv "$FOLDER/banner/banner.long" "$FOLDER/banner/banner.dat"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-long"
# The rich-edit control alone: what a document ending in a paragraph mark costs it.
timeout 300 wine build/win/bench/win/rich_edit_leak.exe
# The daily banner update goes to a closed port of this machine, never to the network.
export http_proxy=http://127.0.0.1:9
timeout 7200 wine build/win/bench/win/long_session.exe "$(winepath -w "$FOLDER")" "$@"
