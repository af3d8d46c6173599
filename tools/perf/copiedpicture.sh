#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What serving a copied chart picture costs derivview under a private Xvfb: Ctrl+C on
# its chart, then another program (tools/x11/clipboard-requestor.py) asks for the
# picture again and again, as PNG and in formats converted from the image. Prints the
# processor time derivview spent on the requests, read from /proc (all its threads).
# The window encodes each format once and copies the bytes for each request after:
# some 50 ms for the first XPM, then well under a millisecond a request; encoded anew
# for each request, BMP took some 13 ms a request and XPM some 51.
#   tools/perf/copiedpicture.sh [BINDIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bindir=$(cd "${1:-$here/../../build-release/bin}" && pwd)
requestor=$here/../x11/clipboard-requestor.py
. "$here/../x11/xvfb.sh"
start_xvfb
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; stop_xvfb' EXIT

cpu_ms() { # PID: the processor time of all its threads, in ms
  local total=0 t run
  for t in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$t" 2>/dev/null || continue
    total=$((total + run))
  done
  echo $((total / 1000000))
}

wait_window() { # NAME: the window id once NAME is mapped
  local i id
  for ((i = 0; i < 400; i++)); do
    kill -0 "$pid" 2>/dev/null || { echo "copiedpicture: derivview exited" >&2; return 1; }
    if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  echo "copiedpicture: no window $1" >&2
  return 1
}

QT_QPA_PLATFORM=xcb "$bindir/derivview" >/dev/null 2>&1 &
pid=$!
win=$(wait_window About)
xdotool windowfocus --sync "$win" key Return
win=$(wait_window Form1)
# The focus starts on the first memo; Shift+Tab goes round to the chart, the last stop.
xdotool windowfocus --sync "$win" key shift+Tab key ctrl+c
for ((i = 0; i < 100; i++)); do
  "$requestor" image/png 1 2>/dev/null | grep -q 'answered 1 ' && break
  sleep 0.1
done
((i < 100)) || { echo "copiedpicture: no picture on the clipboard" >&2; exit 1; }

# Tk reads an answer in one piece of at most some 400 kB: the XPM and BMP pictures are
# larger, so the requestor refuses them, after derivview has converted and sent them;
# what they cost derivview is measured all the same.
printf '%-10s %9s %9s %12s %15s\n' format requests "read" "processor ms" "ms per request"
for entry in image/png:100 image/xpm:200 image/bmp:200; do
  target=${entry%%:*}; requests=${entry##*:}
  before=$(cpu_ms "$pid")
  report=$("$requestor" "$target" "$requests" 2>/dev/null)
  after=$(cpu_ms "$pid")
  read_ok=$(awk '{ print $3 }' <<<"$report")
  [[ $target != image/png || $read_ok == "$requests" ]] || { echo "copiedpicture: $report" >&2; exit 1; }
  awk -v t="$target" -v n="$requests" -v r="$read_ok" -v ms=$((after - before)) \
    'BEGIN { printf "%-10s %9d %9d %12d %15.2f\n", t, n, r, ms, ms / n }'
done
