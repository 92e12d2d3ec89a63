#!/bin/bash
# Fetches the texts that `dictbuild ceiling --extra` measures beside the glossary's nine sources:
# the Turkish catalogues of the packages tried for the glossary and dropped, CLDR's unit names,
# and LibreOffice's help in English and Turkish, each into a folder of its own:
#
#   scripts/fetch-ceiling-sources.sh [CACHE] [GLOSSARY]   (default build/ceiling, build/glossary)
#
# As scripts/fetch-glossary-sources.sh does: `apt-get download` (nothing is installed), only the
# Turkish catalogues taken out, Qt's .qm written out as .po by the lconvert of GLOSSARY (which
# that script fetches). Texts that come as no catalogue (CLDR's XML, the help's HTML pages)
# become one by scripts/parallel-catalogue.py. Nothing here goes into dict.db, nor is shipped.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${1:-$ROOT/build/ceiling}"
GLOSSARY="${2:-$ROOT/build/glossary}"
mkdir -p "$CACHE/debs"
CACHE="$(cd "$CACHE" && pwd)"
LCONVERT="$GLOSSARY/qttools/usr/lib/qt5/bin/lconvert"
[ -x "$LCONVERT" ] || { echo "no $LCONVERT: run scripts/fetch-glossary-sources.sh first" >&2; exit 1; }

# package and the paths of its Turkish catalogues inside it (tar's wildcards)
DROPPED=(
  "gcc-12-locales ./usr/share/locale/tr/LC_MESSAGES/"
  "binutils-common ./usr/share/locale/tr/LC_MESSAGES/"
  "make ./usr/share/locale/tr/LC_MESSAGES/make.mo"
  "kstars-data ./usr/share/locale/tr/LC_MESSAGES/kstars.mo"
  "stellarium-data ./usr/share/stellarium/translations/*/tr.qm"
  "solvespace ./usr/share/solvespace/locales/tr_TR.po"
  "fritzing-data ./usr/share/fritzing/translations/fritzing_tr.qm"
  "gnumeric-common ./usr/share/locale/tr/LC_MESSAGES/"
  "gnucash-common ./usr/share/locale/tr/LC_MESSAGES/gnucash.mo"
  "r-base-core ./usr/lib/R/library/translations/tr/LC_MESSAGES/"
)

# The packages' .deb files stay in the cache.
DEBS="$CACHE/debs"
source "$ROOT/scripts/deb-of.sh"

# Takes package's files matching the patterns into CACHE/package.tmp/extract.
extract() {
  local package="$1"
  shift
  rm -rf "$CACHE/$package" "$CACHE/$package.tmp" && mkdir -p "$CACHE/$package.tmp/extract"
  dpkg-deb --fsys-tarfile "$(deb_of "$package")" | tar -x -C "$CACHE/$package.tmp/extract" --wildcards "$@"
}

finish() {
  rm -rf "$CACHE/$1.tmp/extract"
  mv "$CACHE/$1.tmp" "$CACHE/$1"
}

for source in "${DROPPED[@]}"; do
  read -r package path <<<"$source"
  [ -d "$CACHE/$package" ] && continue
  extract "$package" "$path*"
  find "$CACHE/$package.tmp/extract" \( -name '*.mo' -o -name '*.po' \) -exec cp {} "$CACHE/$package.tmp/" \;
  for qm in $(find "$CACHE/$package.tmp/extract" -name '*.qm'); do
    name="$(basename "$qm" .qm)"
    # Stellarium names each of its catalogues tr.qm, by the folder it lies in.
    [ "$name" = tr ] && name="$(basename "$(dirname "$qm")")_tr"
    "$LCONVERT" -i "$qm" -o "$CACHE/$package.tmp/$name.po"
  done
  finish "$package"
done

if [ ! -d "$CACHE/unicode-cldr-core" ]; then
  extract unicode-cldr-core ./usr/share/unicode/cldr/common/main/en.xml ./usr/share/unicode/cldr/common/main/tr.xml
  main="$CACHE/unicode-cldr-core.tmp/extract/usr/share/unicode/cldr/common/main"
  python3 "$ROOT/scripts/parallel-catalogue.py" cldr-units "$main/en.xml" "$main/tr.xml" "$CACHE/unicode-cldr-core.tmp/units.po"
  finish unicode-cldr-core
fi

# LibreOffice's help: its pages' paragraphs in one folder, its index keywords in another.
if [ ! -d "$CACHE/libreoffice-help-pages" ]; then
  for package in libreoffice-help-en-us libreoffice-help-tr; do extract "$package" ./usr/share/libreoffice/help/; done
  english="$CACHE/libreoffice-help-en-us.tmp/extract/usr/share/libreoffice/help/en-US"
  turkish="$CACHE/libreoffice-help-tr.tmp/extract/usr/share/libreoffice/help/tr"
  mkdir -p "$CACHE/libreoffice-help-index.tmp"
  python3 "$ROOT/scripts/parallel-catalogue.py" help-index "$english" "$turkish" "$CACHE/libreoffice-help-index.tmp/index.po"
  mkdir -p "$CACHE/libreoffice-help-pages.tmp"
  python3 "$ROOT/scripts/parallel-catalogue.py" help "$english" "$turkish" "$CACHE/libreoffice-help-pages.tmp/pages.po"
  rm -rf "$CACHE/libreoffice-help-en-us.tmp" "$CACHE/libreoffice-help-tr.tmp"
  rm -rf "$CACHE/libreoffice-help-index" "$CACHE/libreoffice-help-pages"
  mv "$CACHE/libreoffice-help-index.tmp" "$CACHE/libreoffice-help-index"
  mv "$CACHE/libreoffice-help-pages.tmp" "$CACHE/libreoffice-help-pages"
fi
echo "ceiling sources in $CACHE: $(find "$CACHE" -mindepth 2 -name '*.[mp]o' | wc -l) catalogues"
