#!/bin/bash
# Builds the native Release build, makes the FreeDict and the 1,000,000-headword synthetic
# dictionaries (timing each build and its peak memory) and runs the dictionary benchmarks on
# both, then the hand-over of inflected words on FreeDict, then the user's words (words.db), then
# bench/side-by-side.sh: the scan and the prefix lookup side by side with Debian's dictionary
# server dictd on the same FreeDict data and the same texts. Results go to the terminal and to
# build/bench-data/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target dictbuild dictionary_bench inflection_bench words_bench >/dev/null

DATA=build/bench-data
mkdir -p "$DATA"
DICTBUILD=build/release/tools/dictbuild/dictbuild

# Runs a dictbuild command under /usr/bin/time and prints its wall time and peak memory.
timed_build() {
  local label="$1"; shift
  /usr/bin/time -v "$DICTBUILD" "$@" >"$DATA/$label.out" 2>"$DATA/$label.time"
  local wall peak
  wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$DATA/$label.time")"
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$DATA/$label.time")"
  echo "build $label: wall $wall, peak memory $((peak / 1024)) MiB"
}

echo "== dictionary builds ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
timed_build freedict freedict "$DATA/freedict.db"
timed_build synthetic-1m synthetic 1000000 "$DATA/synthetic-1m.db"

echo "== keystroke and scan benchmarks"
build/release/bench/dictionary_bench \
  --db=freedict="$DATA/freedict.db" --db=synthetic1m="$DATA/synthetic-1m.db" \
  --benchmark_counters_tabular=true "$@" | tee "$DATA/dictionary_bench.txt"

echo "== inflected words handed over, and the Hunspell dictionaries' load"
build/release/bench/inflection_bench --db="$DATA/freedict.db" --hunspell=/usr/share/hunspell \
  --benchmark_counters_tabular=true | tee "$DATA/inflection_bench.txt"

echo "== the user's words: start-up's read of the recent look-ups, the writer's queue"
build/release/bench/words_bench --store="$DATA/words-bench.db" --benchmark_counters_tabular=true \
  | tee "$DATA/words_bench.txt"

# Last, the scan and the prefix lookup side by side with dictd on the same data and texts.
bash bench/side-by-side.sh
