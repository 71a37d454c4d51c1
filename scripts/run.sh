#!/usr/bin/env bash
# Builds and starts the game with the bundled network-time server beside it. Arguments are
# passed to the tapcast executable (see build/release/app/tapcast --help).
# TAPCAST_BUILD_DIR picks another build folder, TAPCAST_JOBS the number of compile jobs
# (default: every core); TAPCAST_NO_BUILD=1 runs what that folder already holds, without
# installing or building anything.
#
# Signals sent to this script reach the game, which always ends through its quit path:
# SIGINT and SIGTERM (and SIGHUP, as SIGTERM) quit it (saving first) and the script ends
# with it; SIGTSTP pauses it (saving) and stops it, then the script stops too, as a job does;
# SIGCONT resumes both. The game runs in a session of its own, so a signal of the terminal
# (Ctrl-C, Ctrl-Z) reaches it once, from here, and never twice.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TAPCAST_BUILD_DIR:-build/release}
if [ "${TAPCAST_NO_BUILD:-0}" != 1 ]; then
  bash scripts/deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "${TAPCAST_JOBS:-$(nproc)}" --target tapcast tapcast_timeserver
fi

game=
server=
log=$(mktemp)
stop_server() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -f "$log"
}
trap stop_server EXIT

# The time server picks a free port and prints it ("listening on 127.0.0.1:PORT").
"$build/app/timeserver/tapcast_timeserver" --port 0 >"$log" 2>&1 &
server=$!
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

trapped=0
forward() {  # $1: the signal for the game
  trapped=1
  [ -n "$game" ] && kill -"$1" "$game" 2>/dev/null || true
}
game_state() { sed -n 's/^[0-9]* ([^)]*) \(.\).*/\1/p' "/proc/$game/stat" 2>/dev/null; }
on_stop() {
  forward TSTP
  # The game saves on its pause path and then stops itself; stop this script after it.
  for _ in $(seq 1 100); do
    [ "$(game_state)" = T ] && break
    [ -z "$(game_state)" ] && return
    sleep 0.05
  done
  kill -STOP $$
}
trap 'forward INT' INT
trap 'forward TERM' TERM HUP
trap on_stop TSTP
trap 'forward CONT' CONT

setsid "$build/app/tapcast" --time-server "http://127.0.0.1:$port/" "$@" &
game=$!
# Each signal above ends a wait early; wait again until the game itself has ended.
status=0
while :; do
  trapped=0
  code=0
  wait "$game" || code=$?
  if [ "$trapped" = 1 ] && [ "$code" -gt 128 ]; then continue; fi
  status=$code
  break
done
exit $status
