#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Held steps under a real X server: the CPU time a program spends per step while a
# button or key is held by real X input (XTEST, through xdotool), read from the
# process's own counters in /proc. Each case starts the program STARTS times (3)
# and holds HOLDS times (3) per start; the table gives medians.
#   derivview  a3's up button held 2.95 s (1 step, then one per 100 ms after 400 ms: 27)
#   wingmap    20 F2 (or F1) presses 100 ms apart, one step each
#   iterview   step mode, 20 clicks on ШАГ 100 ms apart
#   refchart   derivview's chart with Qt Charts' defaults, its button held as derivview's
# and then the start-up of each program beside a bare dialog (firstpicture), and beside the same dialog
# filling the work area as iterview does (fullscreendialog), X11STEPS_RUNS (7) runs.
# X11STEPS_SCALES="" leaves the held steps out; X11STEPS_PROGRAMS="wingmap" holds only
# those programs' steps (the table then leaves the others blank), X11STEPS_BRIDGE="off"
# only with the bridge off.
# at scale 1 on a 1920 × 1080 screen and at scale 2 (QT_SCALE_FACTOR) on a 3840 × 2160 one, the accessibility bridge off (no D-Bus session)
# and on (a D-Bus session with the AT-SPI bus and a listener, as with Orca running).
#   tools/perf/x11steps.sh BINDIR [STARTS] [HOLDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ ${1:-} != --case ]]; then
  bindir=$(cd "${1:-$here/../../build-release/bin}" && pwd)
  starts=${2:-3}
  holds=${3:-3}
fi

# The CPU time of process $1 in nanoseconds: the run time of all its threads
# (/proc/PID/task/*/schedstat, the same time as utime + stime at nanosecond
# resolution instead of 10 ms ticks).
cpu_ns() {
  local total=0 t run
  for t in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$t" 2>/dev/null || continue
    total=$((total + run))
  done
  echo "$total"
}

wait_window() { # NAME PID: the window id once NAME is mapped
  local i
  for ((i = 0; i < 400; i++)); do
    kill -0 "$2" 2>/dev/null || { echo "x11steps: the program exited" >&2; return 1; }
    if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  echo "x11steps: no window $1" >&2
  return 1
}

# One case in this process's environment: prints one CPU time per step (ms) per hold.
run_case() { # PROGRAM SCALE
  local prog=$1 scale=$2 s pid win h cpu0 cpu1 steps
  for ((s = 0; s < starts; s++)); do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$bindir/$prog" >/dev/null 2>&1 &
    pid=$!
    case $prog in
      derivview)
        win=$(wait_window About "$pid")
        xdotool windowfocus --sync "$win" key Return ;;
      wingmap)
        # OK opens the help page, whose OK opens the main window.
        win=$(wait_window About "$pid")
        xdotool windowfocus --sync "$win" key Return
        sleep 0.5
        xdotool windowfocus --sync "$win" key Return ;;
    esac
    if [[ $prog == refchart ]]; then win=$(wait_window refchart "$pid"); else win=$(wait_window Form1 "$pid"); fi
    xdotool windowfocus --sync "$win"
    sleep 1
    if [[ $prog == iterview ]]; then
      # Step mode, then Старт.
      xdotool mousemove --window "$win" $((82 * scale)) $((70 * scale)) click 1 sleep 0.3 \
        mousemove --window "$win" $((68 * scale)) $((156 * scale)) click 1
      sleep 0.5
    fi
    for ((h = 0; h < holds; h++)); do
      cpu0=$(cpu_ns "$pid")
      case $prog in
        derivview | refchart)
          local x=29 y=186
          [[ $prog == refchart ]] && x=40 y=25
          xdotool mousemove --window "$win" $((x * scale)) $((y * scale)) mousedown 1 sleep 2.95 mouseup 1
          steps=27 ;;
        wingmap)
          local key=F2
          ((h % 2)) && key=F1
          xdotool key --delay 100 $(printf "$key %.0s" {1..20})
          steps=20 ;;
        iterview)
          xdotool mousemove --window "$win" $((76 * scale)) $((292 * scale)) click --repeat 20 --delay 100 1
          steps=20 ;;
      esac
      # The last step's repaint.
      sleep 0.3
      cpu1=$(cpu_ns "$pid")
      awk -v d=$((cpu1 - cpu0)) -v n="$steps" 'BEGIN { printf "%.3f\n", d / n / 1e6 }'
      sleep 0.3
    done
    # X11STEPS_SHOT=DIR keeps the screen after each start's holds (ImageMagick's import).
    if [[ -n ${X11STEPS_SHOT:-} ]]; then import -window root "$X11STEPS_SHOT/$prog-$scale-$s.png"; fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
}

if [[ ${1:-} == --case ]]; then
  # --case BINDIR STARTS HOLDS PROGRAM SCALE off|on; "on" runs inside a D-Bus
  # session, where the AT-SPI bus starts on demand and the listener registers.
  bindir=$2; starts=$3; holds=$4
  if [[ $7 == on ]]; then
    "$here/listener.py" >/dev/null 2>&1 &
    listener=$!
    sleep 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    run_case "$5" "$6"
    kill "$listener"
    wait "$listener" 2>/dev/null || true
  else
    run_case "$5" "$6"
  fi
  exit 0
