#!/bin/bash
# Fetches the Turkish translations of engineering and office programs from Debian's archive for
# the technical glossary (dictbuild's --glossary), into a cache in the build tree:
#
#   scripts/fetch-glossary-sources.sh [CACHE]      (default build/glossary)
#
# Each package is downloaded with `apt-get download` (nothing is installed) and only its Turkish
# catalogues and its copyright file are taken out, to CACHE/<package>/. Qt catalogues (.qm) are
# written out as gettext text catalogues (.po) by Qt's own lconvert, taken out of Debian's
# qttools5-dev-tools the same way. CLDR's locale data comes as its English and Turkish files
# (en.xml, tr.xml), which dictbuild pairs by their keys. WordNet's English word frequencies come with them (see below).
# A package already in the cache is not fetched again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${1:-$ROOT/build/glossary}"
mkdir -p "$CACHE/debs"
CACHE="$(cd "$CACHE" && pwd)"

# package and the paths of its Turkish catalogues inside it (tar's wildcards)
SOURCES=(
  "kicad ./usr/share/locale/tr/LC_MESSAGES/kicad.mo"
  "libreoffice-l10n-tr ./usr/lib/libreoffice/program/resource/tr/LC_MESSAGES/"
  "librecad-data ./usr/share/librecad/qm/librecad_tr.qm"
  "qgis-common ./usr/share/qgis/i18n/qgis_tr.qm"
  "gcc-12-locales ./usr/share/locale/tr/LC_MESSAGES/"
  "binutils-common ./usr/share/locale/tr/LC_MESSAGES/"
  "make ./usr/share/locale/tr/LC_MESSAGES/make.mo"
  "kalzium-data ./usr/share/locale/tr/LC_MESSAGES/kalzium.mo"
  "labplot-data ./usr/share/locale/tr/LC_MESSAGES/labplot2.mo"
  "step ./usr/share/locale/tr/LC_MESSAGES/"
  "kstars-data ./usr/share/locale/tr/LC_MESSAGES/kstars.mo"
  "stellarium-data ./usr/share/stellarium/translations/*/tr.qm"
  "cura ./usr/share/cura/resources/i18n/tr_TR/LC_MESSAGES/"
  "solvespace ./usr/share/solvespace/locales/tr_TR.po"
  "qelectrotech ./usr/share/qelectrotech/lang/qet_tr.qm"
  "fritzing-data ./usr/share/fritzing/translations/fritzing_tr.qm"
  "gnumeric-common ./usr/share/locale/tr/LC_MESSAGES/"
  "gnucash-common ./usr/share/locale/tr/LC_MESSAGES/gnucash.mo"
  "r-base-core ./usr/lib/R/library/translations/tr/LC_MESSAGES/"
  "unicode-cldr-core ./usr/share/unicode/cldr/common/main/en.xml ./usr/share/unicode/cldr/common/main/tr.xml"
)
# A package whose doc folder is a link to another package's, which holds its copyright file.
declare -A COPYRIGHT_FROM=([gcc-12-locales]=gcc-12-base)

# The package's .deb in the cache, downloaded when it is not there yet.
deb_of() {
  local package="$1" deb
  deb="$(find "$CACHE/debs" -maxdepth 1 -name "${package}_*.deb" | head -1)"
  if [ -z "$deb" ]; then
    (cd "$CACHE/debs" && apt-get download -qq "$package" 2>/dev/null ||
      { apt-get update -qq && apt-get download -qq "$package"; })
    deb="$(find "$CACHE/debs" -maxdepth 1 -name "${package}_*.deb" | head -1)"
  fi
  echo "$deb"
}

LCONVERT="$CACHE/qttools/usr/lib/qt5/bin/lconvert"
if [ ! -x "$LCONVERT" ]; then
  rm -rf "$CACHE/qttools" && mkdir -p "$CACHE/qttools"
  dpkg-deb -x "$(deb_of qttools5-dev-tools)" "$CACHE/qttools"
fi

for source in "${SOURCES[@]}"; do
  read -r package paths <<<"$source"
  folder="$CACHE/$package"
  [ -f "$folder/.complete" ] && continue
  rm -rf "$folder" "$folder.tmp" && mkdir -p "$folder.tmp/extract"
  deb="$(deb_of "$package")"
  patterns=()
  for path in $paths; do patterns+=("$path*"); done
  docpackage="${COPYRIGHT_FROM[$package]:-$package}"
  if [ "$docpackage" = "$package" ]; then patterns+=("./usr/share/doc/$package/copyright"); fi
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$folder.tmp/extract" --wildcards "${patterns[@]}"
  if [ "$docpackage" != "$package" ]; then
    dpkg-deb --fsys-tarfile "$(deb_of "$docpackage")" |
      tar -x -C "$folder.tmp/extract" "./usr/share/doc/$docpackage/copyright"
  fi
  find "$folder.tmp/extract" \( -name '*.mo' -o -name '*.po' -o -name '*.xml' \) -exec cp {} "$folder.tmp/" \;
  for qm in $(find "$folder.tmp/extract" -name '*.qm'); do
    name="$(basename "$qm" .qm)"
    # Stellarium names each of its catalogues tr.qm, by the folder it lies in.
    [ "$name" = tr ] && name="$(basename "$(dirname "$qm")")_tr"
    "$LCONVERT" -i "$qm" -o "$folder.tmp/$name.po"
  done
  cp "$folder.tmp/extract/usr/share/doc/$docpackage/copyright" "$folder.tmp/copyright"
  basename "$deb" >"$folder.tmp/package"
  rm -rf "$folder.tmp/extract"
  touch "$folder.tmp/.complete"
  mv "$folder.tmp" "$folder"
done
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
echo "glossary sources in $CACHE: $(find "$CACHE" -mindepth 2 -name '*.[mp]o' -o -mindepth 2 -name tr.xml | wc -l) catalogues"
