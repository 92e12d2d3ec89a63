#!/bin/bash
# Builds, from the same build as the run command, the setup program and the portable zip:
#
#   dist/Zelvani-2006-<version>-setup.exe     NSIS, Unicode, in Turkish, per-user install
#   dist/Zelvani-2006-<version>-portable.zip  the program folder "Zelvani 2006", ready to run, with
#                                             the file "portable" beside lugatix.exe
#
# The version is the version resource's (VERSION_FILE_NUMBERS in res/resource.h).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh native win

VERSION="$(sed -n 's/^#define VERSION_FILE_NUMBERS *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1.\2.\3.\4/p' res/resource.h)"
[ -n "$VERSION" ] || { echo "package.sh: no version in res/resource.h" >&2; exit 1; }
PROGRAM="build/package/Zelvani 2006"
bash scripts/lay-out-program.sh "$PROGRAM"

mkdir -p dist
SETUP="dist/Zelvani-2006-$VERSION-setup.exe"
ZIP="dist/Zelvani-2006-$VERSION-portable.zip"
rm -f "$SETUP" "$ZIP"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DPROGRAM_FOLDER="$ROOT/$PROGRAM" \
  -DICON="$ROOT/build/win/res/art/lugatix.ico" -DOUT="$ROOT/$SETUP" scripts/installer/zelvani.nsi
# The zip's copy keeps Kelimelerim beside the program: the file "portable" switches the program
# to it. The setup never installs this file (its sections name every file they install).
printf '\xef\xbb\xbfBu dosya varken Kelimelerim (sık kullanılanlar ve geçmiş) programın yanındaki words.db dosyasında tutulur.\r\n' \
  >"$PROGRAM/portable"
# The folder itself in the zip, its name in UTF-8 (the zip's language flag set), files in a fixed
# order and without the build machine's owners.
(cd build/package && zip -q -r -X -9 "$ROOT/$ZIP" "Zelvani 2006")
ls -l "$SETUP" "$ZIP" | awk '{ printf "%s: %d bytes\n", $NF, $5 }'
