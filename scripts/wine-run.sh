#!/bin/bash
# Runs one Windows program under Wine, bounded in time; CTest's emulator for the Windows build.
# The environment comes from wine-session.sh (prefix, display, locale, warm wineserver).
if [ -z "${LUGATIX_WINE_SESSION:-}" ]; then
  echo "wine-run.sh: start Windows programs through scripts/test.sh or scripts/wine-session.sh" >&2
  exit 2
fi
exec timeout -k 10 "${LUGATIX_WINE_TIMEOUT:-300}" wine "$@"
