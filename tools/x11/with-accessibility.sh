#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with accessibility switched on in the D-Bus session, as a screen
# reader switches it on: the accessibility bus is started and told it is enabled,
# so Qt's bridge is active and the command's accessible events are sent.
#   tools/x11/dbus-session.sh tools/x11/with-accessibility.sh COMMAND [ARGS...]
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || exit 1
exec "$@"
