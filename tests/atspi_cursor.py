#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart's point cursor as a screen reader hears it, through AT-SPI.

Run inside a D-Bus session and on an X display of its own:
    tools/x11/dbus-session.sh tools/x11/run-under-xvfb.sh tests/atspi_cursor.py BINDIR
Starts iterview, presses Start through its action, gives the chart the focus, then
presses Right, Down, End and End again with real X input and checks what each press
told the screen reader: an announcement, or (before Qt 6.8) the window's notification
shown with the text as its name. Latin letters are told by their Russian names, a
point beyond the axes as outside the chart, an end that a key cannot pass as such.
"""
import os
import subprocess
import sys

import pyatspi

from atspi_helpers import ACCESSIBLE_ENV, application, fail, find, listening, press, running, until

BINDIR = sys.argv[1]
ENV = dict(os.environ, **ACCESSIBLE_ENV, PULSE_SERVER="unix:/nonexistent/mathviews-no-sound")

# Qt 6.8 and later send an announcement; before, the window's notification is shown
# with the text as its name, as Orca hears it.
EVENTS = ("object:announcement", "object:state-changed:showing")


def main():
    told = []

    def listener(event):
        if event.type == "object:announcement":
            if isinstance(event.any_data, str) and event.any_data:
                told.append(event.any_data)
        elif event.detail1 == 1:
            try:
                if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    told.append(event.source.name)
            except Exception:  # gone again before it could be asked
                pass

    with running(BINDIR, "iterview", ENV) as proc:
        app = application("iterview", proc)
        frame = app[0]
        help_text = frame.description
        for key in ("Home", "End", "пробел"):
            if key not in help_text:
                fail(f"the window's description names no {key}: {help_text!r}")
        press(app, " Старт ")
        # The path is drawn once Старт has become Увеличить.
        find(app, "Увеличить", pyatspi.ROLE_PUSH_BUTTON)
        chart = find(app, "График итераций", pyatspi.ROLE_CHART, showing=False)
        chart.queryComponent().grabFocus()
        until(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), "the chart did not take the focus")
        with listening(listener, *EVENTS):
            for key, spoken in (("Right", "Итерации: икс = минус 5.00; игрек = 10.00"),
                                ("Down", "опорная игрек = икс: икс = минус 10.00; игрек = минус 10.00"),
                                ("End", "опорная игрек = икс: икс = 140.00; игрек = 140.00, вне графика, "
                                        "конец линии"),
                                ("End", "опорная игрек = икс: уже в конце линии")):
                subprocess.run(["xdotool", "key", key], check=True)
                until(lambda: spoken in told, f"{key} told {told!r}, not {spoken!r}")
                print(f"atspi: {key} on the chart told {spoken!r}")


main()
