#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The audio trace end to end: the test program presses Space on derivview's chart
# under an Xvfb of its own, into a sound server of its own (tools/audio/null-sink.sh),
# and the recording of its first case is compared with the samples the window meant
# to play.
#   tests/audio_trace.sh TEST-PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
AUDIO_TRACE_DIR=$work "$root/tools/x11/run-under-xvfb.sh" "$1" || exit 1
python3 "$here/audio_capture.py" "$work/expected.raw" "$work/capture.raw"
