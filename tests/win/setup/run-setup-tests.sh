#!/bin/bash
# Runs the setup tests (setup_tests.exe) in a Wine prefix of their own, made fresh, with the
# packages of scripts/package.sh (which the test command runs first) and the portable zip
# unpacked into a folder with Turkish letters. Inside the session of scripts/test.sh: its display.
#   run-setup-tests.sh SETUP_TESTS_EXE
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
TESTS="$1"
SETUP="$(ls "$ROOT"/dist/Zelvani-2006-*-setup.exe 2>/dev/null | head -1)"
ZIP="$(ls "$ROOT"/dist/Zelvani-2006-*-portable.zip 2>/dev/null | head -1)"
if [ -z "$SETUP" ] || [ -z "$ZIP" ]; then
  echo "run-setup-tests.sh: no packages in dist/ (run scripts/package.sh)" >&2
  exit 1
fi
HOME_DIR="$ROOT/build/wine-setup-test"
rm -rf "$HOME_DIR" && mkdir -p "$HOME_DIR"
PORTABLE="$HOME_DIR/Taşınabilir Sözlük"
mkdir -p "$PORTABLE" && unzip -q "$ZIP" -d "$PORTABLE"

source "$ROOT/scripts/wine-session.sh"
previous_prefix="${WINEPREFIX:-}"
wine_session_start "$HOME_DIR"
wine_session_unmanaged
status=0
LUGATIX_SETUP_EXE="$(winepath -w "$SETUP")" \
LUGATIX_PORTABLE_FOLDER="$(winepath -w "$PORTABLE/Zelvani 2006")" \
  timeout -k 10 600 wine "$TESTS" || status=$?
timeout 30 wineserver -k >/dev/null 2>&1 || true
timeout 30 wineserver -w >/dev/null 2>&1 || true
[ -n "$previous_prefix" ] && export WINEPREFIX="$previous_prefix"
exit "$status"
