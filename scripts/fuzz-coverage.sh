#!/usr/bin/env bash
# The source-based coverage of the in-world fuzz targets' inputs, per folder of src/: how
# many of the functions in the targets ran at least once, for each top folder, for each
# features/<name> and for the whole of src/.
#
#   scripts/fuzz-coverage.sh                 build, replay, report (scripts/fuzz.sh --world ends so)
#   scripts/fuzz-coverage.sh --build         only build the coverage targets
#   scripts/fuzz-coverage.sh --report        the report again from the last replay
#   scripts/fuzz-coverage.sh --missed FOLDER the functions of src/FOLDER the last replay never ran
#
# Needs Debian's llvm-16 (llvm-profdata-16, llvm-cov-16: `apt-get install llvm-16`), a
# developer's tool the test command does not install; exits 77 (skipped) without it or
# without clang 16. The coverage build (clang's -fprofile-instr-generate
# -fcoverage-mapping, no sanitizers, unoptimised) is FUZZ_BUILD_DIR/coverage, the one
# build folder this script makes. Each target (FUZZ_COVERAGE_TARGETS, default fuzz_world
# fuzz_world_battle) runs once over every input of FUZZ_BUILD_DIR/corpus/TARGET and
# FUZZ_BUILD_DIR/seeds/TARGET (libFuzzer's -runs=0): the corpus keeps only the inputs that
# added coverage, the seeds stay in their own folder. The two replays run side by side.
#
# Writes FUZZ_BUILD_DIR/coverage/report.md (the table, also printed) and files.txt
# (llvm-cov's table per file). One file's lines, to see what never ran:
#   llvm-cov-16 show FUZZ_BUILD_DIR/coverage/tests/fuzz/fuzz_world \
#     -object FUZZ_BUILD_DIR/coverage/tests/fuzz/fuzz_world_battle \
#     -instr-profile FUZZ_BUILD_DIR/coverage/profiles/all.profdata src/features/mall/SomeFile.cpp
# The totals count the functions linked into the targets: a file no other file calls
# stays in its library and counts in no folder (files.txt lists those counted).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${FUZZ_BUILD_DIR:-$root/build/fuzz}" && cd "${FUZZ_BUILD_DIR:-$root/build/fuzz}" && pwd)"
cov="$out/coverage"
read -r -a targets <<<"${FUZZ_COVERAGE_TARGETS:-fuzz_world fuzz_world_battle}"

for tool in clang-16 clang++-16 llvm-profdata-16 llvm-cov-16; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "fuzz-coverage: no $tool installed (Debian packages clang-16 and llvm-16:" \
      "apt-get install clang-16 llvm-16); skipped" >&2
    exit 77
  fi
done

build() {
  local flags="-fprofile-instr-generate -fcoverage-mapping"
  cmake -S "$root" -B "$cov" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
    -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate \
    -DCLIENT_FUZZ=ON -DCLIENT_ASAN=OFF -DCLIENT_UBSAN=OFF -DCLIENT_WERROR=OFF \
    -DCLIENT_UNITY_BUILD=ON -DCLIENT_BENCHMARKS=OFF -DCLIENT_STD_PCH=ON >/dev/null
  cmake --build "$cov" --target "${targets[@]}" -j"${FUZZ_JOBS:-$(nproc)}"
}

