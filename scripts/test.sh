#!/usr/bin/env bash
# Builds Tapcast twice (optimised, and with AddressSanitizer + UBSan) and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."

# Wall time of each part, printed together at the end.
parts=()
t0=$SECONDS
mark() {  # mark <name> <start seconds>
  local s=$(( SECONDS - $2 ))
  parts+=("$(printf '%-34s %4dm%02ds' "$1" $((s / 60)) $((s % 60)))")
}
summary() {
  mark "total" "$t0"
  echo "== time of each part =="
  printf '  %s\n' "${parts[@]}"
}
trap summary EXIT

t=$SECONDS
bash scripts/deps.sh
mark "deps" "$t"

# As many compiles as there are cores, and as the memory holds: the heaviest test units take
# about 3 GB each when built with the sanitizers. TAPCAST_JOBS overrides.
cores=$(nproc)
mem_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_mem=$(( mem_kb / (3 * 1024 * 1024) ))
if (( by_mem < 1 )); then by_mem=1; fi
jobs=${TAPCAST_JOBS:-$(( cores < by_mem ? cores : by_mem ))}
# Test processes need far less each; the sanitized ones about 1 GB at the most.
test_jobs=$(( mem_kb / (1024 * 1024) ))
if (( test_jobs < 1 )); then test_jobs=1; fi
if (( test_jobs > cores )); then test_jobs=$cores; fi
echo "building with $jobs jobs, testing with $test_jobs"

# A warm ccache (a rebuild, a runner that keeps its cache) saves most of the compile; a fresh
# clone with an empty cache gains nothing from it, so it is used when present, not installed.
launcher=()
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  echo "compiling through ccache"
fi

build() {  # build <dir> <extra cmake args...>
  local dir=$1; shift
  local t=$SECONDS
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  mark "configure + build $dir" "$t"
}

# Line tables only (-g1): the sanitizers' stack traces keep file and line, the compile is about a
# fifth cheaper than with full -g (README, "CI time").
build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAPCAST_BUILD_BENCH=ON -DTAPCAST_DEBUG_LINES_ONLY=ON
build build/asan -DCMAKE_BUILD_TYPE=Debug -DTAPCAST_SANITIZE=ON -DTAPCAST_DEBUG_LINES_ONLY=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The fuzz runs (save decoder, scene-action parser) pass quietly; say how many inputs they ran.
fuzz_summary() {
  grep -h -e "^serializer fuzz:" -e "^narrative parse fuzz:" "$1/Testing/Temporary/LastTest.log" 2>/dev/null | sed "s|^|$1: |" || true
}

status=0
echo "== tests (release) =="
t=$SECONDS
ctest --test-dir build/release -j "$test_jobs" --output-on-failure --timeout 600 || status=1
mark "tests build/release" "$t"
fuzz_summary build/release
echo "== tests (address + undefined sanitizers) =="
t=$SECONDS
ctest --test-dir build/asan -j "$test_jobs" --output-on-failure --timeout 900 || status=1
mark "tests build/asan" "$t"
fuzz_summary build/asan
exit $status
