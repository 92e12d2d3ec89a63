#!/bin/bash
# The headword scan of lugatix.exe under Wine, on the FreeDict dictionary and on the synthetic
# one of 1,000,000 headwords per table, timed by bench/win/scan_latency.cpp from outside: once
# with the table read for the scan beforehand (in the background), once at once ("cold").
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win >/dev/null
DICTBUILD=build/native/tools/dictbuild/dictbuild
DATA=build/bench-data
mkdir -p "$DATA"
[ -s "$DATA/freedict.db" ] || "$DICTBUILD" freedict "$DATA/freedict.db" >/dev/null
[ -s "$DATA/synthetic-1m.db" ] || "$DICTBUILD" synthetic 1000000 "$DATA/synthetic-1m.db" >/dev/null

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-bench"
for data in freedict synthetic-1m; do
  folder="build/bench-scan-$data"
  rm -rf "$folder" && mkdir -p "$folder"
  cp build/win/app/lugatix.exe "$folder/"
  ln -f "$DATA/$data.db" "$folder/dict.db"
  echo "== $data"
  timeout 600 wine build/win/bench/win/scan_latency.exe "$(winepath -w "$folder")" ab
  timeout 600 wine build/win/bench/win/scan_latency.exe "$(winepath -w "$folder")" ab --cold
done
