#!/usr/bin/env bash
# The CI command: builds what the player runs (the run configuration), then the sanitizer
# test build, and runs every test in three phases: the unit tests, the road tests that
# drive the real client, the fuzz targets. Each phase ends with a line "phase NAME: S s";
# scripts/ci-time.sh gathers them. A failing test phase does not stop the next one, but
# the command fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The compiler cache keys on paths relative to the checkout, so a fresh clone in another
# folder reuses what a worktree compiled; the flags (sanitizers, optimisation) stay in
# the key, so the two configurations never mix.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

# The processor time of the programs this shell has waited for, in seconds: `times` runs
# in this shell (in a subshell it would count only the subshell's children).
times_file="$(mktemp)"
trap 'rm -f "$times_file"' EXIT
cpu_seconds() {
  awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); print 60 * u[1] + u[2] + 60 * s[1] + s[2] }' "$times_file"
}
phase() {
  local name="$1" start cpu status=0
  shift
  start=$(date +%s.%N)
  times >"$times_file"
  cpu=$(cpu_seconds)
  "$@" || status=$?
  times >"$times_file"
  awk -v name="$name" -v a="$start" -v b="$(date +%s.%N)" -v c="$cpu" -v d="$(cpu_seconds)" \
    'BEGIN { printf "phase %s: %.1f s (processor %.1f s)\n", name, b - a, d - c }'
  return "$status"
}

phase install "$root/scripts/install-deps.sh"
phase run-build "$root/scripts/build-run.sh"

build="$root/build/test"
# The test build compiles with clang (16: the first with C++20's parenthesised aggregate
# initialisation) and libFuzzer's coverage, so the fuzz targets link the same objects as
# the tests instead of a build of their own. Line tables only (-g1): sanitizer reports keep
# their files and lines, at a fraction of the size and time of full debug information.
# The standard headers and GoogleTest's are precompiled once per target.
test_build() {
  if [[ -f "$build/CMakeCache.txt" ]] && ! grep -q '^CLIENT_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles" # made by another compiler
  fi
  CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCLIENT_ASAN=ON -DCLIENT_UBSAN=ON -DCLIENT_FUZZ=ON \
    -DCLIENT_WERROR=ON -DCLIENT_UNITY_BUILD=ON -DCLIENT_BENCHMARKS=ON -DCLIENT_STD_PCH=ON \
    -DCLIENT_RUN_BUILD="$root/build/run"
  cmake --build "$build"
}
phase test-build test_build

# No screen or sound card in CI: SDL runs on its dummy drivers.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
# The tests' temporary files (CTest gives each test TMPDIR there): emptied before and
# after, so a test that died leaves nothing behind.
rm -rf "$build/test-tmp" && mkdir -p "$build/test-tmp"
trap 'rm -f "$times_file"; rm -rf "$build/test-tmp" && mkdir -p "$build/test-tmp"' EXIT
failed=0
run_tests() { local jobs="$1"; shift; ctest --output-on-failure -j"$jobs" --timeout 300 "$@"; }
# A road case waits on the sample server about half its time (the two run in lockstep), so
# two run per core, as many as the memory holds (a sanitizer client, its server and runner
# take up to 1.5 GB).
road_jobs=$(awk -v cores="$(nproc)" '/^MemAvailable:/ { m = int($2 / 1500000); j = 2 * cores
  print (m < j ? (m < 1 ? 1 : m) : j) }' /proc/meminfo)
phase unit-tests run_tests "$(nproc)" -LE 'road|fuzz' || failed=1
phase road-tests run_tests "$road_jobs" -L road || failed=1
phase fuzz run_tests "$(nproc)" -L fuzz || failed=1
exit "$failed"
