# Sourced by the fetch scripts. deb_of PACKAGE prints the path of PACKAGE's .deb in the folder
# $DEBS, downloading it with `apt-get download` (nothing is installed) when it is not there yet.
deb_of() {
  local package="$1" deb
  deb="$(find "$DEBS" -maxdepth 1 -name "${package}_*.deb" | head -1)"
  if [ -z "$deb" ]; then
    (cd "$DEBS" && apt-get download -qq "$package" 2>/dev/null ||
      { apt-get update -qq && apt-get download -qq "$package"; })
    deb="$(find "$DEBS" -maxdepth 1 -name "${package}_*.deb" | head -1)"
  fi
  echo "$deb"
}