fi

. "$here/../x11/xvfb.sh"
trap stop_xvfb EXIT

median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "-"}'; }

declare -A result
for scale in ${X11STEPS_SCALES-1 2}; do
  # A full-HD screen at scale 1, a 4K one at scale 2: the windows that fill the
  # work area (derivview's and iterview's) have the size they have in class.
  start_xvfb $((1920 * scale))x$((1080 * scale))x24
  for prog in ${X11STEPS_PROGRAMS-refchart derivview wingmap iterview}; do
    if [[ " ${X11STEPS_BRIDGE-off on} " == *" off "* ]]; then
      result[$prog,$scale,off]=$(env -u DBUS_SESSION_BUS_ADDRESS -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
        "$here/x11steps.sh" --case "$bindir" "$starts" "$holds" "$prog" "$scale" off | median)
    fi
    if [[ " ${X11STEPS_BRIDGE-off on} " == *" on "* ]]; then
      result[$prog,$scale,on]=$(dbus-run-session -- "$here/x11steps.sh" --case "$bindir" "$starts" "$holds" "$prog" "$scale" on \
        2> >(grep -v '^dbus-daemon' >&2) | median)
    fi
    echo "x11steps: $prog at scale $scale: ${result[$prog,$scale,off]:--} ms, bridge on ${result[$prog,$scale,on]:--} ms" >&2
  done
  stop_xvfb
done

# Start-up beside the bare dialog: RUNS (7) interleaved starts of each on a full-HD
# screen, from process start to the first map and to the last damage of the first
# picture (the screen quiet for 500 ms after it), and the resident memory then.
runs=${X11STEPS_RUNS:-7}
declare -A map picture rss
if ((runs > 0)); then
start_xvfb 1920x1080x24
for ((r = 0; r < runs; r++)); do
  for prog in baredialog fullscreendialog derivview wingmap iterview; do
    # fullscreendialog: the bare dialog filling the work area, as iterview's window does.
    command=("$bindir/$prog")
    [[ $prog == fullscreendialog ]] && command=("$bindir/baredialog" --work-area)
    # A start that fails to show or settle is left out of the medians (firstpicture says why).
    read -r m p k < <(env -u DBUS_SESSION_BUS_ADDRESS -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QPA_PLATFORM=xcb \
      "$bindir/firstpicture" 500 "${command[@]}" 2> >(grep -v '^QStandardPaths' >&2)) || continue
    map[$prog]+="$m "; picture[$prog]+="$p "; rss[$prog]+="$k "
  done
done
stop_xvfb
for prog in baredialog fullscreendialog derivview wingmap iterview; do
  for var in map picture rss; do
    declare -n values=$var
    values[$prog]=$(tr ' ' '\n' <<<"${values[$prog]:-}" | grep . | median)
  done
done
fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.2f×", a / b; else print "-" }'; }
[[ -n ${X11STEPS_SCALES-1 2} ]] && {
echo
echo "CPU per held step under Xvfb, ms (median of $((starts * holds)) holds over $starts starts)"
echo
echo "| step | scale 1 | bridge on | scale 2 | bridge on | × refchart at 1 | × refchart at 2 | bridge on ÷ off at 1 / 2 |"
echo "|---|---|---|---|---|---|---|---|"
for prog in refchart derivview wingmap iterview; do
  printf '| %s | %s | %s | %s | %s | %s | %s | %s / %s |\n' "$prog" \
    "${result[$prog,1,off]:--}" "${result[$prog,1,on]:--}" "${result[$prog,2,off]:--}" "${result[$prog,2,on]:--}" \
    "$(ratio "${result[$prog,1,off]:--}" "${result[refchart,1,off]:--}")" \
    "$(ratio "${result[$prog,2,off]:--}" "${result[refchart,2,off]:--}")" \
    "$(ratio "${result[$prog,1,on]:--}" "${result[$prog,1,off]:--}")" "$(ratio "${result[$prog,2,on]:--}" "${result[$prog,2,off]:--}")"
done
}

((runs > 0)) || exit 0
echo
echo "Start-up under Xvfb beside a bare Qt dialog (median of $runs interleaved runs)"
echo
echo "| program | first map | × dialog | first complete picture | × dialog | memory |"
echo "|---|---|---|---|---|---|"
for prog in baredialog fullscreendialog derivview wingmap iterview; do
  printf '| %s | %s ms | %s | %s ms | %s | %s MB |\n' "$prog" "${map[$prog]}" "$(ratio "${map[$prog]}" "${map[baredialog]}")" \
    "${picture[$prog]}" "$(ratio "${picture[$prog]}" "${picture[baredialog]}")" \
    "$(awk -v k="${rss[$prog]}" 'BEGIN { printf "%.1f", k / 1024 }')"
done
