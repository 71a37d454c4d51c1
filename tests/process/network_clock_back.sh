#!/bin/bash
# A network clock that goes back and forward again pays only the time that passed: one run
# at T, one with the time server's clock three hours back, one at T + 10 min. The second run
# measures no absence and keeps the stored moment; the third counts the ten minutes (and the
# seconds the runs took), not 3 h 10 min capped to two hours.
set -u
exe="$1/app/tapcast"
server_exe="$1/app/timeserver/tapcast_timeserver"
. "$(dirname "$0")/tools/process_common.sh"
require_executables "$exe" "$server_exe"
set_offset() { post_offset "$1" || fail "the time server took no offset $1"; }
last_online() { sed -n 's/.*"zemtar_modules_last_online_time": *"\([0-9.]*\)".*/\1/p' "$tmp/d/prefs.json"; }

start_time_server "$server_exe"

start_timed_game at_t
quit_timed_game at_t
stored=$(last_online)
[ -n "$stored" ] || fail "the first run stored no last online time: $(cat "$tmp/d/prefs.json")"

set_offset -10800
start_timed_game clock_back
sleep 1  # the start's answer has come (the clock was read); give the offline system its frames
grep -aq " at offline" "$tmp/run.out" && fail "a clock set back measured an absence: $(grep -a ' at offline' "$tmp/run.out")"
quit_timed_game clock_back
[ "$(last_online)" = "$stored" ] || fail "the stored moment moved from $stored to $(last_online)"

set_offset 600
start_timed_game ten_minutes_on
wait_for 100 logged " at offline" || fail "no absence reached the game: $(grep -a Offline "$tmp/run.out" | tail -3)"
away=$(sed -n 's/.*OfflineIncomeSystem: \([0-9]*\)[.0-9]* s away counted.*/\1/p' "$tmp/run.out" | head -1)
[ -n "$away" ] || fail "the absence was not counted: $(grep -a Offline "$tmp/run.out" | tail -3)"
if [ -n "$away" ]; then
  { [ "$away" -ge 600 ] && [ "$away" -lt 900 ]; } || fail "the third run counts $away s away, not the ten minutes that passed"
fi
quit_timed_game ten_minutes_on
exit $fails
