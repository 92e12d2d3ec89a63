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
  if ! cmake --build "build/$build" -j"$JOBS" >"build/$build/build.log" 2>&1; then
    grep -v -E '^\[ *[0-9]+%\]|Scanning dependencies|^Consolidate compiler' "build/$build/build.log" | tail -40
    echo "build $build failed (whole output in build/$build/build.log)" >&2
    exit 1
  fi
  # Warnings stay visible.
  grep -E 'warning:' "build/$build/build.log" || true
done
