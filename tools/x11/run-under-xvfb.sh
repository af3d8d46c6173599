#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against an Xvfb of its own, on a display that is free, and stops
# the server afterwards; the command's exit code is the script's. XVFB_SCREEN
# (WIDTHxHEIGHTxDEPTH) sets the screen's size, 1280x1024x24 by default.
#   tools/x11/run-under-xvfb.sh COMMAND [ARGS...]
set -uo pipefail
. "$(dirname "$0")/xvfb.sh"
XVFB_LOG=$(mktemp)
trap 'stop_xvfb; rm -f "$XVFB_LOG"' EXIT
start_xvfb "${XVFB_SCREEN:-1280x1024x24}" || exit 1
"$@"
status=$?
# What the server said, should the command fail: a server that died or refused is seen there.
if ((status != 0)) && [[ -s $XVFB_LOG ]]; then
  echo "xvfb: the server's messages:" >&2
  sed 's/^/xvfb:   /' "$XVFB_LOG" >&2
fi
exit "$status"
