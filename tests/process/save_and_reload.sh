#!/bin/bash
# 1800 simulated frames from an empty folder reach Main, quit with the save written; a second
# run loads it as a repeat launch; SIGTERM in a real-time run after start-up leaves a save the
# next run loads.
set -u
exe="$1/app/tapcast"
[ -x "$exe" ] || { echo "no tapcast at $exe"; exit 1; }
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
# Nothing listens here: the offline manager's network clock stays unreachable, as offline.
noserver=http://127.0.0.1:9/

"$exe" --data-dir "$tmp/d" --simulate --frames 1800 --time-server "$noserver" >"$tmp/run1.out" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "first run exited $code: $(tail -5 "$tmp/run1.out")"
grep -q "GameStartup: Start -> END" "$tmp/run1.out" || fail "first run did not reach the end of start-up"
grep -q "isNewGame = True" "$tmp/run1.out" || fail "first run is not a new game"
[ -s "$tmp/d/saves/save.kvd" ] || fail "no saves/save.kvd after the first run"

"$exe" --data-dir "$tmp/d" --simulate --frames 600 --time-server "$noserver" >"$tmp/run2.out" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "second run exited $code: $(tail -5 "$tmp/run2.out")"
grep -q "isNewGame = False" "$tmp/run2.out" || fail "second run did not load the save"

# Real time: wait for the end of start-up, then SIGTERM.
"$exe" --headless --data-dir "$tmp/t" --time-server "$noserver" >"$tmp/run3.out" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  grep -q "GameStartup: Start -> END" "$tmp/run3.out" && break
  sleep 0.1
done
grep -q "GameStartup: Start -> END" "$tmp/run3.out" || fail "real-time run did not finish start-up in 30 s"
kill -TERM "$pid"
wait "$pid"; code=$?
[ "$code" -eq 0 ] || fail "SIGTERM run exited $code"
[ -s "$tmp/t/saves/save.kvd" ] || fail "no save after SIGTERM"
"$exe" --data-dir "$tmp/t" --simulate --frames 300 --time-server "$noserver" >"$tmp/run4.out" 2>&1 \
  || fail "run after SIGTERM exited non-zero"
grep -q "isNewGame = False" "$tmp/run4.out" || fail "the save left by SIGTERM did not load"
exit $fails
