# Helpers of the process tests that drive the game and the bundled time server; sourced
# first thing. It sets tmp (a scratch folder, removed at exit with whatever still runs), fails
# and fail; after starting the server, port. pid is the game's process while one runs.

fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
tmp=$(mktemp -d)
pid=
server=
cleanup() {
  [ -n "$pid" ] && kill -CONT "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# ends the test at once unless every path given is an executable (the build made them)
require_executables() {
  for f in "$@"; do [ -x "$f" ] || { echo "no $f"; exit 1; }; done
}

# waits up to $1 tenths of a second for the command after it to succeed
wait_for() {
  local tenths=$1; shift
  for _ in $(seq 1 "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
state_of() { sed -n 's/^[0-9]* ([^)]*) \(.\).*/\1/p' "/proc/$1/stat" 2>/dev/null; }
is_stopped() { [ "$(state_of "$pid")" = "T" ]; }
is_running() { local s; s=$(state_of "$pid"); [ -n "$s" ] && [ "$s" != "T" ]; }
logged() { grep -q -- "$1" "$tmp/run.out"; }
# Moves the time server's clock $1 seconds ahead of the real one.
post_offset() {
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
  printf 'POST /offset HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
    "${#1}" "$1" >&3
  cat <&3 >/dev/null
  exec 3<&-
}
# Starts the time server with its test hooks and sets port; exits the test when it does not.
start_time_server() {
  "$1" --port 0 --test-hooks >"$tmp/server.out" 2>&1 &
  server=$!
  wait_for 50 grep -q '^listening on 127\.0\.0\.1:' "$tmp/server.out" || { echo "FAIL: the time server did not start"; exit 1; }
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$tmp/server.out")
}
# Starts the game ($exe) on the data folder $tmp/d against the time server and waits until it
# started and read the network clock (until then a pause notes no online time to measure an
# absence from); output in $tmp/run.out. $1: the run's name. Exits the test when it does not.
start_timed_game() {
  "$exe" --headless --data-dir "$tmp/d" --time-server "http://127.0.0.1:$port/" >"$tmp/run.out" 2>&1 &
  pid=$!
  wait_for 300 logged "GameStartup: Start -> END" || { fail "$1: start-up did not end in 30 s: $(tail -3 "$tmp/run.out")"; exit $fails; }
  wait_for 300 logged "tapcast: network clock read" || { fail "$1: the network clock was not read in 30 s"; exit $fails; }
}
# Quits the game with SIGTERM; its output is kept as $tmp/<name>.out. $1: the run's name.
quit_timed_game() {
  kill -TERM "$pid"
  wait "$pid"; local code=$?
  pid=
  [ "$code" -eq 0 ] || fail "$1: SIGTERM exited $code"
  mv "$tmp/run.out" "$tmp/$1.out"
}
