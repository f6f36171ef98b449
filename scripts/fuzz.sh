#!/usr/bin/env bash
# Builds the receive-side fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time. Exits 77 (skipped)
# when no clang is installed. FUZZ_SECONDS (default 20) bounds the run,
# FUZZ_BUILD_DIR (default build/fuzz) holds the binary and the corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-20}"
out="${FUZZ_BUILD_DIR:-$root/build/fuzz}"

cxx=""
for candidate in clang++ clang++-14; do
  if command -v "$candidate" >/dev/null 2>&1; then
    cxx="$candidate"
    break
  fi
done
if [[ -z "$cxx" ]]; then
  echo "fuzz: no clang++ installed; skipped"
  exit 77
fi

# The sources the dispatcher and its general handlers need, and nothing of the game.
sources=(
  tests/fuzz/fuzz_receive.cpp
  src/net/BodyReader.cpp
  src/net/ReceiveRegistry.cpp
  src/net/Kestu_Connect_Recv.cpp
  src/net/Kestu_Connect_Recv_General.cpp
  src/net/InterServer.cpp
  src/net/TBasicConnect.cpp
  src/net/WireFrame.cpp
  src/base/Log.cpp
  src/platform/Clock.cpp
)
mkdir -p "$out/corpus_receive"
cd "$root"
"$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -Werror -I src "${sources[@]}" -o "$out/fuzz_receive"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$out/fuzz_receive" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$out/corpus_receive"
