#!/usr/bin/env bash
# Builds and runs the libFuzzer targets of tests/fuzz/ (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) against the project's own libraries.
#
#   scripts/fuzz.sh TARGET [SECONDS] build, then run one target (e.g. fuzz_bmp) that long
#   scripts/fuzz.sh [SECONDS]        build, then run every target that long (default 20)
#   scripts/fuzz.sh --build          only build the targets and write their seeds
#   scripts/fuzz.sh --world [SECONDS] the long run by hand of the in-world targets: the
#                                    seeds with the road runs' bodies, then fuzz_world and
#                                    fuzz_world_battle side by side, each SECONDS (default
#                                    600) of fuzzing, then the coverage per folder of src/
#                                    of their corpora (scripts/fuzz-coverage.sh)
#
# Each run first replays the target's inputs under tests/fuzz/regress/TARGET/ (and the
# in-world targets' runs of several inputs under its sequences/). FUZZ_RUNS (the test
# command's entries set it) fuzzes that many inputs from the seed FUZZ_SEED instead of for a
# time, the same inputs every time. Exits 77
# (skipped) when no clang is installed. FUZZ_BUILD_DIR (default build/fuzz) holds the
# seeds, the corpora and the findings. The build is the test build's configuration
# (clang 16 with CLIENT_FUZZ, ASan and UBSan, Debug's asserts) compiled at -O2, in
# FUZZ_BUILD_DIR/clang: fuzz_world runs over three times as many inputs a second there
# as at the test build's -O0. The test build's CTest runs set FUZZ_PREBUILT to
# the folder of their already built target and skip the build. FUZZ_ROAD_RUNS (default
# build/test/tests/road) the road runs whose sent bodies seed the in-world targets.
#
# The long run, with the test build's targets instead of a build of its own, and a
# folder of road runs (ctest -L road in the test build makes them):
#   FUZZ_PREBUILT=build/test/tests/fuzz FUZZ_ROAD_RUNS=build/test/tests/road FUZZ_JOBS=3 \
#     taskset -c 2-12 scripts/fuzz.sh --world 600
# The corpora stay in FUZZ_BUILD_DIR/corpus/TARGET and grow run after run; each target's
# output is FUZZ_BUILD_DIR/logs/TARGET.log (its executions a second: the "exec/s" of its
# lines, stat::average_exec_per_sec at the end). libFuzzer runs every seed and corpus
# input once before it fuzzes and counts SECONDS from the process's start, but ends
# no replay early: a slow target over many inputs runs longer than SECONDS. The sample
# game folder is made once (FUZZ_BUILD_DIR/sample-game) unless FUZZ_SAMPLE_GAME names
# one. FUZZ_COVERAGE=0 leaves the coverage out; it needs Debian's llvm-16 (see
# scripts/fuzz-coverage.sh, which builds FUZZ_BUILD_DIR/coverage).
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
  # -O2 with line tables and no link-time optimisation, as libFuzzer advises; still the
  # Debug type, so the asserts and the Debug-only checks stay on.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O2 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g1" \
    -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DCLIENT_FUZZ=ON \
    -DCLIENT_ASAN=ON -DCLIENT_UBSAN=ON -DCLIENT_UNITY_BUILD=ON -DCLIENT_BENCHMARKS=OFF -DCLIENT_STD_PCH=ON >/dev/null
  cmake --build "$build" --target fuzz_all make_sample_game -j"${FUZZ_JOBS:-$(nproc)}"
  write_seeds
}

# The targets' folder: the test build's (FUZZ_PREBUILT) or this script's build.
bin="${FUZZ_PREBUILT:-$build/tests/fuzz}"

write_seeds() {
  sample_game
  rm -rf "$out/seeds"
  # The in-world targets also start from what the sample server sent in the road tests'
  # last runs, when the test build has run them.
  local runs="${FUZZ_ROAD_RUNS:-$root/build/test/tests/road}"
  if ! compgen -G "$runs/*/sent.txt" >/dev/null; then
    echo "fuzz: no road runs in $runs; the in-world targets start from the scenarios' answers alone" >&2
  fi
  FUZZ_ROAD_RUNS="$runs" "$bin/fuzz_seeds" "$out/seeds"
}

