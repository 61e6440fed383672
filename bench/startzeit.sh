#!/usr/bin/env bash
# Start-up of the program to its first painted main window against an empty main-window program,
# on an X server with a window manager, and the peak memory of each. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"; $sudo apt-get install -y hyperfine; }
source scripts/fensterserver.sh
export DISPLAY=$KURSLOTSE_X_MIT_WM QT_QPA_PLATFORM=xcb
hyperfine --warmup 3 --runs 40 -N 'build/bench/bench_start leer' 'build/bench/bench_start kurslotse'
for art in leer kurslotse; do
  /usr/bin/time -f "$art: peak memory %M KiB" build/bench/bench_start "$art"
done
