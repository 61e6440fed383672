#!/usr/bin/env bash
# Start-up of the program to its first picture on the X server, against an empty main window and
# against the same widgets built by plain Qt, on an X server with a window manager and on one
# without, and the peak memory of each. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"; $sudo apt-get install -y hyperfine; }
source scripts/fensterserver.sh
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR
b=build/bench
for display in "$KURSLOTSE_X_MIT_WM" "$KURSLOTSE_X_OHNE_WM"; do
  [ "$display" = "$KURSLOTSE_X_MIT_WM" ] && echo "== with a window manager" || echo "== without a window manager"
  DISPLAY=$display hyperfine --warmup 3 --runs 40 -N "$b/start_leer" "$b/start_schlicht" "$b/bench_start"
  for programm in start_leer start_schlicht bench_start; do
    for _ in 1 2 3 4 5; do DISPLAY=$display /usr/bin/time -f "%M" "$b/$programm" 2>&1 >/dev/null; done |
      sort -n | sed -n 3p | xargs printf "$programm: peak memory %s KiB (median of 5)\n"
  done
done
