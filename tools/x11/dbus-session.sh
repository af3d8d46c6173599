#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a D-Bus session of its own whose runtime folder is its own too.
# The accessibility bus that a screen reader's tests start in the session puts its
# socket into the runtime folder (at-spi/bus, or bus_N after the display when the
# session has one); in a shared folder, sessions side by side took over each other's.
#   tools/x11/dbus-session.sh COMMAND [ARGS...]
set -uo pipefail
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
