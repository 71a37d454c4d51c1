#!/usr/bin/env bash
# Builds and starts the game with the bundled network-time server beside it. Arguments are
# passed to the tapcast executable (see build/release/app/tapcast --help).
# TAPCAST_BUILD_DIR picks another build folder, TAPCAST_JOBS the number of compile jobs
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${TAPCAST_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${TAPCAST_JOBS:-$(nproc)}" --target tapcast tapcast_timeserver

# The time server picks a free port and prints it ("listening on 127.0.0.1:PORT").
log=$(mktemp)
"$build/app/timeserver/tapcast_timeserver" --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$log"' EXIT
port=
for _ in $(seq 1 50); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run: the time server did not start: $(cat "$log")" >&2
  exit 1
fi
# Not exec: the trap stops the server when the game ends (Ctrl-C quits the game, saving).
status=0
"$build/app/tapcast" --time-server "http://127.0.0.1:$port/" "$@" || status=$?
exit $status
