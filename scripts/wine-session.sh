# Sourced by the scripts that run Windows programs. wine_session_start prepares everything a
# Wine run needs: a prefix of its own inside the build tree, a virtual display when there is
# none, the Turkish locale (ANSI code page 1254) and a persistent wineserver warmed by one
# program whose output goes nowhere, so that the services Wine starts never hold a test
# runner's output pipe open. wine_session_stop ends only what the session started.

WINE_SESSION_XVFB_PID=""

wine_session_start() {
  local home
  home="$(mkdir -p "$1" && cd "$1" && pwd)"  # folder in the build tree for the prefix and the display's files
  mkdir -p "$home"
  export WINEPREFIX="$home/prefix"
  export WINEARCH=win32
  export WINEDEBUG="${WINEDEBUG:--all}"
  # No downloads of Mono or Gecko: the machines reach no such server.
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"
  # The locale matters to Wine and the other programs started from here, not to this shell. A
  # shell that began before setup.sh generated the locale keeps the old locale archive mapped
  # and warns on the assignment, so the check runs in a new process and the warning is dropped.
  if ! LC_ALL=tr_TR.UTF-8 locale charmap 2>/dev/null | grep -qx UTF-8; then
    echo "wine-session.sh: the tr_TR.UTF-8 locale is missing (scripts/setup.sh generates it)" >&2
    return 1
  fi
  { export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8; } 2>/dev/null
  export LUGATIX_WINE_SESSION=1

  if [ -z "${DISPLAY:-}" ] || ! xdpyinfo_ok; then
    local n=91
    while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
    WINE_SESSION_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      [ -e "/tmp/.X11-unix/X${n}" ] && break
      sleep 0.1
    done
  fi

  mkdir -p "$WINEPREFIX"
  wineserver -p
  # The warm-up program: creates or updates the prefix and starts Wine's services.
  timeout -k 10 600 wine wineboot -u </dev/null >/dev/null 2>&1 || true
  # Also on a display the caller brought: the prefix is the session's own, and the tests expect
  # the windows of a display without a window manager.
  wine_session_unmanaged
  timeout -k 10 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# The test displays have no window manager. Wine's managed windows wait up to two seconds
# for one to confirm every hide, so each program would take 2 s to close (4 s with a
# notification-area icon, whose window hides too). Unmanaged windows are what such a display
# has; Wine reads the setting when a process starts, so the services restart once to take it.
wine_session_unmanaged() {
  local key='HKCU\Software\Wine\X11 Driver'
  if ! timeout -k 10 60 wine reg query "$key" /v Managed </dev/null 2>/dev/null | grep -q 'REG_SZ[[:space:]]*N'; then
    timeout -k 10 60 wine reg add "$key" /v Managed /d N /f </dev/null >/dev/null 2>&1 || true
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w >/dev/null 2>&1 || true
    wineserver -p
  fi
}

# A DWORD value of the session's user registry for a demo (key, name, value), deleted again when
# the session stops, so that a later run of the tests finds the prefix as it was.
WINE_SESSION_USER_VALUES=()
wine_session_user_value() {
  timeout 60 wine reg add "HKCU\\$1" /v "$2" /t REG_DWORD /d "$3" /f >/dev/null 2>&1
  WINE_SESSION_USER_VALUES+=("$1|$2")
}

wine_session_stop() {
  local value
  for value in "${WINE_SESSION_USER_VALUES[@]}"; do
    timeout 60 wine reg delete "HKCU\\${value%%|*}" /v "${value#*|}" /f >/dev/null 2>&1 || true
  done
  WINE_SESSION_USER_VALUES=()
  if [ -n "${WINEPREFIX:-}" ]; then
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w >/dev/null 2>&1 || true
  fi
  if [ -n "$WINE_SESSION_XVFB_PID" ]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    WINE_SESSION_XVFB_PID=""
  fi
}

# Prints the X window of a program of the session whose title is exactly title (or, with
# --class, whose X class is), once it is there (at most 10 s); fails when it does not come.
wine_session_window() {
  local window="" field="${2:---name}"
  for _ in $(seq 1 100); do
    window="$(xdotool search --onlyvisible "$field" "^$1\$" 2>/dev/null | head -1 || true)"
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Settings for a plain run of the program: no notification icon, no browser entries, the window
# where it starts.
wine_session_plain_settings() {
  local value
  for value in UseSystemTray PerformIEIntegration; do
    timeout 60 wine reg add 'HKCU\Software\Zelvani\Lugatix' /v "$value" /t REG_DWORD /d 0 /f >/dev/null 2>&1
  done
  timeout 60 wine reg delete 'HKCU\Software\Zelvani\Lugatix' /v LastWndPosX /f >/dev/null 2>&1 || true
}

# Saves the X window as it shows on the screen to a PNG file.
wine_session_shoot() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$2"
}

# For the show-*.sh scripts, from dist/ laid out by ./run. A fresh program folder
# build/NAME-demo with the program, its dictionary, pictures and banners, and the further parts of
# dist/ named after NAME ("hunspell"); its path is put in DEMO_FOLDER.
wine_session_demo_folder() {
  DEMO_FOLDER="$PWD/build/$1-demo"
  shift
  rm -rf "$DEMO_FOLDER" && mkdir -p "$DEMO_FOLDER"
  local part
  for part in lugatix.exe dict.db resim banner "$@"; do cp -r "dist/$part" "$DEMO_FOLDER/"; done
}

# Starts lugatix.exe of DEMO_FOLDER in the session (at most two minutes) and waits for its window:
# DEMO_PROGRAM is the process, DEMO_WINDOW the X window. Fails when no window comes.
wine_session_start_demo() {
  (cd "$DEMO_FOLDER" && exec timeout 120 wine lugatix.exe) &
  DEMO_PROGRAM=$!
  DEMO_WINDOW="$(wine_session_window 'Zelvani 2006')" ||
    { echo "$(basename "$0"): the program's window did not appear" >&2; return 1; }
}

# Clicks a direction (english or turkish) and the search box, and types the text with real keys.
# DEMO_SCALE: the display scale in percent the program runs at (100 unless set).
wine_session_type_in() {
  local x=40 scale="${DEMO_SCALE:-100}"
  [ "$1" = turkish ] && x=115
  # Window coordinates of the skin's controls, at 100 %.
  xdotool mousemove --window "$DEMO_WINDOW" $((x * scale / 100)) $((57 * scale / 100)) click 1
  sleep 1
  xdotool mousemove --window "$DEMO_WINDOW" $((100 * scale / 100)) $((78 * scale / 100)) click 1
  xdotool type --delay 150 "$2"
}

# Ends the program the demo started.
wine_session_end_demo() {
  kill "$DEMO_PROGRAM" 2>/dev/null || true
  wait "$DEMO_PROGRAM" 2>/dev/null || true
}

# True when DISPLAY names a display that answers.
xdpyinfo_ok() {
  timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}
