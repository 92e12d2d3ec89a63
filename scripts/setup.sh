#!/bin/bash
# Installs everything the build and the tests need on a Debian 12 machine (run as root).
# Idempotent: when everything is already there it only checks and returns in seconds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="${LUGATIX_DEPS:-$ROOT/build/deps}"

PACKAGES=(
  gcc-mingw-w64-i686-posix g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine32:i386
  xvfb xauth xdotool imagemagick fonts-dejavu-core
  cmake make g++ pkg-config
  libsqlite3-dev libgtest-dev googletest libbenchmark-dev zlib1g-dev
  clang libclang-rt-14-dev
  dict-freedict-eng-tur dict-freedict-tur-eng
  hunspell-tr hunspell-en-us
  libqt5core5a
  nsis zip unzip
  dpkg-dev tcl locales procps python3 time
  nodejs
)

need_install=()
have_i386=0
dpkg --print-foreign-architectures | grep -qx i386 && have_i386=1
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need_install+=("$p")
done

if [ "$have_i386" = 0 ]; then
  dpkg --add-architecture i386
fi

# A deb-src entry for the same archive, so that the SQLite and Hunspell source packages can be
# fetched.
SRC_LIST=/etc/apt/sources.list.d/lugatix-src.sources
if [ ! -f "$SRC_LIST" ]; then
  cat > "$SRC_LIST" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

if [ "$have_i386" = 0 ] || [ "${#need_install[@]}" -gt 0 ] || [ -n "${need_update:-}" ]; then
  echo "setup: installing ${need_install[*]:-(package lists only)}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need_install[@]}" >/dev/null
fi

# Wine takes a process's ANSI code page from its locale: Turkish (1254) for the program's runs,
# English (1252) and Russian (1251) for the tests of a Windows of another code page.
missing_locale=0
for locale_name in tr_TR en_US ru_RU; do
  if ! locale -a 2>/dev/null | grep -qi "^${locale_name}\.utf-\?8$"; then
    sed -i "s/^# *\(${locale_name}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${locale_name}.UTF-8 UTF-8" /etc/locale.gen || echo "${locale_name}.UTF-8 UTF-8" >> /etc/locale.gen
    missing_locale=1
  fi
done
if [ "$missing_locale" = 1 ]; then
  locale-gen >/dev/null
fi

# SQLite amalgamation for the Windows build, from Debian's source package, cached in the build tree.
if [ ! -s "$DEPS/sqlite/sqlite3.c" ]; then
  echo "setup: building the SQLite amalgamation from Debian's source package"
  rm -rf "$DEPS/sqlite-src" && mkdir -p "$DEPS/sqlite-src" "$DEPS/sqlite"
  (cd "$DEPS/sqlite-src" && apt-get source -qq sqlite3 >/dev/null 2>&1 || { apt-get update -qq && apt-get source -qq sqlite3 >/dev/null; })
  srcdir="$(find "$DEPS/sqlite-src" -maxdepth 1 -mindepth 1 -type d -name 'sqlite3-*' | head -1)"
  mkdir -p "$srcdir/bld"
  (cd "$srcdir/bld" && ../configure --quiet >/dev/null && make -s sqlite3.c >/dev/null)
  cp "$srcdir/bld/sqlite3.c" "$srcdir/bld/sqlite3.h" "$DEPS/sqlite/"
  rm -rf "$DEPS/sqlite-src"
fi
# Hunspell's library for both builds, from Debian's source package, cached in the build tree.
# It opens a UTF-8 path starting with \\?\ as a wide path only for Microsoft's compiler; mingw's
# library opens wide paths too, so the Windows build is given that branch and reads its
# dictionaries from a folder whose name the ANSI code page cannot spell.
if [ ! -s "$DEPS/hunspell/hunspell.cxx" ]; then
  echo "setup: fetching Hunspell from Debian's source package"
  rm -rf "$DEPS/hunspell-src" && mkdir -p "$DEPS/hunspell-src"
  (cd "$DEPS/hunspell-src" && apt-get source -qq hunspell >/dev/null 2>&1 || { apt-get update -qq && apt-get source -qq hunspell >/dev/null; })
  srcdir="$(find "$DEPS/hunspell-src" -maxdepth 1 -mindepth 1 -type d -name 'hunspell-*' | head -1)"
  sed -i 's/^#if defined(_WIN32) && defined(_MSC_VER)$/#if defined(_WIN32)/' "$srcdir/src/hunspell/csutil.cxx"
  grep -q '^#if defined(_WIN32)$' "$srcdir/src/hunspell/csutil.cxx" || { echo "setup: Hunspell's csutil.cxx has changed" >&2; exit 1; }
  rm -rf "$DEPS/hunspell.tmp" && mkdir -p "$DEPS/hunspell.tmp"
  cp "$srcdir"/src/hunspell/*.cxx "$srcdir"/src/hunspell/*.hxx "$srcdir"/src/hunspell/hunspell.h \
     "$srcdir"/src/hunspell/hunvisapi.h "$srcdir"/COPYING* "$DEPS/hunspell.tmp/"
  rm -rf "$DEPS/hunspell" && mv "$DEPS/hunspell.tmp" "$DEPS/hunspell"
  rm -rf "$DEPS/hunspell-src"
fi
echo "setup: ready"
