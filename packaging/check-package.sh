#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks a .deb into a throw-away root and starts each program from there
# under a private Xvfb, checking that its first window appears.
#   packaging/check-package.sh PACKAGE.deb
set -euo pipefail
deb=$1
root=$(mktemp -d)
. "$(dirname "$0")/../tools/x11/xvfb.sh"
trap 'stop_xvfb; rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
start_xvfb
display=$DISPLAY

status=0
for prog in derivview:About wingmap:About iterview:Form1; do
  name=${prog%%:*}; title=${prog##*:}
  DISPLAY=$display "$root/usr/bin/$name" >/dev/null 2>&1 &
  pid=$!
  if DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null; then
    echo "check-package: $name shows its first window \"$title\""
  else
    echo "check-package: $name did not show \"$title\"" >&2
    status=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
exit $status
