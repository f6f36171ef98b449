#!/usr/bin/env bash
# Configures and builds the run configuration under build/run: what scripts/run.sh
# starts. Not a unity build and warnings are errors, so every file includes what it
# uses; the test command builds it too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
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
# Profile-guided: an instrumented build of the same tree first plays the scenes a player
# stands in longest (scripts/train-profile.sh), and the run build is optimised by what
# ran there (docs/benchmarks.md, "The run build optimised by a profile of the standing
# scenes").
configure() {
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCLIENT_ASAN=OFF -DCLIENT_UBSAN=OFF -DCLIENT_UNITY_BUILD=OFF \
    -DBUILD_TESTING=OFF -DCLIENT_BENCHMARKS=OFF -DCLIENT_STD_PCH=ON \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DCLIENT_LLD=OFF -DCLIENT_PROFILE_DIR="$counts" "${@:2}"
}
training="$root/build/run-training"
counts="$training/counts"
configure "$training" -DCLIENT_PROFILE=generate -DCLIENT_WERROR=OFF
cmake --build "$training"
"$root/scripts/train-profile.sh" "$training" "$counts"
configure "$build" -DCLIENT_PROFILE=use -DCLIENT_WERROR=ON
cmake --build "$build"
