# Sourced by the scripts that draw the program's art and demo files (make-art.sh,
# make-demo-pictures.sh, make-demo-banners.sh).

# Prints "script: message" and ends the script.
fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# require_drawing_tools FONT...: fails loudly, before anything is drawn, when python3,
# ImageMagick or one of the named DejaVu fonts is missing. Sets FONTS to the font folder
# (ART_FONT_DIR, or the folder of Debian's fonts-dejavu-core).
require_drawing_tools() {
  command -v python3 >/dev/null || fail "python3 is not installed"
  command -v convert >/dev/null || fail "ImageMagick is not installed (apt-get install imagemagick)"
  command -v identify >/dev/null || fail "ImageMagick's identify is missing (apt-get install imagemagick)"
  case "$(convert -version 2>/dev/null || true)" in
    *ImageMagick*) ;;
    *) fail "'convert' is not ImageMagick's (apt-get install imagemagick)" ;;
  esac
  FONTS="${ART_FONT_DIR:-/usr/share/fonts/truetype/dejavu}"
  local font
  for font in "$@"; do
    [ -f "$FONTS/$font" ] || fail "font $FONTS/$font is missing (apt-get install fonts-dejavu-core)"
  done
}
