#!/usr/bin/env bash
# Builds and starts the game. Arguments are passed to the tapcast executable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
if [ ! -x build/release/app/tapcast ]; then
  echo "run: the tapcast executable is not built yet (it arrives with the start-up sequence)" >&2
  exit 1
fi
exec build/release/app/tapcast "$@"
