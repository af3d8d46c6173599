# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a private X display. start_xvfb starts Xvfb
# on a display number that is free at that moment, waits until it accepts clients
# (asked with xdpyinfo where it is installed), and sets DISPLAY and XVFB_PID.
# stop_xvfb stops it again. By default Xvfb -displayfd picks the lowest free
# number, so two runs side by side never share one. MATHVIEWS_DISPLAYS=FIRST-LAST
# (such as 100-199) keeps the servers to those numbers, beside X servers of others
# on the same machine: each is tried in turn, from a place that depends on the
# process, and Xvfb's own lock decides between runs that try the same one.
#   . tools/x11/xvfb.sh; start_xvfb [WIDTHxHEIGHTxDEPTH]; ...; stop_xvfb

# The display numbers MATHVIEWS_DISPLAYS allows, as "FIRST LAST"; nothing when it is
# not set, an error (status 2) when it is not a range of display numbers.
xvfb_display_range() {
  local range=${MATHVIEWS_DISPLAYS:-}
  [[ -z $range ]] && return 0
  if [[ $range =~ ^([0-9]{1,5})-([0-9]{1,5})$ ]] && ((10#${BASH_REMATCH[1]} <= 10#${BASH_REMATCH[2]})) &&
    ((10#${BASH_REMATCH[2]} <= 65535)); then
    echo "$((10#${BASH_REMATCH[1]})) $((10#${BASH_REMATCH[2]}))"
    return 0
  fi
  echo "xvfb: MATHVIEWS_DISPLAYS=$range is not a range of display numbers such as 100-199" >&2
  return 2
}

# Starts Xvfb with the arguments given and waits until it writes its display number
# to the file $1; the number, or status 1 when the server ended first.
xvfb_launch() {
  local numfile=$1 i
  shift
  Xvfb "$@" -displayfd 3 3>"$numfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for ((i = 0; i < 200; i++)); do
    [[ -s $numfile ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { wait "$XVFB_PID" 2>/dev/null; XVFB_PID=; return 1; }
    sleep 0.05
  done
  [[ -s $numfile ]] || { stop_xvfb; echo "xvfb: Xvfb gave no display number" >&2; return 1; }
}

start_xvfb() {
  local screen=${1:-1280x1024x24} numfile range first last count start n i started=
  range=$(xvfb_display_range) || return 2
  numfile=$(mktemp)
  if [[ -z $range ]]; then
    xvfb_launch "$numfile" -screen 0 "$screen" -nolisten tcp && started=1
  else
    read -r first last <<<"$range"
    count=$((last - first + 1))
    start=$(((BASHPID + RANDOM) % count))
    for ((i = 0; i < count; i++)); do
      n=$((first + (start + i) % count))
      # A number whose lock or socket is there belongs to another server.
      [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
      : >"$numfile"
      xvfb_launch "$numfile" ":$n" -screen 0 "$screen" -nolisten tcp && { started=1; break; }
    done
  fi
  if [[ -z $started ]]; then
    rm -f "$numfile"
    echo "xvfb: Xvfb did not start${range:+ on any free display of ${MATHVIEWS_DISPLAYS}}" >&2
    return 1
  fi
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
