#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of each program under a private Xvfb: the time from process start
# until its first window is mapped, and its resident memory one second later.
# Prints the median of RUNS runs (default 7) per program.
#   tools/perf/startup.sh [BINDIR] [RUNS]
set -euo pipefail
bindir=${1:-$(dirname "$0")/../../build-release/bin}
runs=${2:-7}
. "$(dirname "$0")/../x11/xvfb.sh"
start_xvfb
trap stop_xvfb EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

printf '%-10s %16s %14s\n' program "first window ms" "resident MB"
for entry in derivview:About wingmap:About iterview:Form1; do
  prog=${entry%%:*}; title=${entry##*:}
  times=(); rss=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$bindir/$prog" >/dev/null 2>&1 &
    pid=$!
    # Poll for the mapped window; each look takes about a millisecond.
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "startup: $prog exited" >&2; exit 1; }
    done
    shown=$(date +%s%N)
    sleep 1
    kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    times+=($(((shown - start) / 1000000)))
    rss+=($((kb / 1024)))
  done
  printf '%-10s %16s %14s\n' "$prog" "$(printf '%s\n' "${times[@]}" | median)" \
    "$(printf '%s\n' "${rss[@]}" | median)"
done
