#!/usr/bin/env bash
# Builds the fuzz targets (clang 14 with libFuzzer, AddressSanitizer and UBSan) and runs each for
# the given number of seconds (default 20) on a copy of its seed corpus. Inputs that fail are kept
# in build-fuzz/funde/.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-20}

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DKURSLOTSE_WERROR=ON -DKURSLOTSE_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ziele=(schuelerdatei scan jahrgang uebersicht)
cmake --build build-fuzz -j "$(nproc)" --target "${ziele[@]/#/fuzz_}"

mkdir -p build-fuzz/funde
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for ziel in "${ziele[@]}"; do
  korpus=$(mktemp -d)
  echo "== fuzz_$ziel for $sekunden s"
  status=0
  build-fuzz/fuzz/fuzz_$ziel -max_total_time="$sekunden" -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/funde/ "$korpus" "fuzz/korpus/$ziel" >build-fuzz/fuzz_$ziel.log 2>&1 || status=$?
  rm -rf "$korpus"
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' build-fuzz/fuzz_$ziel.log || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 build-fuzz/fuzz_$ziel.log
    echo "fuzz_$ziel found a failing input (build-fuzz/funde/)"
    exit 1
  fi
done
