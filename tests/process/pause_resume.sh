#!/bin/bash
# SIGTSTP runs the pause path (save written, notifications scheduled) and stops the process;
# SIGCONT after the network clock moved an hour ahead runs the resume path: the notifications
# are cancelled and that absence reaches the game once.
set -u
exe="$1/app/tapcast"
server_exe="$1/app/timeserver/tapcast_timeserver"
. "$(dirname "$0")/tools/process_common.sh"
require_executables "$exe" "$server_exe"
pending_notifications() { grep -o '"fireTime"' "$tmp/d/notifications.json" 2>/dev/null | wc -l; }

start_time_server "$server_exe"

"$exe" --headless --data-dir "$tmp/d" --time-server "http://127.0.0.1:$port/" >"$tmp/run.out" 2>&1 &
pid=$!
wait_for 300 logged "GameStartup: Start -> END" || { fail "start-up did not end in 30 s: $(tail -3 "$tmp/run.out")"; exit $fails; }
# Until the network clock is known a pause notes no online time to measure the absence from.
wait_for 300 logged "tapcast: network clock read" || { fail "the network clock was not read in 30 s"; exit $fails; }

kill -TSTP "$pid"
wait_for 100 is_stopped || fail "SIGTSTP did not stop the process"
[ -s "$tmp/d/saves/save.kvd" ] || fail "the pause path wrote no save"
logged "tapcast: SIGTSTP -> paused" || fail "the pause path was not logged"
scheduled=$(pending_notifications)
[ "$scheduled" -gt 0 ] || fail "the pause path scheduled no notification"

post_offset 3600 || fail "the time server took no offset"
kill -CONT "$pid"
wait_for 100 is_running || fail "SIGCONT did not resume the process"
wait_for 100 logged "tapcast: SIGCONT -> resumed" || fail "the resume path was not logged"
wait_for 100 logged " at offline" || fail "the absence did not reach the game: $(tail -5 "$tmp/run.out")"
[ "$(pending_notifications)" -eq 0 ] || fail "the resume path left $(pending_notifications) notifications scheduled"

kill -TERM "$pid"
wait "$pid"; code=$?
pid=
[ "$code" -eq 0 ] || fail "SIGTERM after the resume exited $code"
# Counted over the whole run, once the process has ended: a second queueing cannot come later.
absences=$(grep -c " at offline" "$tmp/run.out")
[ "$absences" -eq 1 ] || fail "the absence was queued $absences times"
secs=$(sed -n 's/.*+\([0-9]*\)[.0-9]* at offline.*/\1/p' "$tmp/run.out" | head -1)
[ "${secs:-0}" -ge 3600 ] || fail "the absence is ${secs:-none} s, not the hour the clock moved"
exit $fails
