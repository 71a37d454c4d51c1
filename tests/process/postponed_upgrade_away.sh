#!/bin/bash
# A tier-crossing purchase held back for 5400 s (Cam at level 9, one level held) counts down
# while the process is stopped: SIGTSTP, the network clock moved an hour ahead, SIGCONT, and
# the next pause's save shows about 1800 s left; a second stop past the end, and the held
# level arrives on resume, once; the save after SIGTERM has it with the postponement idle.
set -u
exe="$1/app/tapcast"
server_exe="$1/app/timeserver/tapcast_timeserver"
tool="$1/tests/tapcast_savetool"
for f in "$exe" "$server_exe" "$tool"; do [ -x "$f" ] || { echo "no $f"; exit 1; }; done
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
count_of() { grep -c -- "$1" "$tmp/run.out"; }
more_than() { [ "$(count_of "$1")" -gt "$2" ]; }
logged() { grep -q -- "$1" "$tmp/run.out"; }
post_offset() {  # seconds, from the real clock
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
  printf 'POST /offset HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
    "${#1}" "$1" >&3
  cat <&3 >/dev/null
  exec 3<&-
}
field() { sed -n "s/.*\b$1=\([0-9-]*\).*/\1/p"; }
ends="postponed upgrade of Cam ends"

# Stops the process through its pause path (the save is written) and waits for the stop.
stop() {
  kill -TSTP "$pid"
  wait_for 100 is_stopped || fail "SIGTSTP did not stop the process"
}
# Resumes it and waits until the absence reached the game ($1: absences logged before).
resume() {
  kill -CONT "$pid"
  wait_for 100 is_running || fail "SIGCONT did not resume the process"
  wait_for 150 more_than " at offline" "$1" || fail "the absence did not reach the game: $(tail -5 "$tmp/run.out")"
}

"$server_exe" --port 0 --test-hooks >"$tmp/server.out" 2>&1 &
server=$!
port=
wait_for 50 grep -q '^listening on 127\.0\.0\.1:' "$tmp/server.out" || { echo "FAIL: the time server did not start"; exit 1; }
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$tmp/server.out")
url="http://127.0.0.1:$port/"

# A first short real-time run writes a save and, on its way out, the network time it was
# last online; the postponement is put into the save.
"$exe" --data-dir "$tmp/d" --frames 180 --time-server "$url" >"$tmp/first.out" 2>&1 \
  || { echo "FAIL: the first run failed: $(tail -5 "$tmp/first.out")"; exit 1; }
grep -q '"zemtar_modules_is_last_online_time_net_set": "True"' "$tmp/d/prefs.json" \
  || { echo "FAIL: the first run did not read the network clock"; exit 1; }
"$tool" "$tmp/d" postpone Cam 9 5400 || { echo "FAIL: the save tool could not postpone"; exit 1; }
[ "$("$tool" "$tmp/d" show Cam)" = "lvl=9 timer=5400 pending=1 rvs=0" ] || { echo "FAIL: the save does not hold the postponement"; exit 1; }

"$exe" --data-dir "$tmp/d" --time-server "$url" >"$tmp/run.out" 2>&1 &
pid=$!
wait_for 300 logged "GameStartup: Start -> END" || { fail "start-up did not end in 30 s: $(tail -3 "$tmp/run.out")"; exit $fails; }
# The cold start's own absence (the seconds since the first run) comes once the clock is read,
# so the pause below knows the network time.
wait_for 150 more_than " at offline" 0 || { fail "the network clock was not read: $(tail -3 "$tmp/run.out")"; exit $fails; }

stop
left=$("$tool" "$tmp/d" show Cam | field timer)
[ "${left:-0}" -gt 5300 ] && [ "${left:-0}" -le 5400 ] || fail "before the absence $left s are left, not about 5400"
absences=$(count_of " at offline")
post_offset 3600 || fail "the time server took no offset"
resume "$absences"
logged "$ends" && fail "the held level arrived after an hour of a 5400 s wait"

stop
left=$("$tool" "$tmp/d" show Cam | field timer)
[ "${left:-0}" -gt 1700 ] && [ "${left:-0}" -le 1800 ] || fail "after an hour away $left s are left, not about 1800"
absences=$(count_of " at offline")
post_offset 5600 || fail "the time server took no offset"
resume "$absences"
wait_for 100 logged "$ends" || fail "the held level did not arrive after the wait had passed: $(tail -5 "$tmp/run.out")"
logged "$ends: lvl 9 -> 10 after 5400 s, 0 videos" || fail "the end was not lvl 9 -> 10: $(grep -- "$ends" "$tmp/run.out")"

kill -TERM "$pid"
wait "$pid"; code=$?
pid=
[ "$code" -eq 0 ] || fail "SIGTERM after the resume exited $code"
[ "$(count_of "$ends")" -eq 1 ] || fail "the held level arrived $(count_of "$ends") times"
[ "$("$tool" "$tmp/d" show Cam)" = "lvl=10 timer=0 pending=0 rvs=0" ] || fail "the save after the end holds $("$tool" "$tmp/d" show Cam)"
exit $fails
