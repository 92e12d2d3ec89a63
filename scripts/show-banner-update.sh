#!/bin/bash
# Shows the daily banner update at work. The program folder dist/ (laid out by ./run) starts
# with the demo banner set; a banner server on 127.0.0.1 (the tests' tests/win/bannerServer.py)
# offers the newer set, and the program reaches it as a user's machine with a web proxy would:
# http_proxy points at the local server, the program asks for its real server address. The
# server answers after a few seconds, so the first screenshot shows the old set and the second
# one the new set, loaded while the program runs:
#
#   scripts/show-banner-update.sh       (after ./run)
#
# Writes dist/banner-update-before.png, dist/banner-update-after.png and
# docs/screenshot-banner-update.png (both side by side), and prints the update's log lines.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-banner-update.sh: run ./run first (dist/ is missing)" >&2; exit 1; }

# The program starts with the demo set; the server offers the newer one, after 6 seconds.
rm -rf dist/banner && bash scripts/make-demo-banners.sh dist/banner >/dev/null
SERVER="$ROOT/build/banner-server-demo"
rm -rf "$SERVER" && mkdir -p "$SERVER/files"
bash scripts/make-demo-banners.sh "$SERVER/files" --update >/dev/null
echo 6 >"$SERVER/files/banner.dat.delay"
python3 tests/win/bannerServer.py "$SERVER/files" "$SERVER/port" "$SERVER/requests" &
server=$!
for _ in $(seq 1 50); do [ -s "$SERVER/port" ] && break; sleep 0.1; done
port="$(cat "$SERVER/port")"

source scripts/wine-session.sh
stop_all() {
  kill "$server" 2>/dev/null || true
  wine_session_stop
}
trap stop_all EXIT
wine_session_start "$ROOT/build/wine-run"

(cd dist && http_proxy="http://127.0.0.1:$port" exec timeout 120 wine lugatix.exe) &
program=$!
window="$(wine_session_window 'Zelvani 2006')" ||
  { echo "show-banner-update.sh: the program's window did not appear" >&2; exit 1; }
sleep 2
import -window "$window" dist/banner-update-before.png
for _ in $(seq 1 200); do
  grep -aq 'Banner sistem basari ile baslatildi.*' <(grep -a -A50 'BANNERLAR BASARI' dist/lugatix.log 2>/dev/null) && break
  sleep 0.1
done
sleep 1
import -window "$window" dist/banner-update-after.png
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

convert dist/banner-update-before.png dist/banner-update-after.png -background white -splice 12x0 +append \
  -chop 12x0 docs/screenshot-banner-update.png
echo "screenshots: dist/banner-update-before.png, dist/banner-update-after.png, docs/screenshot-banner-update.png"
echo "== requests the server answered"
cat "$SERVER/requests"
echo "== the update in dist/lugatix.log"
iconv -f CP1254 -t UTF-8 dist/lugatix.log | sed -n '/Simdi server dan/,$p'
