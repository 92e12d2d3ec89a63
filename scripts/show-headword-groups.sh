#!/bin/bash
# Shows a headword that the dictionary stores in many rows, once in the list with all its
# translations in one entry: "sert" in the Turkish direction (62 rows), then the English
# homographs of "bound". The program folder dist/ (laid out by ./run) is started and the
# direction buttons clicked and the words typed with real keys.
#
#   scripts/show-headword-groups.sh     (after ./run)
#
# Writes docs/screenshot-sert.png and docs/screenshot-bound.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
[ -f dist/lugatix.exe ] || { echo "show-headword-groups.sh: run ./run first (dist/ is missing)" >&2; exit 1; }

source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-run"
wine_session_plain_settings
wine_session_demo_folder headword-groups
wine_session_start_demo
sleep 2
wine_session_type_in turkish sert
sleep 2
wine_session_shoot "$DEMO_WINDOW" docs/screenshot-sert.png
wine_session_type_in english bound
sleep 2
wine_session_shoot "$DEMO_WINDOW" docs/screenshot-bound.png
wine_session_end_demo
echo "screenshots: docs/screenshot-sert.png docs/screenshot-bound.png"
