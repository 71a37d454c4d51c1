#!/bin/bash
# The time away as the bundled time server measures it: half a minute in the background is
# paid at once without a screen; three hours between two runs count as the capped two hours
# of offline income; quit with that payout pending, the next run prices the saved seconds
# again.
set -u
exe="$1/app/tapcast"
server_exe="$1/app/timeserver/tapcast_timeserver"
. "$(dirname "$0")/tools/process_common.sh"
require_executables "$exe" "$server_exe"
offset=0
move_clock() {  # the time server's clock $1 more seconds ahead
  offset=$((offset + $1))
  post_offset "$offset" || fail "the time server took no offset"
}

start_time_server "$server_exe"

# Half a minute in the background.
start_timed_game first
kill -TSTP "$pid"
wait_for 100 is_stopped || fail "SIGTSTP did not stop the process"
move_clock 30
kill -CONT "$pid"
wait_for 100 is_running || fail "SIGCONT did not resume the process"
wait_for 100 logged " at offline" || fail "no absence reached the game: $(tail -5 "$tmp/run.out")"
wait_for 50 logged "OfflineIncomeSystem: paid .* silently" || fail "the short absence was not paid silently"
logged "counted as 7200 s" && fail "the short absence was counted as two hours"
quit_timed_game first

# Three hours between two runs: the cap keeps two.
move_clock 10800
start_timed_game second
wait_for 100 logged "s away counted as 7200 s; pending 7200 s" \
  || fail "the three hours did not arrive as the capped two: $(grep -a Offline "$tmp/run.out" | tail -3)"
away=$(sed -n 's/.*OfflineIncomeSystem: \([0-9]*\)[.0-9]* s away counted.*/\1/p' "$tmp/run.out" | head -1)
[ "${away:-0}" -ge 10800 ] || fail "the absence is ${away:-none} s, not the three hours the clock moved"
logged "OfflineIncomeSystem: paid" && fail "the two hours were paid without the player's choice"
quit_timed_game second

# Quit with the payout pending: the next run prices the saved seconds again.
start_timed_game third
wait_for 50 logged "OfflineIncomeService: 7200 s pending from the save" || fail "the saved seconds were not priced again"
logged "7200 s pending from the save, 0 money" && fail "the saved seconds were priced at nothing"
gold=$(sed -n 's/.*pending from the save, [0-9.e+]* money, gold price \([0-9]*\).*/\1/p' "$tmp/run.out" | head -1)
[ "${gold:-0}" -gt 0 ] || fail "the gold multiplier's price is ${gold:-none}"
quit_timed_game third
exit $fails
