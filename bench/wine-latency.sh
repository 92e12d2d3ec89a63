#!/bin/bash
# Start-up time and keystroke-to-display latency of lugatix.exe under Wine, on the FreeDict
# dictionary, measured by bench/win/keystroke_latency.cpp from outside the program.
# Usage: bench/wine-latency.sh [LOCALE] [BASELINE_EXE]
#   LOCALE: tr_TR.UTF-8, the default: code page 1254; en_US.UTF-8: 1252; ru_RU.UTF-8: 1251.
#   BASELINE_EXE: another build of lugatix.exe (an older commit's build/win/app/lugatix.exe),
#   measured side by side on the same dictionary in the same session: baseline, this build,
#   baseline, this build.
# LUGATIX_LATENCY_WORDS=1: the program folder is portable and holds a words.db of 10,000 look-ups
# (made by bench/words_bench), as years of use leave it; an older build ignores both.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win >/dev/null
DICTBUILD=build/native/tools/dictbuild/dictbuild
FOLDER=build/bench-latency
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
"$DICTBUILD" freedict "$FOLDER/dict.db" >/dev/null
cp build/win/app/lugatix.exe "$FOLDER/"
# As the run command lays the program out: Hunspell's dictionaries load while the user types.
mkdir -p "$FOLDER/hunspell"
cp /usr/share/hunspell/tr_TR.aff /usr/share/hunspell/tr_TR.dic /usr/share/hunspell/en_US.aff \
   /usr/share/hunspell/en_US.dic "$FOLDER/hunspell/"

if [ "${LUGATIX_LATENCY_WORDS:-0}" = 1 ]; then
  cmake --build build/native --target words_bench >/dev/null
  build/native/bench/words_bench --store="$FOLDER/words.db" --benchmark_filter=none >/dev/null
  touch "$FOLDER/portable"
fi

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-bench"
LOCALE="${1:-tr_TR.UTF-8}"
# bench/wine-clipboard.sh runs its own probe on the same program folder.
PROBE="${LUGATIX_LATENCY_PROBE:-keystroke_latency}"
BASELINE="${2:-}"
if [ -z "$BASELINE" ]; then
  LANG="$LOCALE" LC_ALL="$LOCALE" timeout 300 wine "build/win/bench/win/$PROBE.exe" "$(winepath -w "$FOLDER")"
  exit 0
fi
BASELINE_FOLDER="$FOLDER-baseline"
rm -rf "$BASELINE_FOLDER" && cp -r "$FOLDER" "$BASELINE_FOLDER"
cp "$BASELINE" "$BASELINE_FOLDER/lugatix.exe"
for round in 1 2; do
  for side in baseline this; do
    folder="$FOLDER"
    [ "$side" = baseline ] && folder="$BASELINE_FOLDER"
    echo "== $side build, round $round"
    LANG="$LOCALE" LC_ALL="$LOCALE" timeout 300 wine "build/win/bench/win/$PROBE.exe" "$(winepath -w "$folder")"
  done
done
