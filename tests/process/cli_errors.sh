#!/bin/bash
# A bad flag or an unwritable data folder: one clear line on stderr and a non-zero code.
set -u
exe="$1/app/tapcast"
[ -x "$exe" ] || { echo "no tapcast at $exe"; exit 1; }
fails=0
expect_fail() {  # expected-text, arguments...
  local want="$1"; shift
  local err; err=$("$exe" --headless "$@" 2>&1 >/dev/null); local code=$?
  local lines; lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$code" -eq 0 ] || [ "$lines" -ne 1 ] || [[ "$err" != *"$want"* ]]; then
    echo "FAIL: tapcast $* -> code $code, stderr: $err"; fails=$((fails + 1))
  fi
}
tmp=$(mktemp -d); trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
expect_fail "--frames needs a whole number of frames, not 'abc'" --data-dir "$tmp/d" --frames abc
expect_fail "unknown option '--nope'" --nope
expect_fail "--preset is debug or release" --preset fast
expect_fail "--data-dir needs a value" --data-dir
touch "$tmp/file"
expect_fail "is not writable" --data-dir "$tmp/file/sub" --frames 1
"$exe" --help | grep -q -- "--time-server URL" || { echo "FAIL: --help lacks --time-server"; fails=$((fails + 1)); }
exit $fails
