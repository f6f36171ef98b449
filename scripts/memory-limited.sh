#!/usr/bin/env bash
# Developer tool (not CI): runs a command, and every process it starts, in a memory cgroup
# of its own limited to BYTES (suffixes K, M and G), so the client's frames can be timed
# with little free memory: what the processes read and allocate counts against the limit,
# and past it the kernel reclaims within the group. Needs root and the version 1 memory
# controller at /sys/fs/cgroup/memory. Afterwards it prints the group's peak use and how
# often it reached the limit, and removes the group. Usage:
#     memory-limited.sh BYTES COMMAND [ARGUMENTS...]
# e.g. scripts/memory-limited.sh 160M build/h/tests/bench/bench_frame \
#          --benchmark_filter=BM_GameFrame/players:200-arriving
set -euo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 BYTES COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
limit="$(numfmt --from=iec "$1")"
shift
controller=/sys/fs/cgroup/memory
if [[ ! -w "$controller" ]]; then
  echo "$0: no writable memory controller at $controller (root and cgroup version 1 needed)" >&2
  exit 1
fi
group="$controller/orvel-memory-limited.$$"
mkdir "$group"
cleanup() {
  # The group is removed once empty; the processes left in it are ours.
  [[ -n "${child:-}" ]] && kill "$child" 2>/dev/null
  for _ in $(seq 50); do [[ -s "$group/cgroup.procs" ]] || break; sleep 0.1; done
  rmdir "$group" 2>/dev/null || echo "$0: $group left behind (still in use)" >&2
}
trap cleanup EXIT
echo "$limit" >"$group/memory.limit_in_bytes"
# Only the command's own tree goes in: a shell that joins the group first, then runs it.
bash -c 'echo $$ >"$1/cgroup.procs"; shift; exec "$@"' limited "$group" "$@" &
child=$!
status=0
wait "$child" || status=$?
child=
echo "memory limit $(numfmt --to=iec "$limit"), peak $(numfmt --to=iec "$(cat "$group/memory.max_usage_in_bytes")"), limit reached $(cat "$group/memory.failcnt") times" >&2
exit "$status"
