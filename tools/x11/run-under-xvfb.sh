#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against an Xvfb of its own, on a display that is free, and stops
# the server afterwards; the command's exit code is the script's. XVFB_SCREEN
# (WIDTHxHEIGHTxDEPTH) sets the screen's size, 1280x1024x24 by default.
#   tools/x11/run-under-xvfb.sh COMMAND [ARGS...]
set -uo pipefail
. "$(dirname "$0")/xvfb.sh"
start_xvfb "${XVFB_SCREEN:-1280x1024x24}" || exit 1
errors=$(mktemp)
trap 'stop_xvfb; rm -f "$errors"' EXIT
"$@" 2>"$errors"
status=$?
cat "$errors" >&2
# Now and then, with many servers starting side by side, a program cannot connect to
# the server that answered a moment before, and so never ran its checks: it runs once
# more on a new server.
if ((status != 0)) && grep -q 'could not connect to display' "$errors"; then
  echo "xvfb: the command could not connect to $DISPLAY; once more on a new server" >&2
  stop_xvfb
  start_xvfb "${XVFB_SCREEN:-1280x1024x24}" || exit 1
  "$@"
  status=$?
fi
exit "$status"
