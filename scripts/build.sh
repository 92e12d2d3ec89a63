#!/bin/bash
# Configures and builds the named builds (native, asan, win) under build/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
JOBS="$(nproc)"

for build in "$@"; do
  case "$build" in
    native) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    asan)   args=(-DCMAKE_BUILD_TYPE=Debug -DLUGATIX_SANITIZE=ON -DLUGATIX_BENCH=OFF) ;;
    win)    args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw-i686.cmake") ;;
    *) echo "build.sh: unknown build $build" >&2; exit 2 ;;
  esac
  echo "== build $build"
  cmake -S . -B "build/$build" "${args[@]}" >/dev/null
  cmake --build "build/$build" -j"$JOBS" 2>&1 | grep -v -E '^\[ *[0-9]+%\]|^gmake|Scanning dependencies|^Consolidate compiler' || true
  test "${PIPESTATUS[0]}" -eq 0
done
