#!/bin/bash
# Builds the fuzz targets (clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# under build/fuzz and runs each one for SECONDS, one after the other, then prints a table:
# target, executions, findings.
#
#   bench/fuzz.sh SECONDS [TARGET...]
#
# Each target grows its corpus in build/fuzz/corpus/<target>, seeded from tests/fuzz/seeds and,
# for the dictd readers, FreeDict's own files; inputs that fail go to
# build/fuzz/findings/<target>/, the whole output to build/fuzz/logs/<target>.log. A finding,
# once fixed, is kept in tests/fuzz/regressions/<target>/, which the native tests replay.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: bench/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
SECONDS_EACH="$1"
shift
if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=()
  for source in tests/fuzz/*_fuzz.cpp; do
    name="$(basename "$source")"
    TARGETS+=("${name%_fuzz.cpp}")
  done
fi

bash scripts/setup.sh
FUZZ=build/fuzz
cmake -S . -B "$FUZZ" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUGATIX_FUZZ=ON -DLUGATIX_BENCH=OFF >/dev/null
if ! cmake --build "$FUZZ" -j"$(nproc)" --target fuzz_targets >"$FUZZ/build.log" 2>&1; then
  tail -40 "$FUZZ/build.log"
  echo "fuzz build failed (whole output in $FUZZ/build.log)" >&2
  exit 1
fi

# Real files of the formats the dictd readers take, beside the small seeds.
extra_seeds() {
  case "$1" in
    dictdIndex) echo /usr/share/dictd/freedict-tur-eng.index ;;
    dictzip) echo /usr/share/dictd/freedict-tur-eng.dict.dz ;;
  esac
}

# Longer inputs where the limits lie further out: entry texts of 4999 bytes, documents of 9999.
max_len() {
  case "$1" in
    entryDocument|tsvImport) echo 20000 ;;
    *) echo 0 ;;  # libFuzzer's choice: the longest seed, at least 4096
  esac
}

declare -A EXECUTIONS FINDINGS
for target in "${TARGETS[@]}"; do
  program="$FUZZ/tests/fuzz/${target}_fuzz"
  [ -x "$program" ] || { echo "fuzz.sh: no fuzz target $target" >&2; exit 2; }
  corpus="$FUZZ/corpus/$target"
  findings="$FUZZ/findings/$target"
  log="$FUZZ/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$FUZZ/logs"
  for file in tests/fuzz/seeds/"$target"/* $(extra_seeds "$target"); do
    # Seeds the corpus lacks; what the fuzzer made of them stays.
    if [ -f "$file" ] && [ ! -e "$corpus/$(basename "$file")" ]; then cp "$file" "$corpus"/; fi
  done
  before="$(find "$findings" -type f | wc -l)"
  echo "== $target: $SECONDS_EACH s"
  status=0
  "$program" "$corpus" -max_total_time="$SECONDS_EACH" -max_len="$(max_len "$target")" \
    -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  after="$(find "$findings" -type f | wc -l)"
  EXECUTIONS[$target]="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  FINDINGS[$target]=$((after - before))
  if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|fuzz check failed|Test unit written' "$log" | head -5 || true
  fi
done

echo
printf '%-20s %12s %9s\n' target executions findings
for target in "${TARGETS[@]}"; do
  printf '%-20s %12s %9s\n' "$target" "${EXECUTIONS[$target]:-?}" "${FINDINGS[$target]}"
done
echo "(each target $SECONDS_EACH s; findings in $FUZZ/findings/<target>/)"
