#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PulseAudio server of its own whose only outputs are null sinks, one for each name
# given, listening on FOLDER/native only (so it meets no session's sound server) and
# logging to FOLDER/server.log. It runs in the foreground, in this script's process,
# until it is stopped by that pid; started again on the same folder, it is the same
# server to its clients. A null sink's sound is recorded from its monitor, SINK.monitor:
#   tools/audio/null-sink.sh FOLDER SINK [SINK...] &
#   PULSE_SERVER=unix:FOLDER/native pactl set-default-sink SINK
#   PULSE_SERVER=unix:FOLDER/native parec --device=SINK.monitor --raw --format=s16le --rate=44100 --channels=1
set -uo pipefail
folder=$1
shift
modules=()
for sink in "$@"; do
  modules+=(-L "module-null-sink sink_name=$sink rate=44100 channels=1")
done
export XDG_RUNTIME_DIR=$folder HOME=$folder
exec pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$folder/server.log" \
  -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" "${modules[@]}"
