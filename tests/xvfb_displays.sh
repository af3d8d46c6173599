#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X servers of the suite keep to the display numbers MATHVIEWS_DISPLAYS allows,
# beside an X server of another's that holds one of them, and a value that is no
# range stops them with a message. Without the variable, Xvfb picks a free display.
#   tests/xvfb_displays.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
. "$root/tools/x11/xvfb.sh"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Another's X server, on a display of a pair that no one else holds: the pair is
# BASE-(BASE+1), with the other's server on BASE.
foreign=
for ((base = 3000 + $$ % 500 * 2; base < 5000; base += 2)); do
  [[ -e /tmp/.X$base-lock || -e /tmp/.X$((base + 1))-lock ]] && continue
  Xvfb ":$base" -nolisten tcp >/dev/null 2>&1 &
  foreign=$!
  for ((i = 0; i < 100; i++)); do
    [[ -e /tmp/.X11-unix/X$base ]] && break
    kill -0 "$foreign" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$foreign" 2>/dev/null && [[ -e /tmp/.X11-unix/X$base ]]; then
    break
  fi
  wait "$foreign" 2>/dev/null
  foreign=
done
[[ -n $foreign ]] || { echo "FAIL: no free pair of displays for another's X server" >&2; exit 1; }
trap 'kill "$foreign" 2>/dev/null; wait "$foreign" 2>/dev/null' EXIT

# range | status of start_xvfb | the display it must give (empty: any) | what it says
cases=(
  "|0||"
  "$base-$((base + 1))|0|:$((base + 1))|"
  "$((base + 1))-$((base + 1))|0|:$((base + 1))|"
  "$base-$base|1||did not start on any free display of $base-$base"
  "$((base + 1))-$base|2||is not a range of display numbers"
  "$base|2||is not a range of display numbers"
  "a-b|2||is not a range of display numbers"
  "-$base|2||is not a range of display numbers"
  "65535-65536|2||is not a range of display numbers"
)
for row in "${cases[@]}"; do
  IFS='|' read -r range want_status want_display want_said <<<"$row"
  # Three times each: the first number tried depends on the process.
  for try in 1 2 3; do
    said=$(
      export MATHVIEWS_DISPLAYS=$range
      start_xvfb 640x480x24 2>&1 >/dev/null
      status=$?
      echo "status=$status display=${DISPLAY:-}"
      ((status == 0)) && { xdpyinfo >/dev/null 2>&1 || echo "no client accepted"; }
      stop_xvfb
    )
    status=$(sed -n 's/^status=\([0-9]*\) .*/\1/p' <<<"$said")
    display=$(sed -n 's/^status=[0-9]* display=//p' <<<"$said")
    where="MATHVIEWS_DISPLAYS='$range' (try $try)"
    [[ $status == "$want_status" ]] || fail "$where: start_xvfb returned $status, not $want_status: $said"
    [[ -z $want_display || $display == "$want_display" ]] || fail "$where: display $display, not $want_display"
    [[ $want_status != 0 || $display != ":$base" ]] || fail "$where: took the display of another's server"
    [[ -z $want_said || $said == *"$want_said"* ]] || fail "$where: said '$said', not '$want_said'"
    [[ $said != *"no client accepted"* ]] || fail "$where: the server on $display accepts no client"
  done
done

# A display counts as a server's own only when it listens on both its sockets: not
# another's (the foreign server's display, asked for with another pid), and not a
# number whose socket file has gone.
(XVFB_PID=$foreign; xvfb_owns_display "$base") || fail "the foreign server does not own its display :$base"
sleep 30 & other=$!
(XVFB_PID=$other; xvfb_owns_display "$base") && fail "another process counts as the server of :$base"
kill "$other" 2>/dev/null; wait "$other" 2>/dev/null
(XVFB_PID=$foreign; xvfb_owns_display "$((base + 1))") && fail "a server counts as owning a display it is not on"

# The scripts that run a command under an X server of their own keep to the range.
shown=$(MATHVIEWS_DISPLAYS=$base-$((base + 1)) "$root/tools/x11/run-under-xvfb.sh" sh -c 'echo "$DISPLAY"')
[[ $shown == ":$((base + 1))" ]] || fail "run-under-xvfb.sh ran its command on '$shown', not :$((base + 1))"

((failed)) && exit 1
echo "xvfb displays: ${#cases[@]} cases passed, 0 failed"
