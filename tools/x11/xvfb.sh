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
# to the file $1; the number, or status 1 when the server ended first. Its messages
# go to the file XVFB_LOG names, if any. start_xvfb passes -noreset unless
# XVFB_RESET=1: a server that resets as its last client leaves refuses the clients
# that connect meanwhile, and there is always such a moment, after xdpyinfo below and
# after a program's first look at the screen (--scale fit), before its window's own
# connection.
xvfb_launch() {
  local numfile=$1 i
  shift
  Xvfb "$@" -displayfd 3 3>"$numfile" >/dev/null 2>>"${XVFB_LOG:-/dev/null}" &
  XVFB_PID=$!
  for ((i = 0; i < 200; i++)); do
    [[ -s $numfile ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { wait "$XVFB_PID" 2>/dev/null; XVFB_PID=; return 1; }
    sleep 0.05
  done
  [[ -s $numfile ]] || { stop_xvfb; echo "xvfb: Xvfb gave no display number" >&2; return 1; }
}

# Whether the server $XVFB_PID listens itself on both sockets of display $1, the
# abstract one and the one in /tmp/.X11-unix. A server that takes a number another is
# still giving up finds that one's abstract socket bound, and the other's exit then
# removes the socket file it had just made: it answered a first client through the
# dying server, then no client at all.
xvfb_owns_display() {
  local n=$1 inode kind owned=0
  [[ -r /proc/net/unix && -d /proc/$XVFB_PID/fd ]] || return 0
  while read -r inode kind; do
    ls -l "/proc/$XVFB_PID/fd" 2>/dev/null | grep -q "socket:\[$inode\]" && owned=$((owned | kind))
  done < <(awk -v a="@/tmp/.X11-unix/X$n" -v f="/tmp/.X11-unix/X$n" \
             '$8 == a { print $7, 1 } $8 == f { print $7, 2 }' /proc/net/unix)
  ((owned == 3))
}

# Whether display $1 is another's: its lock, its socket file, or its abstract socket
# (which a server in a chroot holds too, unseen in this /tmp) is there.
xvfb_display_taken() {
  [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 ]] && return 0
  [[ -r /proc/net/unix ]] && awk -v a="@/tmp/.X11-unix/X$1" '$8 == a { found = 1 } END { exit !found }' /proc/net/unix
}

start_xvfb() {
  local screen=${1:-1280x1024x24} numfile range first last count start n i started=
  local noreset=(-noreset)
  [[ ${XVFB_RESET:-} == 1 ]] && noreset=()
  range=$(xvfb_display_range) || return 2
  numfile=$(mktemp)
  if [[ -z $range ]]; then
    xvfb_launch "$numfile" -screen 0 "$screen" -nolisten tcp "${noreset[@]}" && started=1
  else
    read -r first last <<<"$range"
    count=$((last - first + 1))
    start=$(((BASHPID + RANDOM) % count))
    for ((i = 0; i < count; i++)); do
      n=$((first + (start + i) % count))
      xvfb_display_taken "$n" && continue
      : >"$numfile"
      xvfb_launch "$numfile" ":$n" -screen 0 "$screen" -nolisten tcp "${noreset[@]}" && { started=1; break; }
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
  # and then refuses clients (see xvfb_owns_display): such a one is stopped and
  # another started.
  if command -v xdpyinfo >/dev/null; then
    for ((i = 0; i < 50; i++)); do
      xvfb_owns_display "${DISPLAY#:}" && xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    n=${DISPLAY#:}
    stop_xvfb
    if ((${XVFB_RETRIES:-2} <= 0)); then
      echo "xvfb: :$n accepts no client on sockets of its own" >&2
      return 1
    fi
    echo "xvfb: :$n accepts no client on sockets of its own; starting another" >&2
    # Without a range, -displayfd would take the same lowest number again: the next
    # numbers are tried one by one, past those another holds.
    if [[ -z $range ]]; then
      MATHVIEWS_DISPLAYS=$((n + 1))-$((n + 200)) XVFB_RETRIES=$((${XVFB_RETRIES:-2} - 1)) start_xvfb "$screen"
    else
      XVFB_RETRIES=$((${XVFB_RETRIES:-2} - 1)) start_xvfb "$screen"
    fi
  fi
}

stop_xvfb() {
  if [[ -n ${XVFB_PID:-} ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
