#!/usr/bin/env bash
# Sets everything up and runs all tests: the core alone without Qt, the core's tests with clang
# and libc++, the whole suite in a normal build (with the tests in real windows), the web edition
# in headless Chromium, the whole suite in a sanitizer build, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== core must not include Qt"
if grep -rlE '#\s*include\s*[<"]Q[A-Za-z]' src --include='*.h' --include='*.cpp' | grep -Ev '^src/(qt|cli)/'; then
  echo "core files include Qt headers"; exit 1
fi

echo "== X servers for the tests in real windows"
source scripts/fensterserver.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"; chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

run_suite() { # build dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DKURSLOTSE_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== core without Qt"
cmake -S . -B build-core -G Ninja -DKURSLOTSE_WERROR=ON -DKURSLOTSE_CORE_ONLY=ON
cmake --build build-core -j "$jobs" --target kl_app

echo "== core with clang and libc++"
run_suite build-libcxx -DKURSLOTSE_CORE_ONLY=ON -DKURSLOTSE_LIBCXX=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== normal build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== web edition in headless Chromium"
bash scripts/web.sh --bauen
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund &&
  KURSLOTSE_CLI="$PWD/../../build/src/cli/kurslotse-cli" \
  KURSLOTSE_DESKTOPDATEI="$PWD/../../build/tests/web/web_desktopdatei" node --test)
echo "== address and undefined-behaviour sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/fenster/lsan.supp \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKURSLOTSE_SANITIZE=ON
echo "== fuzzing the student file, the scan text and the year group (about a minute)"
bash fuzz/laufen.sh 20
