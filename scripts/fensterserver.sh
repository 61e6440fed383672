# Starts the X servers of the real-window tests: one with the openbox window manager, one bare, and
# two with the window manager on the smallest and the largest screen the program supports. Source
# it: it exports KURSLOTSE_X_MIT_WM, KURSLOTSE_X_OHNE_WM, KURSLOTSE_X_KLEIN and KURSLOTSE_X_GROSS,
# and stops the servers when the sourcing shell exits.
fensterserver_pids=()

fensterserver_starten() { # variable, with window manager (ja/nein), screen size
  local fd_datei display
  fd_datei=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$3"x24 -nolisten tcp 3>"$fd_datei" >/dev/null 2>&1 &
  fensterserver_pids+=($!)
  for _ in $(seq 100); do [ -s "$fd_datei" ] && break; sleep 0.1; done
  display=":$(head -n1 "$fd_datei")"
  rm -f "$fd_datei"
  if [ "$2" = ja ]; then
    DISPLAY=$display openbox >/dev/null 2>&1 &
    fensterserver_pids+=($!)
    for _ in $(seq 100); do
      DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  export "$1=$display"
}

fensterserver_starten KURSLOTSE_X_MIT_WM ja 1280x800
fensterserver_starten KURSLOTSE_X_OHNE_WM nein 1280x800
fensterserver_starten KURSLOTSE_X_KLEIN ja 1024x768
fensterserver_starten KURSLOTSE_X_GROSS ja 2560x1440
trap 'kill "${fensterserver_pids[@]}" 2>/dev/null || true' EXIT
echo "X servers: $KURSLOTSE_X_MIT_WM with a window manager, $KURSLOTSE_X_OHNE_WM without, $KURSLOTSE_X_KLEIN at 1024 × 768, $KURSLOTSE_X_GROSS at 2560 × 1440"
