#!/bin/bash
# Our scan and prefix lookup side by side with Debian's dictionary server dictd, on the same
# FreeDict English-Turkish data and the same texts, in the same minute. Run on its own or as the
# last step of bench/run-benchmarks.sh; results go to the terminal and to build/bench-data/.
#
# dictd is installed if missing (its service not started), started on 127.0.0.1 with a private
# configuration (no limit on matches, nor on queries per connection) and stopped by its process
# id. dictionary_bench times our side and writes the lists of texts it drew from the headwords;
# bench/dictd_match (built here too) then times dictd's MATCH on the same texts over one
# connection, as many rounds per text as our side timed each. dictd's figure is its server time: the MATCH median less the STATUS median
# (STATUS does no search: its median is the round trip, shown beside it).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh >/dev/null
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target dictbuild dictionary_bench dictd_match >/dev/null

DATA=build/bench-data
TEXTS="$DATA/texts"
mkdir -p "$DATA" "$TEXTS"
[ -s "$DATA/freedict.db" ] || build/release/tools/dictbuild/dictbuild freedict "$DATA/freedict.db" >/dev/null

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
  limit_queries 0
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

echo "== side by side with dictd ($(date -u '+%Y-%m-%d %H:%M UTC'))"
build/release/bench/dictionary_bench --db=freedict="$DATA/freedict.db" --texts-out="$TEXTS" \
  --benchmark_filter='^(scan|scanTexts|prefixes|keystroke)/en2tr/freedict(/iterations:[0-9]+)?$' \
  --benchmark_format=json >"$DATA/side-by-side.json"
# Rounds per text: as many as our side timed each (its iterations over its texts).
rounds() { python3 bench/side-by-side-table.py "$DATA" rounds "$1"; }
DICTD_MATCH=build/release/bench/dictd_match
"$DICTD_MATCH" "$DICTD_PORT" eng-tur substring ab | tee "$DATA/dictd-substring.txt"
"$DICTD_MATCH" "$DICTD_PORT" eng-tur substring --words="$TEXTS/scan-texts-en2tr-freedict.txt" \
  "$(rounds scanTexts/en2tr/freedict)" | tee "$DATA/dictd-substring-texts.txt"
"$DICTD_MATCH" "$DICTD_PORT" eng-tur prefix --words="$TEXTS/prefixes-en2tr-freedict.txt" \
  "$(rounds prefixes/en2tr/freedict)" | tee "$DATA/dictd-prefixes.txt"
stop_dictd

python3 bench/side-by-side-table.py "$DATA" table | tee "$DATA/side-by-side.md"
