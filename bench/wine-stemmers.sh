#!/bin/bash
# What Hunspell's dictionaries cost lugatix.exe under Wine, on the FreeDict dictionary: the
# program run from a folder without them and from one with them (bench/win/stemmer_load.cpp),
# start-up, load time, memory and the hand-over of inflected words compared.
# Usage: bench/wine-stemmers.sh [LOCALE]   (tr_TR.UTF-8, the default)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win >/dev/null
DICTBUILD=build/native/tools/dictbuild/dictbuild
FOLDER=build/bench-stemmers
rm -rf "$FOLDER" && mkdir -p "$FOLDER/without" "$FOLDER/with/hunspell"
"$DICTBUILD" freedict "$FOLDER/without/dict.db" >/dev/null
cp build/win/app/lugatix.exe "$FOLDER/without/"
cp "$FOLDER/without/lugatix.exe" "$FOLDER/without/dict.db" "$FOLDER/with/"
cp /usr/share/hunspell/tr_TR.aff /usr/share/hunspell/tr_TR.dic /usr/share/hunspell/en_US.aff \
   /usr/share/hunspell/en_US.dic "$FOLDER/with/hunspell/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-bench"
LOCALE="${1:-tr_TR.UTF-8}"
LANG="$LOCALE" LC_ALL="$LOCALE" timeout 600 wine build/win/bench/win/stemmer_load.exe \
  "$(winepath -w "$FOLDER/without")" "$(winepath -w "$FOLDER/with")"