mode="${1:-}"
objects=()
for target in "${targets[@]}"; do
  [[ ${#objects[@]} -eq 0 ]] || objects+=(-object)
  objects+=("$cov/tests/fuzz/$target")
done
profile="$cov/profiles/all.profdata"
if [[ "$mode" == --report || "$mode" == --missed ]] && [[ ! -f "$profile" ]]; then
  echo "fuzz-coverage: no replay in $cov yet (run scripts/fuzz-coverage.sh first)" >&2
  exit 2
fi

if [[ "$mode" == --missed ]]; then
  folder="$root/src/${2:?--missed needs a folder of src/, e.g. features/mall}"
  mapfile -t sources < <(find "$folder" -name '*.cpp' -o -name '*.h' | sort)
  # Per file, the functions whose regions all stayed unrun (the last nine columns are
  # the regions', lines' and branches' counts; the name before them may hold spaces).
  llvm-cov-16 report -show-functions -Xdemangler=llvm-cxxfilt-16 "${objects[@]}" -instr-profile "$profile" \
    "${sources[@]}" | awk '
      /^File / { file = $2; gsub(/[\047:]/, "", file); sub(/.*\/src\//, "", file); next }
      NF >= 10 && $1 != "TOTAL" && $(NF - 8) ~ /^[0-9]+$/ && $(NF - 8) == $(NF - 7) && $(NF - 8) > 0 {
        name = $0; sub(/([ ]+[^ ]+){9}[ ]*$/, "", name); print file ": " name }'
  exit 0
fi

if [[ "$mode" != --report ]]; then
  build
  [[ "$mode" == --build ]] && exit 0

  # The replays: each target's profile of all its inputs. An input that stops the replay (a
  # crash the sanitizer build would report) leaves no profile: the report then says so.
  export TMPDIR="${TMPDIR:-$out/tmp}"
  mkdir -p "$TMPDIR"
  # The sample game folder scripts/fuzz.sh made, else each target makes its own.
  if [[ -z "${FUZZ_SAMPLE_GAME:-}" && -d "$out/sample-game" ]]; then
    export FUZZ_SAMPLE_GAME="$out/sample-game"
  fi
  rm -rf "$cov/profiles" && mkdir -p "$cov/profiles"
  pids=()
  for target in "${targets[@]}"; do
    inputs=()
    for dir in "$out/corpus/$target" "$out/seeds/$target"; do
      [[ -d "$dir" ]] && inputs+=("$dir")
    done
    if [[ ${#inputs[@]} -eq 0 ]]; then
      echo "fuzz-coverage: no corpus or seeds of $target under $out (run scripts/fuzz.sh first)" >&2
      exit 2
    fi
    echo "fuzz-coverage: replaying $(find "${inputs[@]}" -type f | wc -l) inputs of $target"
    LLVM_PROFILE_FILE="$cov/profiles/$target.profraw" "$cov/tests/fuzz/$target" -runs=0 -timeout=60 \
      -rss_limit_mb=4096 "${inputs[@]}" >"$cov/profiles/$target.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      echo "fuzz-coverage: the replay of ${targets[$i]} failed: $cov/profiles/${targets[$i]}.log" >&2
      failed=1
    fi
  done
  [[ "$failed" -eq 0 ]] || exit 1
  llvm-profdata-16 merge -sparse "$cov"/profiles/*.profraw -o "$profile"
fi

llvm-cov-16 report -show-region-summary=false -show-branch-summary=false "${objects[@]}" \
  -instr-profile "$profile" "$root/src" >"$cov/files.txt"

# llvm-cov names the files from their common folder, src/: FOLDER/.../FILE.
awk -v targets="${targets[*]}" '
  function add(folder) { total[folder] += $2; missed[folder] += $3 }
  # A file: name, functions, missed functions, their share, lines, missed lines, share.
  NF == 7 && $2 ~ /^[0-9]+$/ && $3 ~ /^[0-9]+$/ && $1 != "TOTAL" {
    n = split($1, part, "/")
    if (n == 1) add("(src/ itself)")
    else {
      add(part[1] "/")
      if ((part[1] == "features" || part[1] == "minigames") && n > 2) add(part[1] "/" part[2] "/")
    }
    all += $2; allMissed += $3
  }
  function row(name, t, m) { return sprintf("| %s | %d | %d | %.1f |", name, t - m, t, t ? 100 * (t - m) / t : 0) }
  END {
    if (all == 0) { print "fuzz-coverage: no file of src/ in the targets" > "/dev/stderr"; exit 1 }
    printf "Functions run by %s over their corpus and seeds, per folder of src/:\n\n", targets
    printf "| folder | functions run | functions | %% |\n| --- | ---: | ---: | ---: |\n"
    print row("src/ (all)", all, allMissed)
    fflush()
    sort = "sort"
    for (f in total) print row(f, total[f], missed[f]) | sort
    close(sort)
  }' "$cov/files.txt" >"$cov/report.md"
cat "$cov/report.md"
