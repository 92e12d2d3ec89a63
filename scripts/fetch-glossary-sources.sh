#!/bin/bash
# Fetches the Turkish translations of engineering and office programs from Debian's archive for
# the technical glossary (dictbuild's --glossary), into a cache in the build tree:
#
#   scripts/fetch-glossary-sources.sh [CACHE]      (default build/glossary)
#
# Each package is downloaded with `apt-get download` (nothing is installed) and only its Turkish
# catalogues and its copyright file are taken out, to CACHE/<package>/. Qt catalogues (.qm) are
# written out as gettext text catalogues (.po) by Qt's own lconvert, taken out of Debian's
# qttools5-dev-tools the same way. WordNet's English word frequencies come with them (see below).
# A package already in the cache is not fetched again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${1:-$ROOT/build/glossary}"
mkdir -p "$CACHE/debs"
CACHE="$(cd "$CACHE" && pwd)"

# package and the path of its Turkish catalogues inside it (a file, or a folder ending in /)
SOURCES=(
  "kicad ./usr/share/locale/tr/LC_MESSAGES/kicad.mo"
  "libreoffice-l10n-tr ./usr/lib/libreoffice/program/resource/tr/LC_MESSAGES/"
  "librecad-data ./usr/share/librecad/qm/librecad_tr.qm"
  "qgis-common ./usr/share/qgis/i18n/qgis_tr.qm"
  "kalzium-data ./usr/share/locale/tr/LC_MESSAGES/kalzium.mo"
  "labplot-data ./usr/share/locale/tr/LC_MESSAGES/labplot2.mo"
  "step ./usr/share/locale/tr/LC_MESSAGES/"
  "cura ./usr/share/cura/resources/i18n/tr_TR/LC_MESSAGES/"
  "qelectrotech ./usr/share/qelectrotech/lang/qet_tr.qm"
)

# The packages' .deb files stay in the cache.
DEBS="$CACHE/debs"
source "$ROOT/scripts/deb-of.sh"

LCONVERT="$CACHE/qttools/usr/lib/qt5/bin/lconvert"
if [ ! -x "$LCONVERT" ]; then
  rm -rf "$CACHE/qttools" && mkdir -p "$CACHE/qttools"
  dpkg-deb -x "$(deb_of qttools5-dev-tools)" "$CACHE/qttools"
fi

for source in "${SOURCES[@]}"; do
  read -r package path <<<"$source"
  folder="$CACHE/$package"
  [ -f "$folder/.complete" ] && continue
  rm -rf "$folder" "$folder.tmp" && mkdir -p "$folder.tmp/extract"
  deb="$(deb_of "$package")"
  dpkg-deb --fsys-tarfile "$deb" |
    tar -x -C "$folder.tmp/extract" --wildcards "$path*" "./usr/share/doc/$package/copyright"
  find "$folder.tmp/extract" -name '*.mo' -exec cp {} "$folder.tmp/" \;
  for qm in $(find "$folder.tmp/extract" -name '*.qm'); do
    name="$(basename "$qm" .qm)"
    "$LCONVERT" -i "$qm" -o "$folder.tmp/$name.po"
  done
  cp "$folder.tmp/extract/usr/share/doc/$package/copyright" "$folder.tmp/copyright"
  basename "$deb" >"$folder.tmp/package"
  rm -rf "$folder.tmp/extract"
  touch "$folder.tmp/.complete"
  mv "$folder.tmp" "$folder"
done
# The glossary's packages, for the licence list: the cache may keep folders of packages it no longer
# reads.
printf '%s\n' "${SOURCES[@]%% *}" >"$CACHE/sources"
# The English word frequencies of WordNet's sense-tagged texts (cntlist.rev), which rank a Turkish
# word's English translations; taken out of Debian's wordnet-base the same way, with its copyright.
folder="$CACHE/wordnet-base"
if [ ! -f "$folder/.complete" ]; then
  rm -rf "$folder" "$folder.tmp" && mkdir -p "$folder.tmp/extract"
  deb="$(deb_of wordnet-base)"
  dpkg-deb --fsys-tarfile "$deb" |
    tar -x -C "$folder.tmp/extract" ./usr/share/wordnet/cntlist.rev ./usr/share/doc/wordnet-base/copyright
  cp "$folder.tmp/extract/usr/share/wordnet/cntlist.rev" "$folder.tmp/cntlist.rev"
  cp "$folder.tmp/extract/usr/share/doc/wordnet-base/copyright" "$folder.tmp/copyright"
  basename "$deb" >"$folder.tmp/package"
  rm -rf "$folder.tmp/extract"
  touch "$folder.tmp/.complete"
  mv "$folder.tmp" "$folder"
fi
echo "glossary sources in $CACHE: $(find "$CACHE" -mindepth 2 -name '*.[mp]o' | wc -l) catalogues"
