#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a Wayland client of a weston of its own, nested in an Xvfb of
# its own, so that real X input (XTEST) reaches it through the compositor, and
# stops both afterwards; the command's exit code is the script's.
#
# weston's output is a window at the Xvfb's top left, 1280 × 1024 or the
# WESTON_OUTPUT (WIDTHxHEIGHT) given, on a larger screen: the pointer waits outside
# it, so weston sees it enter. No panel, so a
# maximised window starts at the output's top left. The socket lies in a runtime
# folder of its own, so its name is free. The command gets WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR, QT_QPA_PLATFORM=wayland, and DISPLAY for its X input and
# screenshots. With WESTON_XWAYLAND=1 weston also serves X clients through XWayland,
# and the command gets its display as XWAYLAND_DISPLAY (an X client of weston runs
# with DISPLAY=$XWAYLAND_DISPLAY QT_QPA_PLATFORM=xcb).
#   tools/wayland/run-under-weston.sh COMMAND [ARGS...]
set -uo pipefail
. "$(dirname "$0")/../x11/xvfb.sh"
output=${WESTON_OUTPUT:-1280x1024}
[[ $output =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "weston: WESTON_OUTPUT must be WIDTHxHEIGHT" >&2; exit 2; }
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
# weston is the Xvfb's one lasting client, and the pointer tests of wayland-wingmap
# find no pointer in its output on a server started without resets.
XVFB_RESET=1 start_xvfb $((width + 120))x$((height + 76))x24 || exit 1
runtime=$(mktemp -d "${TMPDIR:-/tmp}/mathviews-wayland.XXXXXX")
chmod 700 "$runtime"
weston_pid=
stop() {
  [[ -n $weston_pid ]] && { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
  stop_xvfb
  rm -rf "$runtime"
}
trap stop EXIT
xdotool mousemove $((width + 110)) $((height + 66))
cat >"$runtime/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
[keyboard]
repeat-rate=30
repeat-delay=400
INI
socket=mathviews-$$
xwayland=()
[[ ${WESTON_XWAYLAND:-0} == 1 ]] && xwayland=(--xwayland)
XDG_RUNTIME_DIR=$runtime weston --config="$runtime/weston.ini" --backend=x11-backend.so --socket="$socket" \
  --width="$width" --height="$height" --use-pixman --log="$runtime/weston.log" "${xwayland[@]}" &
weston_pid=$!
for ((i = 0; i < 200; i++)); do
  [[ -S $runtime/$socket ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { echo "weston: did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.05
done
[[ -S $runtime/$socket ]] || { echo "weston: no socket after 10 s" >&2; exit 1; }
if ((${#xwayland[@]})); then
  # weston takes a free X display for XWayland and names it in its log.
  for ((i = 0; i < 200; i++)); do
    XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]\+\).*/\1/p' "$runtime/weston.log" | head -1)
    [[ -n $XWAYLAND_DISPLAY ]] && break
    sleep 0.05
  done
  [[ -n $XWAYLAND_DISPLAY ]] || { echo "weston: no XWayland display" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  export XWAYLAND_DISPLAY
fi
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
"$@"
