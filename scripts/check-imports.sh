#!/bin/bash
# Checks that a program is a 32-bit Windows GUI executable that needs nothing but Windows
# system DLLs (every runtime library linked statically).
set -euo pipefail
program="$1"
SYSTEM_DLLS="kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll comctl32.dll comdlg32.dll
ole32.dll oleaut32.dll oleacc.dll wininet.dll version.dll msvcrt.dll shlwapi.dll riched20.dll
msimg32.dll"

file "$program" | grep -q 'PE32 executable (GUI) Intel 80386' || { echo "not a PE32 i386 GUI program: $(file "$program")"; exit 1; }
status=0
while read -r dll; do
  lower="$(echo "$dll" | tr 'A-Z' 'a-z')"
  if ! grep -qw -- "$lower" <<<"$SYSTEM_DLLS"; then
    echo "imports a DLL that is not a Windows system DLL: $dll"
    status=1
  fi
done < <(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
[ "$status" = 0 ] && echo "$program: PE32 i386 GUI; imports $(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' ')"
exit "$status"
