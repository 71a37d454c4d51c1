#!/bin/bash
# scripts/run.sh hands the signals it gets to the game: SIGTERM and SIGINT sent to the script
# end the game through its quit path (it saves) and then the script and its time server, with
# nothing left running; SIGTSTP pauses and stops the game and then the script, SIGCONT resumes
# both. Runs the executables of the build folder given, without building.
set -u
build="$1"
[ -x "$build/app/tapcast" ] || { echo "no tapcast in $build"; exit 1; }
. "$(dirname "$0")/tools/process_common.sh"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
# The script must not start with SIGINT ignored, as a background job of a shell without job
# control would: give it a process group of its own.
set -m
script=
game=
ts=
# Whatever a failed check left running goes with the test.
end_all() {
  for p in $script $game $ts; do kill -CONT "$p" 2>/dev/null; kill -KILL "$p" 2>/dev/null; done
  cleanup
}
trap end_all EXIT
children_of() {  # $1: a pid; prints "pid comm" of its children
  local d
  for d in /proc/[0-9]*; do
    [ "$(sed -n 's/^[0-9]* ([^)]*) . \([0-9]*\).*/\1/p' "$d/stat" 2>/dev/null)" = "$1" ] || continue
    echo "${d#/proc/} $(cat "$d/comm" 2>/dev/null)"
  done
}
alive() { [ -n "$(state_of "$1")" ] && [ "$(state_of "$1")" != Z ]; }
gone() { ! alive "$1"; }
stopped() { [ "$(state_of "$1")" = T ]; }
running() { alive "$1" && ! stopped "$1"; }
start_run() {  # $1: the run's name
  rm -rf "$tmp/d"
  TAPCAST_NO_BUILD=1 TAPCAST_BUILD_DIR="$build" bash "$repo/scripts/run.sh" --headless --data-dir "$tmp/d" >"$tmp/run.out" 2>&1 &
  script=$!
  wait_for 300 logged "GameStartup: Start -> END" || { fail "$1: start-up did not end in 30 s: $(tail -3 "$tmp/run.out")"; return 1; }
  game=$(children_of "$script" | sed -n 's/^\([0-9]*\) tapcast$/\1/p')
  ts=$(children_of "$script" | sed -n 's/^\([0-9]*\) tapcast_timese.*/\1/p')
  [ -n "$game" ] || { fail "$1: no game under the script: $(children_of "$script")"; return 1; }
  [ -n "$ts" ] || { fail "$1: no time server under the script"; return 1; }
  pid=$game  # the shared clean-up ends it should the test fail half-way
}
# Waits for the script to end; its exit status in $code.
end_of_script() {
  code=0
  wait "$script" || code=$?
}

for sig in TERM INT; do
  start_run "$sig" || continue
  kill -"$sig" "$script"
  wait_for 150 gone "$game" || fail "SIG$sig: the game still runs 15 s after the script got the signal"
  end_of_script
  [ "$code" -eq 0 ] || fail "SIG$sig: the script exited $code"
  gone "$game" || fail "SIG$sig: the game was left running after the script ended"
  wait_for 50 gone "$ts" || fail "SIG$sig: the time server was left running"
  logged "save main; success" || fail "SIG$sig: the game did not save on its way out: $(tail -3 "$tmp/run.out")"
  [ -f "$tmp/d/saves/save.kvd" ] || fail "SIG$sig: no save was written"
  pid=
  mv "$tmp/run.out" "$tmp/$sig.out"
done

if start_run TSTP; then
  kill -TSTP "$script"
  wait_for 100 stopped "$game" || fail "SIGTSTP: the game did not stop"
  wait_for 100 stopped "$script" || fail "SIGTSTP: the script did not stop after the game"
  logged "tapcast: SIGTSTP -> paused" || fail "SIGTSTP: the game did not go through its pause path"
  logged "save main; success" || fail "SIGTSTP: the game did not save when paused"
  kill -CONT "$script"
  wait_for 100 running "$game" || fail "SIGCONT: the game did not resume"
  wait_for 100 running "$script" || fail "SIGCONT: the script did not resume"
  wait_for 50 logged "tapcast: SIGCONT -> resumed" || fail "SIGCONT: the game did not go through its resume path"
  [ "$(grep -c "tapcast: SIGTSTP -> paused" "$tmp/run.out")" -eq 1 ] || fail "SIGTSTP: the game paused more than once"
  kill -TERM "$script"
  wait_for 150 gone "$game" || fail "SIGTERM after SIGCONT: the game still runs"
  end_of_script
  [ "$code" -eq 0 ] || fail "SIGTERM after SIGCONT: the script exited $code"
  pid=
fi
exit $fails
