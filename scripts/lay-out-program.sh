#!/bin/bash
# Lays out the program folder, everything lugatix.exe finds beside itself, from the builds
# (after scripts/build.sh native win):
#
#   scripts/lay-out-program.sh FOLDER      (the run command's is dist/)
#
# The program and the default dictionary (made by scripts/make-dictionary.sh), the demo pictures
# and banners, Debian's Hunspell dictionaries, and the licenses of what it holds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
FOLDER="$1"

bash scripts/make-dictionary.sh

rm -rf "$FOLDER" && mkdir -p "$FOLDER"
cp build/win/app/lugatix.exe build/dict.db "$FOLDER/"
# A few illustrations for English headwords, shown beside their entries.
bash scripts/make-demo-pictures.sh "$FOLDER/resim" >/dev/null
# The banner set that rotates in the window's banner frame.
bash scripts/make-demo-banners.sh "$FOLDER/banner" >/dev/null
# Debian's Hunspell dictionaries, for the stems of inflected words handed over, with the
# licenses of the dictionaries and of Hunspell's library in the program.
mkdir -p "$FOLDER/hunspell"
cp /usr/share/hunspell/tr_TR.aff /usr/share/hunspell/tr_TR.dic /usr/share/hunspell/en_US.aff \
   /usr/share/hunspell/en_US.dic "$FOLDER/hunspell/"
cp /usr/share/doc/hunspell-tr/copyright "$FOLDER/hunspell/tr_TR-copyright.txt"
cp /usr/share/doc/hunspell-en-us/copyright "$FOLDER/hunspell/en_US-copyright.txt"
for license in build/deps/hunspell/COPYING*; do
  cp "$license" "$FOLDER/hunspell/Hunspell-$(basename "$license").txt"
done
# The licenses of the technical glossary's sources, and of the dictionary and the libraries.
cp -r build/glossary-licenses "$FOLDER/glossary-licenses"
mkdir -p "$FOLDER/licenses"
cp /usr/share/doc/dict-freedict-eng-tur/copyright "$FOLDER/licenses/freedict-eng-tur-copyright.txt"
cp /usr/share/doc/dict-freedict-tur-eng/copyright "$FOLDER/licenses/freedict-tur-eng-copyright.txt"
cp res/licenses/LISANSLAR.txt "$FOLDER/LISANSLAR.txt"
