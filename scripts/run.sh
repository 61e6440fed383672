#!/usr/bin/env bash
# Sets everything up, builds and starts Kurslotse.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target kurslotse
exec ./build/src/qt/kurslotse "$@"
