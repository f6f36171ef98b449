#!/usr/bin/env bash
# Configures and builds the run configuration under build/run: what scripts/run.sh
# starts. Not a unity build and warnings are errors, so every file includes what it
# uses; the test command builds it too.
#
#   scripts/build-run.sh [--profile]
#
# --profile  a packager's build: optimised also by the counts of an instrumented build that
#            played the standing scenes first (scripts/train-profile.sh). It doubles the
#            build's time for a gain within the runs' spread (docs/benchmarks.md), so neither
#            run.sh nor the test command asks for it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
profile=0
while (($#)); do
  case "$1" in
    --profile) profile=1; shift ;;
    *) echo "usage: scripts/build-run.sh [--profile]" >&2; exit 2 ;;
  esac
done
build="$root/build/run"
# Cache keys relative to the checkout: clones and worktrees share what each compiled.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Line tables only (-g1): a crash's backtrace keeps its files and lines, and the build
# takes about a quarter less than with full debug information. The common standard
# headers are precompiled once per target (a third of the build's time); the project's own
# headers are not, so a file that misses one still fails here.
# Link-time optimisation: a frame after the tick's wait costs what code it touches, and
# the program's code is a sixth smaller (docs/benchmarks.md); gcc's objects are linked by
# its own linker, which lld cannot read.
configure() {
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCLIENT_ASAN=OFF -DCLIENT_UBSAN=OFF -DCLIENT_UNITY_BUILD=OFF \
    -DBUILD_TESTING=OFF -DCLIENT_BENCHMARKS=OFF -DCLIENT_STD_PCH=ON \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DCLIENT_LLD=OFF "${@:2}"
}
if ((profile)); then
  training="$root/build/run-training"
  counts="$training/counts"
  configure "$training" -DCLIENT_PROFILE=generate -DCLIENT_PROFILE_DIR="$counts" -DCLIENT_WERROR=OFF
  cmake --build "$training"
  "$root/scripts/train-profile.sh" "$training" "$counts"
  configure "$build" -DCLIENT_PROFILE=use -DCLIENT_PROFILE_DIR="$counts" -DCLIENT_WERROR=ON
else
  # A folder last built with a profile is built again without one.
  configure "$build" -DCLIENT_PROFILE= -DCLIENT_PROFILE_DIR= -DCLIENT_WERROR=ON
fi
cmake --build "$build"