# The targets' temporary files (the in-world targets' copy of the sample game) stay out of
# the system's temporary folder: under FUZZ_BUILD_DIR unless the caller (CTest) names one.
export TMPDIR="${TMPDIR:-$out/tmp}"
mkdir -p "$TMPDIR"
# The in-world targets leave the in-game managers' list at exit (the client's own road
# cases check its leaks), so their leak check stays off unless the caller sets one.
asan_options="${ASAN_OPTIONS:-}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# run TARGET SECONDS: the regression inputs once each, then fuzzing from the seeds.
# With FUZZ_RUNS set (the test command's entries) the fuzzing is the same every time:
# FUZZ_RUNS inputs from the seed FUZZ_SEED (default 1), from the seeds alone into a corpus
# of that run only, whatever SECONDS says; a failure comes back with the same command.
run() {
  local target="$1" seconds="$2"
  local binary="$bin/$target"
  if [[ ! -x "$binary" ]]; then
    echo "fuzz: no target $target in $(dirname "$binary")" >&2
    return 2
  fi
  local asan="$ASAN_OPTIONS"
  [[ -n "$asan_options" || "$target" != fuzz_world* ]] || asan=detect_leaks=0:abort_on_error=1
  local regress="$root/tests/fuzz/regress/$target"
  if [[ -d "$regress" ]] && compgen -G "$regress/*" >/dev/null; then
    local inputs=()
    for input in "$regress"/*; do [[ -f "$input" ]] && inputs+=("$input"); done
    ((${#inputs[@]} == 0)) || ASAN_OPTIONS="$asan" "$binary" -error_exitcode=1 -runs=1 "${inputs[@]}"
  fi
  # The in-world targets' findings that need the inputs before them: each a whole run from a
  # new sign-in (tests/fuzz/FuzzWorld.h).
  if [[ -d "$regress/sequences" ]] && compgen -G "$regress/sequences/*" >/dev/null; then
    local sequence
    for sequence in "$regress/sequences"/*; do
      FUZZ_WORLD_REPLAY=1 ASAN_OPTIONS="$asan" "$binary" -error_exitcode=1 -runs=1 "$sequence"
    done
  fi
  local corpus="$out/corpus/$target" findings="$out/findings/$target"
  mkdir -p "$out/seeds/$target" "$findings"
  local limit=(-max_total_time="$seconds") fixed=()
  if [[ -n "${FUZZ_RUNS:-}" ]]; then
    corpus="$out/corpus-fixed/$target"
    rm -rf "$corpus"
    # Addresses differ from run to run and with them what an input covers (the order of
    # tables keyed by them, the compares' operands the mutations would take up): the same
    # addresses every run, and no mutations from the compares.
    limit=(-runs="$FUZZ_RUNS" -seed="${FUZZ_SEED:-1}" -use_cmp=0)
    if setarch "$(uname -m)" -R true 2>/dev/null; then fixed=(setarch "$(uname -m)" -R); fi
  fi
  mkdir -p "$corpus"
  # An in-world target writes the inputs since its last sign-in as it goes; kept beside a
  # finding, they replay it from a new sign-in.
  # (Its name is the same every time in a fixed run: its length would move the addresses.)
  local history="$findings/inputs-since-sign-in.$$"
  [[ -z "${FUZZ_RUNS:-}" ]] || history="$findings/inputs-since-sign-in.fixed"
  local status=0
  # A finding exits 1: libFuzzer's own 77 is the skip code of the CTest runs.
  FUZZ_WORLD_HISTORY="$history" ASAN_OPTIONS="$asan" "${fixed[@]}" "$binary" -error_exitcode=1 "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$out/seeds/$target" || status=$?
  if [[ $status -ne 0 && -s "$history" ]]; then
    local kept="$findings/sequence-$(date +%Y%m%d-%H%M%S)-$$"
    mv "$history" "$kept"
    echo "fuzz: the inputs since the last sign-in are in $kept; replay them with" >&2
    echo "  FUZZ_WORLD_REPLAY=1 $binary -runs=1 $kept" >&2
  fi
  rm -f "$history"
  [[ -z "${FUZZ_RUNS:-}" ]] || rm -rf "$corpus"
  return "$status"
}

# The sample game folder of the in-world targets and the seed maker, made once: each
# process would otherwise make its own, a minute of its fuzzing time. The run build's
# optimised maker where there is one, as in the test build's CTest runs.
sample_game() {
  [[ -z "${FUZZ_SAMPLE_GAME:-}" ]] || return 0
  local maker
  for maker in "$root/build/run/tools/sample_game/make_sample_game" "$bin/../../tools/sample_game/make_sample_game"; do
    if [[ -x "$maker" ]]; then
      rm -rf "$out/sample-game"
      ASAN_OPTIONS=detect_leaks=0 "$maker" "$out/sample-game" >/dev/null
      export FUZZ_SAMPLE_GAME="$out/sample-game"
      return 0
    fi
  done
}

# world SECONDS: the in-world targets side by side, then their coverage.
world() {
  local seconds="$1" target status=0
  local targets=(fuzz_world fuzz_world_battle)
  local pids=()
  [[ -z "${FUZZ_PREBUILT:-}" ]] || write_seeds
  mkdir -p "$out/logs"
  for target in "${targets[@]}"; do
    echo "fuzz: $target for $seconds s after $(find "$out/seeds/$target" "$out/corpus/$target" -type f 2>/dev/null | wc -l)" \
      "inputs of replay; its output in $out/logs/$target.log"
    run "$target" "$seconds" >"$out/logs/$target.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    target="${targets[$i]}"
    if ! wait "${pids[$i]}"; then
      echo "fuzz: $target failed (findings in $out/findings/$target): $out/logs/$target.log" >&2
      status=1
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$out/logs/$target.log" |
      sed "s/^/fuzz: $target /" || true
  done
  if [[ "${FUZZ_COVERAGE:-1}" != 0 ]]; then
    # Its 77 (no llvm-16 or clang-16) is a skip, not a failure.
    FUZZ_BUILD_DIR="$out" FUZZ_COVERAGE_TARGETS="${targets[*]}" "$root/scripts/fuzz-coverage.sh" ||
      { rc=$?; [[ $rc -eq 77 ]] || status=1; }
  fi
  return "$status"
}

if [[ "${1:-}" == "--build" ]]; then
  build_all
  exit 0
fi
[[ -n "${FUZZ_PREBUILT:-}" ]] || build_all
if [[ "${1:-}" == "--world" ]]; then
  world "${2:-600}"
elif [[ $# -ge 2 ]]; then
  run "$1" "$2"
elif [[ $# -eq 1 && ! "$1" =~ ^[0-9]+$ ]]; then
  run "$1" "${FUZZ_SECONDS:-20}"
else
  for binary in "$bin"/fuzz_*; do
    target="$(basename "$binary")"
    [[ -x "$binary" && "$target" != fuzz_seeds ]] || continue
    run "$target" "${1:-${FUZZ_SECONDS:-20}}"
  done
fi
