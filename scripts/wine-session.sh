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
  export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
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
  timeout -k 10 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

wine_session_stop() {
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

# True when DISPLAY names a display that answers.
xdpyinfo_ok() {
  timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}
