#!/bin/bash
# The autoplay bot from the command line: two simulated runs of the same length from an empty
# folder leave byte-identical saves and analytics records (a failing soak replays exactly),
# write their summary lines and relocate at least once; the release preset plays nothing and
# says so.
set -u
exe="$1/app/tapcast"
. "$(dirname "$0")/tools/process_common.sh"
require_executables "$exe"
noserver=http://127.0.0.1:9/
# 20 minutes of game time at the bot's ten-fold speed.
frames=7200

for run in a b; do
  "$exe" --data-dir "$tmp/$run" --simulate --preset debug --autoplay --frames "$frames" --time-server "$noserver" \
    >"$tmp/$run.out" 2>&1 || fail "autoplay run $run exited $?: $(tail -5 "$tmp/$run.out")"
done
[ -s "$tmp/a/saves/save.kvd" ] || fail "the autoplay run left no save"
cmp -s "$tmp/a/saves/save.kvd" "$tmp/b/saves/save.kvd" || fail "two autoplay runs left different saves"
records=0
for f in $(cd "$tmp/a" && find . -name '*.jsonl' | sort); do
  records=$((records + 1))
  cmp -s "$tmp/a/$f" "$tmp/b/$f" || fail "two autoplay runs left different $f"
done
[ "$records" -gt 0 ] || fail "no analytics records were written"
grep -q "autoplay: started at time scale 10" "$tmp/a.out" || fail "the bot did not start"
grep -q "autoplay: 00:10:00 area" "$tmp/a.out" || fail "no ten-minute summary line"
last=$(grep "autoplay: [0-9]" "$tmp/a.out" | tail -1)
echo "$last"
# The start comes with the first frame of play, after start-up: the end line is a little short of 20 minutes.
grep -qE "autoplay: 00:(19|20):" <<<"$last" || fail "the last summary line is not at the end of the run: $last"
grep -q "area [1-9]" <<<"$last" || fail "no relocation in twenty minutes of autoplay: $last"
grep -qE "Exception|\[Error\]" "$tmp/a.out" && fail "the autoplay run logged an error: $(grep -m1 -E "Exception|\[Error\]" "$tmp/a.out")"

"$exe" --data-dir "$tmp/r" --simulate --autoplay --frames 600 --time-server "$noserver" >"$tmp/r.out" 2>&1 \
  || fail "the release run exited $?"
grep -q "autoplay plays only with --preset debug" "$tmp/r.out" || fail "the release preset did not say that it has no bot"
grep -q "autoplay: started" "$tmp/r.out" && fail "the bot started in the release preset"

exit $fails
