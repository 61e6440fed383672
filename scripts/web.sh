#!/usr/bin/env bash
# Builds the web edition (static files in build-web/web) and serves it on http://127.0.0.1:PORT
# (default 8080) for a try. With --bauen it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Emscripten's tools need Debian's node modules also when node itself is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DKURSLOTSE_WERROR=ON
cmake --build build-web -j "$(nproc)"
[ "${1:-}" = "--bauen" ] && exit 0
port=${1:-8080}
echo "Kurslotse im Browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/web
