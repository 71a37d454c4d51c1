#!/bin/bash
# A tier-crossing purchase held back for 5400 s (Cam at level 9, one level held) counts down
# while the process is stopped: SIGTSTP, the network clock moved an hour ahead, SIGCONT, and
# the next pause's save shows about 1800 s left; a second stop past the end, and the held
# level arrives on resume, once; the save after SIGTERM has it with the postponement idle.
set -u
exe="$1/app/tapcast"
server_exe="$1/app/timeserver/tapcast_timeserver"
tool="$1/tests/tapcast_savetool"
. "$(dirname "$0")/tools/process_common.sh"
require_executables "$exe" "$server_exe" "$tool"
count_of() { grep -c -- "$1" "$tmp/run.out"; }
more_than() { [ "$(count_of "$1")" -gt "$2" ]; }
field() { sed -n "s/.*\b$1=\([0-9-]*\).*/\1/p"; }
ends="postponed upgrade of Cam ends"

# Stops the process through its pause path (the save is written), checks the seconds left in
# that save ($1 < left <= $2), moves the network clock to $3 s ahead, resumes the process and
# waits until that absence reached the game.
away() {
  kill -TSTP "$pid"
  wait_for 100 is_stopped || fail "SIGTSTP did not stop the process"
  local left absences
  left=$("$tool" "$tmp/d" show Cam | field timer)
  [ "${left:-0}" -gt "$1" ] && [ "${left:-0}" -le "$2" ] || fail "$left s are left at the pause, not in ($1, $2]"
  absences=$(count_of " at offline")
  post_offset "$3" || fail "the time server took no offset"
  kill -CONT "$pid"
  wait_for 100 is_running || fail "SIGCONT did not resume the process"
  wait_for 150 more_than " at offline" "$absences" || fail "the absence did not reach the game: $(tail -5 "$tmp/run.out")"
}

start_time_server "$server_exe"
url="http://127.0.0.1:$port/"

# A first short real-time run writes a save and, on its way out, the network time it was
# last online; the postponement is put into the save.
"$exe" --headless --data-dir "$tmp/d" --frames 180 --time-server "$url" >"$tmp/first.out" 2>&1 \
  || { echo "FAIL: the first run failed: $(tail -5 "$tmp/first.out")"; exit 1; }
grep -q '"zemtar_modules_is_last_online_time_net_set": "True"' "$tmp/d/prefs.json" \
  || { echo "FAIL: the first run did not read the network clock"; exit 1; }
"$tool" "$tmp/d" postpone Cam 9 5400 || { echo "FAIL: the save tool could not postpone"; exit 1; }
[ "$("$tool" "$tmp/d" show Cam)" = "lvl=9 timer=5400 pending=1 rvs=0" ] || { echo "FAIL: the save does not hold the postponement"; exit 1; }

"$exe" --headless --data-dir "$tmp/d" --time-server "$url" >"$tmp/run.out" 2>&1 &
pid=$!
wait_for 300 logged "GameStartup: Start -> END" || { fail "start-up did not end in 30 s: $(tail -3 "$tmp/run.out")"; exit $fails; }
# The cold start's own absence (the seconds since the first run) comes once the clock is read,
# so the pause below knows the network time.
wait_for 150 more_than " at offline" 0 || { fail "the network clock was not read: $(tail -3 "$tmp/run.out")"; exit $fails; }

away 5300 5400 3600
logged "$ends" && fail "the held level arrived after an hour of a 5400 s wait"
away 1700 1800 5600
wait_for 100 logged "$ends" || fail "the held level did not arrive after the wait had passed: $(tail -5 "$tmp/run.out")"
logged "$ends: lvl 9 -> 10 after 5400 s, 0 videos" || fail "the end was not lvl 9 -> 10: $(grep -- "$ends" "$tmp/run.out")"

kill -TERM "$pid"
wait "$pid"; code=$?
pid=
[ "$code" -eq 0 ] || fail "SIGTERM after the resume exited $code"
[ "$(count_of "$ends")" -eq 1 ] || fail "the held level arrived $(count_of "$ends") times"
[ "$("$tool" "$tmp/d" show Cam)" = "lvl=10 timer=0 pending=0 rvs=0" ] || fail "the save after the end holds $("$tool" "$tmp/d" show Cam)"
exit $fails
