#!/bin/bash
# Builds the native Release build, makes the FreeDict and the 1,000,000-headword synthetic
# dictionaries (timing each build and its peak memory) and runs the dictionary benchmarks on
# both, then the hand-over of inflected words on FreeDict, then the scan and the keystroke side by
# side with Debian's dictionary server dictd on the same FreeDict data (installed if missing,
# started on 127.0.0.1 with a private configuration and stopped by its process id). Results go to
# the terminal and to build/bench-data/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target dictbuild dictionary_bench inflection_bench >/dev/null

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

# Side by side with Debian's dictionary server on the same FreeDict English-Turkish data, in the
# same minute: dictd on 127.0.0.1 with a private configuration (no match limit), our scan and
# keystroke medians against its substring and prefix MATCH.
echo "== side by side with dictd"
if ! command -v dictd >/dev/null; then
  # The package's own service is not started: this script starts its private server.
  policy=/usr/sbin/policy-rc.d
  made_policy=0
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod +x "$policy" && made_policy=1
  fi
  apt-get install -y -qq --no-install-recommends dictd >/dev/null
  [ "$made_policy" = 1 ] && rm -f "$policy"
fi
DICTD_DIR="$ROOT/$DATA/dictd"
DICTD_PORT=26281
rm -rf "$DICTD_DIR" && mkdir -p "$DICTD_DIR"
cat >"$DICTD_DIR/dictd.conf" <<CONF
global {
  listen_to 127.0.0.1
  port $DICTD_PORT
  pid_file $DICTD_DIR/dictd.pid
  limit_matches 0
}
access {
  allow 127.0.0.1
}
database eng-tur {
  data /usr/share/dictd/freedict-eng-tur.dict.dz
  index /usr/share/dictd/freedict-eng-tur.index
}
CONF
# dictd drops its rights to its own user, who writes the process id file.
chown dictd "$DICTD_DIR" 2>/dev/null || chmod 777 "$DICTD_DIR"
dictd -c "$DICTD_DIR/dictd.conf"
stop_dictd() { [ -s "$DICTD_DIR/dictd.pid" ] && kill "$(cat "$DICTD_DIR/dictd.pid")" 2>/dev/null || true; }
trap stop_dictd EXIT
for _ in $(seq 1 50); do
  [ -s "$DICTD_DIR/dictd.pid" ] && (exec 3<>"/dev/tcp/127.0.0.1/$DICTD_PORT") 2>/dev/null && break
  sleep 0.1
done

build/release/bench/dictionary_bench --db=freedict="$DATA/freedict.db" \
  --benchmark_filter='^(scan|keystroke)/en2tr/freedict$' --benchmark_format=json \
  >"$DATA/side-by-side.json"
python3 bench/dictd-match.py "$DICTD_PORT" eng-tur substring ab | tee "$DATA/dictd-substring.txt"
python3 bench/dictd-match.py "$DICTD_PORT" eng-tur prefix ab | tee "$DATA/dictd-prefix.txt"
stop_dictd
python3 - "$DATA" <<'PY'
import json, re, sys
data = sys.argv[1]
ours = {b["name"]: b for b in json.load(open(data + "/side-by-side.json"))["benchmarks"]}
def server(name):
    text = open(data + "/dictd-%s.txt" % name).read()
    return float(re.search(r"server time ([0-9.]+) us", text).group(1)), re.search(r"(\d+) matches", text).group(1)
substring, substring_matches = server("substring")
prefix, prefix_matches = server("prefix")
scan = ours["scan/en2tr/freedict"]
keystroke = ours["keystroke/en2tr/freedict"]
print("%-44s %12s %12s %8s" % ("FreeDict English-Turkish, \"ab\"", "lugatix", "dictd", "ratio"))
print("%-44s %9.1f us %9.1f us %7.1fx" % (
    "scan / MATCH substring (%d / %s matches)" % (scan["matches"], substring_matches),
    scan["median_us"], substring, substring / scan["median_us"]))
print("%-44s %9.1f us %9.1f us %7.1fx" % (
    "keystroke core / MATCH prefix (- / %s)" % prefix_matches,
    keystroke["median_us"], prefix, prefix / keystroke["median_us"]))
PY
