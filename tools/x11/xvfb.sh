# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a private X display. start_xvfb starts Xvfb
# on a display number that is free at that moment (Xvfb -displayfd picks it,
# so two runs side by side never share one), waits until it accepts clients
# (asked with xdpyinfo where it is installed), and sets DISPLAY and XVFB_PID.
# stop_xvfb stops it again.
#   . tools/x11/xvfb.sh; start_xvfb [WIDTHxHEIGHTxDEPTH]; ...; stop_xvfb

start_xvfb() {
  local screen=${1:-1280x1024x24} numfile
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s $numfile ]] && break
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      rm -f "$numfile"
      echo "xvfb: Xvfb did not start" >&2
      return 1
    fi
    sleep 0.05
  done
  [[ -s $numfile ]] || { rm -f "$numfile"; echo "xvfb: Xvfb gave no display number" >&2; return 1; }
  DISPLAY=:$(tr -dc 0-9 <"$numfile")
  export DISPLAY XVFB_PID
  rm -f "$numfile"
  # With many servers starting side by side, one now and then names its display
  # and then refuses clients: such a one is stopped and another started.
  if command -v xdpyinfo >/dev/null && [[ ${XVFB_RETRIES:-2} -gt 0 ]]; then
    for ((i = 0; i < 50; i++)); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    echo "xvfb: $DISPLAY accepts no client; starting another" >&2
    stop_xvfb
    XVFB_RETRIES=$((${XVFB_RETRIES:-2} - 1)) start_xvfb "$screen"
  fi
}

stop_xvfb() {
  if [[ -n ${XVFB_PID:-} ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
