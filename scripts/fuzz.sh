#!/usr/bin/env bash
# Builds and runs the libFuzzer targets of tests/fuzz/ (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) against the project's own libraries.
#
#   scripts/fuzz.sh TARGET [SECONDS] build, then run one target (e.g. fuzz_bmp) that long
#   scripts/fuzz.sh [SECONDS]        build, then run every target that long (default 20)
#   scripts/fuzz.sh --build          only build the targets and write their seeds
#
# Each run first replays the target's inputs under tests/fuzz/regress/TARGET/. Exits 77
# (skipped) when no clang is installed. FUZZ_BUILD_DIR (default build/fuzz) holds the
# seeds, the corpora and the findings. The build is the test build's own configuration
# (clang 16 with CLIENT_FUZZ, as scripts/test.sh makes it), in FUZZ_BUILD_DIR/clang; the
# test build's CTest runs set FUZZ_PREBUILT to the folder of their already built target
# and skip the build. FUZZ_ROAD_RUNS (default build/test/tests/road) the road runs whose
# sent bodies seed the in-world targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${FUZZ_BUILD_DIR:-$root/build/fuzz}" && cd "${FUZZ_BUILD_DIR:-$root/build/fuzz}" && pwd)"
build="$out/clang"

build_all() {
  if ! command -v clang++-16 >/dev/null 2>&1 || ! command -v clang-16 >/dev/null 2>&1; then
    echo "fuzz: no clang++-16 installed; skipped"
    exit 77
  fi
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DCLIENT_FUZZ=ON \
    -DCLIENT_ASAN=ON -DCLIENT_UBSAN=ON -DCLIENT_UNITY_BUILD=ON -DCLIENT_BENCHMARKS=OFF -DCLIENT_STD_PCH=ON >/dev/null
  cmake --build "$build" --target fuzz_all -j"${FUZZ_JOBS:-$(nproc)}"
  rm -rf "$out/seeds"
  # The in-world targets also start from what the sample server sent in the road tests'
  # last runs, when the test build has run them.
  FUZZ_ROAD_RUNS="${FUZZ_ROAD_RUNS:-$root/build/test/tests/road}" "$build/tests/fuzz/fuzz_seeds" "$out/seeds"
}

# The targets' temporary files (the in-world targets' copy of the sample game) stay out of
# the system's temporary folder: under FUZZ_BUILD_DIR unless the caller (CTest) names one.
export TMPDIR="${TMPDIR:-$out/tmp}"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# run TARGET SECONDS: the regression inputs once each, then fuzzing from the seeds.
run() {
  local target="$1" seconds="$2"
  local binary="${FUZZ_PREBUILT:-$build/tests/fuzz}/$target"
  if [[ ! -x "$binary" ]]; then
    echo "fuzz: no target $target in $(dirname "$binary")" >&2
    return 2
  fi
  local regress="$root/tests/fuzz/regress/$target"
  if [[ -d "$regress" ]] && compgen -G "$regress/*" >/dev/null; then
    "$binary" -error_exitcode=1 -runs=1 "$regress"/*
  fi
  local corpus="$out/corpus/$target"
  mkdir -p "$corpus" "$out/seeds/$target" "$out/findings/$target"
  # A finding exits 1: libFuzzer's own 77 is the skip code of the CTest runs.
  "$binary" -error_exitcode=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$target/" "$corpus" "$out/seeds/$target"
}

if [[ "${1:-}" == "--build" ]]; then
  build_all
  exit 0
fi
[[ -n "${FUZZ_PREBUILT:-}" ]] || build_all
if [[ $# -ge 2 ]]; then
  run "$1" "$2"
elif [[ $# -eq 1 && ! "$1" =~ ^[0-9]+$ ]]; then
  run "$1" "${FUZZ_SECONDS:-20}"
else
  for binary in "${FUZZ_PREBUILT:-$build/tests/fuzz}"/fuzz_*; do
    target="$(basename "$binary")"
    [[ -x "$binary" && "$target" != fuzz_seeds ]] || continue
    run "$target" "${1:-${FUZZ_SECONDS:-20}}"
  done
fi
