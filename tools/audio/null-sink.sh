#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a PulseAudio server of its own whose only output is a null
# sink, records that sink's monitor with parec while the command runs, and stops
# both by their pids afterwards. The server lives in a fresh runtime folder, on a
# socket of its own, so it meets no session's sound server.
#   tools/audio/null-sink.sh CAPTURE COMMAND [ARGS...]
# CAPTURE receives the recording, mono s16le at 44100 Hz; the command sees
# PULSE_SERVER and AUDIO_TRACE_DIR (the folder CAPTURE is in).
set -uo pipefail
capture=$1
shift
runtime=$(mktemp -d)
server=
recorder=
stop() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$runtime"
}
trap stop EXIT
export XDG_RUNTIME_DIR=$runtime HOME=$runtime PULSE_SERVER=unix:$runtime/native
unset PULSE_SINK PULSE_SOURCE
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$runtime/server.log" \
  -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
  -L "module-null-sink sink_name=trace rate=44100 channels=1" &
server=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "null-sink: the sound server did not start" >&2
  cat "$runtime/server.log" >&2
  exit 1
fi
pactl set-default-sink trace
parec --device=trace.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$capture" &
recorder=$!
sleep 0.3 # the recording runs before the command makes a sound
AUDIO_TRACE_DIR=$(dirname "$capture") "$@"
code=$?
sleep 0.3
exit $code
