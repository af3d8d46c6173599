#!/usr/bin/env bash
# Runs a command against an Xvfb of its own, on a display that is free, and stops
# the server afterwards; the command's exit code is the script's. XVFB_SCREEN
# (WIDTHxHEIGHTxDEPTH) sets the screen's size, 1280x1024x24 by default.
#   tools/x11/run-under-xvfb.sh COMMAND [ARGS...]
set -uo pipefail
. "$(dirname "$0")/xvfb.sh"
start_xvfb "${XVFB_SCREEN:-1280x1024x24}" || exit 1
trap stop_xvfb EXIT
"$@"
