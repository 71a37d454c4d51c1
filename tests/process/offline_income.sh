#!/bin/bash
# The time away as the bundled time server measures it: half a minute in the background is
# paid at once without a screen; three hours between two runs count as the capped two hours
# of offline income; quit with that payout pending, the next run prices the saved seconds
# again.
set -u
exe="$1/app/tapcast"
server_exe="$1/app/timeserver/tapcast_timeserver"
[ -x "$exe" ] || { echo "no tapcast at $exe"; exit 1; }
[ -x "$server_exe" ] || { echo "no time server at $server_exe"; exit 1; }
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
logged() { grep -q -- "$2" "$tmp/$1.out"; }
offset=0
post_offset() {  # seconds the server's clock runs ahead
  offset=$1
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
  printf 'POST /offset HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
    "${#1}" "$1" >&3
  cat <&3 >/dev/null
  exec 3<&-
}
start_game() {  # $1: the run's name
  "$exe" --data-dir "$tmp/d" --time-server "http://127.0.0.1:$port/" >"$tmp/$1.out" 2>&1 &
  pid=$!
  wait_for 300 logged "$1" "GameStartup: Start -> END" || { fail "$1: start-up did not end in 30 s: $(tail -3 "$tmp/$1.out")"; exit $fails; }
}
quit_game() {  # $1: the run's name
  kill -TERM "$pid"
  wait "$pid"; local code=$?
  pid=
  [ "$code" -eq 0 ] || fail "$1: SIGTERM exited $code"
}

"$server_exe" --port 0 --test-hooks >"$tmp/server.out" 2>&1 &
server=$!
port=
wait_for 50 grep -q '^listening on 127\.0\.0\.1:' "$tmp/server.out" || { echo "FAIL: the time server did not start"; exit 1; }
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$tmp/server.out")

# Half a minute in the background. A pause before the network clock was first read stores
# no time and its resume measures nothing, so go again until an absence arrives.
start_game first
for _ in $(seq 1 20); do
  kill -TSTP "$pid"
  wait_for 100 is_stopped || fail "SIGTSTP did not stop the process"
  post_offset $((offset + 30)) || fail "the time server took no offset"
  kill -CONT "$pid"
  wait_for 100 is_running || fail "SIGCONT did not resume the process"
  wait_for 30 logged first " at offline" && break
done
logged first " at offline" || fail "no absence reached the game: $(tail -5 "$tmp/first.out")"
wait_for 50 logged first "OfflineIncomeSystem: paid .* silently" || fail "the short absence was not paid silently"
logged first "counted as 7200 s" && fail "the short absence was counted as two hours"
quit_game first

# Three hours between two runs: the cap keeps two.
post_offset $((offset + 10800)) || fail "the time server took no offset"
start_game second
wait_for 100 logged second "s away counted as 7200 s; pending 7200 s" \
  || fail "the three hours did not arrive as the capped two: $(grep -a Offline "$tmp/second.out" | tail -3)"
away=$(sed -n 's/.*OfflineIncomeSystem: \([0-9]*\)[.0-9]* s away counted.*/\1/p' "$tmp/second.out" | head -1)
[ "${away:-0}" -ge 10800 ] || fail "the absence is ${away:-none} s, not the three hours the clock moved"
logged second "OfflineIncomeSystem: paid" && fail "the two hours were paid without the player's choice"
quit_game second

# Quit with the payout pending: the next run prices the saved seconds again.
start_game third
wait_for 50 logged third "OfflineIncomeService: 7200 s pending from the save" || fail "the saved seconds were not priced again"
logged third "7200 s pending from the save, 0 money" && fail "the saved seconds were priced at nothing"
gold=$(sed -n 's/.*pending from the save, [0-9.e+]* money, gold price \([0-9]*\).*/\1/p' "$tmp/third.out" | head -1)
[ "${gold:-0}" -gt 0 ] || fail "the gold multiplier's price is ${gold:-none}"
quit_game third
exit $fails
