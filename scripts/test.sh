#!/usr/bin/env bash
# Builds what the player runs (the run configuration), then the sanitizer test build, and
# runs every test, the road tests that drive the real client among them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

"$root/scripts/build-run.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCLIENT_ASAN=ON -DCLIENT_UBSAN=ON \
  -DCLIENT_WERROR=ON -DCLIENT_UNITY_BUILD=ON -DCLIENT_BENCHMARKS=ON
cmake --build "$build"
# No screen or sound card in CI: SDL runs on its dummy drivers.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
