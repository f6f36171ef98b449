#!/usr/bin/env bash
# Runs the CI command (scripts/test.sh) confined to two cores, as on the smallest machine
# CI may get, and prints where its time goes: each phase's wall and processor time, the
# slowest road cases and the load average of the machine before and after.
#
#   scripts/ci-time.sh [--cores LIST] [--cold]
#
# --cores LIST  the cores to run on (taskset's list; default 0,1)
# --cold        an empty compiler cache of its own, as on a fresh machine
#
# Run it on a clean checkout to see CI's figures; the whole log goes to build/ci-time.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cores="0,1"
cold=0
while (($#)); do
  case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --cold) cold=1; shift ;;
    *) echo "usage: scripts/ci-time.sh [--cores LIST] [--cold]" >&2; exit 2 ;;
  esac
done
command -v taskset >/dev/null || { echo "ci-time: taskset (util-linux) is needed" >&2; exit 2; }

mkdir -p "$root/build"
log="$root/build/ci-time.log"
if ((cold)); then
  export CCACHE_DIR="$root/build/ci-time-ccache"
  rm -rf "$CCACHE_DIR"
fi
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
status=0
taskset -c "$cores" "$root/scripts/test.sh" 2>&1 | tee "$log" || status=$?
end=$(date +%s)
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

{
  echo
  echo "== ci-time: scripts/test.sh on cores $cores ($(taskset -c "$cores" nproc) processors), exit $status"
  echo "commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)," \
    "compiler cache $( ((cold)) && echo "empty (--cold)" || echo "as found")"
  echo "load average before: $load_before, after: $load_after (of $(nproc --all) cores)"
  grep '^phase ' "$log" || true
  echo "whole command: $((end - start)) s"
  # The cases' lines: not the road tests' own unit shards (road.1 ...) nor the fixture.
  cases="$(grep -E 'Test +#[0-9]+: road\.' "$log" | grep -vE ': road\.([0-9]+|samples) ' || true)"
  echo "slowest road cases (seconds):"
  sed -E 's/.*: (road\.[^ ]+) .* ([0-9.]+) sec$/\2 \1/' <<<"$cases" | sort -rn | head -8 | sed 's/^/  /'
  echo "road cases: $(grep -c ' Passed ' <<<"$cases" || true) passed," \
    "$(grep -cE 'Failed|Timeout|Exception|Not Run' <<<"$cases" || true) failed"
} | tee -a "$log"
exit "$status"
