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
# clang build, the seeds and the corpora; FUZZ_PREBUILT=1 skips the build step;
# FUZZ_ROAD_RUNS (default build/test/tests/road) the road runs whose sent bodies seed the
# in-world targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${FUZZ_BUILD_DIR:-$root/build/fuzz}" && cd "${FUZZ_BUILD_DIR:-$root/build/fuzz}" && pwd)"
build="$out/clang"

cc="" cxx=""
for version in "" -14; do
  if command -v "clang++$version" >/dev/null 2>&1 && command -v "clang$version" >/dev/null 2>&1; then
    cc="clang$version" cxx="clang++$version"
    break
  fi
done
if [[ -z "$cxx" ]]; then
  echo "fuzz: no clang++ installed; skipped"
  exit 77
fi

build_all() {
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
  cmake --build "$build" --target fuzz_all -j"${FUZZ_JOBS:-$(nproc)}"
  rm -rf "$out/seeds"
  # The in-world targets also start from what the sample server sent in the road tests'
  # last runs, when the test build has run them.
  FUZZ_ROAD_RUNS="${FUZZ_ROAD_RUNS:-$root/build/test/tests/road}" "$build/fuzz_seeds" "$out/seeds"
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# run TARGET SECONDS: the regression inputs once each, then fuzzing from the seeds.
run() {
  local target="$1" seconds="$2"
  local binary="$build/$target"
  if [[ ! -x "$binary" ]]; then
    echo "fuzz: no target $target (see $build/targets.txt)" >&2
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
[[ "${FUZZ_PREBUILT:-0}" == 1 ]] || build_all
if [[ $# -ge 2 ]]; then
  run "$1" "$2"
elif [[ $# -eq 1 && ! "$1" =~ ^[0-9]+$ ]]; then
  run "$1" "${FUZZ_SECONDS:-20}"
else
  while read -r target; do
    run "$target" "${1:-${FUZZ_SECONDS:-20}}"
  done <"$build/targets.txt"
fi
