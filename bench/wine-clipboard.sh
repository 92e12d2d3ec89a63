#!/bin/bash
# The double-copy look-up of lugatix.exe under Wine, on the FreeDict dictionary: from the second
# copy of a word to its entry shown, measured by bench/win/clipboard_latency.cpp from another
# program. Usage: bench/wine-clipboard.sh [LOCALE]   (tr_TR.UTF-8 by default)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win >/dev/null
DICTBUILD=build/native/tools/dictbuild/dictbuild
FOLDER=build/bench-clipboard
rm -rf "$FOLDER" && mkdir -p "$FOLDER"
"$DICTBUILD" freedict "$FOLDER/dict.db" >/dev/null
cp build/win/app/lugatix.exe "$FOLDER/"

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-bench"
LOCALE="${1:-tr_TR.UTF-8}"
LANG="$LOCALE" LC_ALL="$LOCALE" timeout 300 wine build/win/bench/win/clipboard_latency.exe "$(winepath -w "$FOLDER")"
