#!/bin/bash
# Every test: native, native with sanitizers, and the Windows build under Wine.
# Installs what is missing first (scripts/setup.sh), so it runs on a fresh Debian 12 machine.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
JOBS="$(nproc)"

bash scripts/setup.sh
bash scripts/build.sh native asan win
# The default dictionary, which the end-to-end tests of the technical glossary run on, and the
# setup program and the portable zip, which the setup tests install and unpack.
bash scripts/make-dictionary.sh
bash scripts/package.sh

echo "== native tests"
ctest --test-dir build/native --output-on-failure
echo "== sanitizer tests (ASan + UBSan)"
ctest --test-dir build/asan --output-on-failure

echo "== Windows tests under Wine"
source scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$ROOT/build/wine-test"
ctest --test-dir build/win --output-on-failure -j1
