#!/bin/bash
# The game in a window on a virtual X display with a window manager (Xvfb, openbox):
# 600 frames with --screenshot leave a PNG of the window's size that is not one colour;
# minimising the window and activating it again run the pause and resume paths, the process
# going on; closing it through the window manager runs the quit path, whose save loads.
set -u
exe="$1/app/tapcast"
info="$1/tests/tapcast_pictureinfo"
for t in Xvfb openbox xdotool wmctrl; do
  command -v "$t" >/dev/null || { echo "FAIL: $t is not installed (scripts/deps.sh installs it)"; exit 1; }
done
. "$(dirname "$0")/tools/process_common.sh"
require_executables "$exe" "$info"
# Under the leak checker, what the desktop's libraries keep is not the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/tools/lsan-desktop.supp"
noserver=http://127.0.0.1:9/
xpids=()
stop_x() { for p in "${xpids[@]}"; do kill "$p" 2>/dev/null; done; }
trap 'stop_x; cleanup' EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp >"$tmp/xvfb.out" 2>&1 &
xpids+=($!)
exec 3>&-
wait_for 100 test -s "$tmp/display" || { fail "Xvfb did not start: $(tail -3 "$tmp/xvfb.out")"; exit $fails; }
export DISPLAY=":$(head -1 "$tmp/display")"
unset WAYLAND_DISPLAY
# The window manager gets a minute on a loaded machine; should it exit on the way up it is
# started again (three tries), and a failure says what it printed.
wm=
wm_starts=0
start_wm() {
  wm_starts=$((wm_starts + 1))
  openbox >>"$tmp/openbox.out" 2>&1 &
  wm=$!
  xpids+=($wm)
}
wm_up() {
  wmctrl -m >/dev/null 2>&1 && return 0
  if ! kill -0 "$wm" 2>/dev/null; then
    [ "$wm_starts" -lt 3 ] || { fail "openbox exited $wm_starts times: $(tail -5 "$tmp/openbox.out")"; exit $fails; }
    start_wm
  fi
  return 1
}
start_wm
wait_for 600 wm_up || { fail "openbox did not start in 60 s: $(tail -5 "$tmp/openbox.out")"; exit $fails; }

# 1. 600 real-time frames in the window, then the picture of its last frame.
"$exe" --window --data-dir "$tmp/s" --frames 600 --screenshot "$tmp/shot.png" --time-server "$noserver" \
  >"$tmp/shot.out" 2>&1 &
pid=$!
wid=
wait_for 200 eval 'wid=$(xdotool search --name "^Tapcast$" 2>/dev/null | head -1); [ -n "$wid" ]' \
  || fail "no window named Tapcast appeared"
geometry=
[ -n "$wid" ] && geometry=$(xdotool getwindowgeometry "$wid" 2>/dev/null | sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\)$/\1 \2/p')
wait "$pid"; code=$?; pid=
[ "$code" -eq 0 ] || fail "the 600-frame window run exited $code: $(tail -5 "$tmp/shot.out")"
summary=$("$info" "$tmp/shot.png") || fail "no PNG written: $(tail -3 "$tmp/shot.out")"
read -r width height colours <<<"${summary:-0 0 0}"
[ "$width $height" = "${geometry:-540 960}" ] || fail "the PNG is ${width}x${height}, the window ${geometry:-unknown}"
[ "$width $height" = "540 960" ] || fail "the PNG is ${width}x${height}, not the default 540x960"
[ "${colours:-0}" -gt 1 ] || fail "the PNG is one colour"

# 2. Minimise, activate, close through the window manager.
"$exe" --window --data-dir "$tmp/d" --time-server "$noserver" >"$tmp/run.out" 2>&1 &
pid=$!
wait_for 300 logged "GameStartup: Start -> END" || { fail "start-up did not end in 30 s: $(tail -3 "$tmp/run.out")"; exit $fails; }
wid=$(xdotool search --name "^Tapcast$" 2>/dev/null | head -1)
[ -n "$wid" ] || { fail "no window named Tapcast"; exit $fails; }
xdotool windowactivate --sync "$wid" 2>/dev/null
xdotool windowminimize --sync "$wid" 2>/dev/null || fail "xdotool could not minimise the window"
wait_for 100 logged "tapcast: window minimised or left -> paused" || fail "minimising did not run the pause path"
is_running || fail "the process is not running while minimised"
[ -s "$tmp/d/saves/save.kvd" ] || fail "the pause path wrote no save"
xdotool windowactivate --sync "$wid" 2>/dev/null || fail "xdotool could not activate the window"
wait_for 100 logged "tapcast: window back -> resumed" || fail "activating did not run the resume path"
rm -f "$tmp/d/saves/save.kvd"
wmctrl -c Tapcast || fail "wmctrl could not close the window"
wait_for 100 logged "tapcast: window closed -> quit" || fail "closing did not run the quit path"
wait "$pid"; code=$?; pid=
[ "$code" -eq 0 ] || fail "the closed window's run exited $code: $(tail -5 "$tmp/run.out")"
[ -s "$tmp/d/saves/save.kvd" ] || fail "closing the window left no save"
"$exe" --headless --data-dir "$tmp/d" --simulate --frames 300 --time-server "$noserver" >"$tmp/again.out" 2>&1 \
  || fail "the run after closing exited non-zero"
grep -q "isNewGame = False" "$tmp/again.out" || fail "the save left by closing the window did not load"

exit $fails
