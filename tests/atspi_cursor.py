#!/usr/bin/python3
"""The chart's point cursor as a screen reader hears it, through AT-SPI.

Run inside a D-Bus session and on an X display of its own:
    tools/x11/dbus-session.sh tools/x11/run-under-xvfb.sh tests/atspi_cursor.py BINDIR
Starts iterview, presses Start through its action, gives the chart the focus, then
presses Right, End and Down with real X input and checks what each press told the
screen reader: an announcement, or (before Qt 6.8) the window's notification shown
with the text as its name.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BINDIR = sys.argv[1]
ENV = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
           PULSE_SERVER="unix:/nonexistent/mathviews-no-sound")


def fail(message):
    print("atspi: " + message, file=sys.stderr)
    sys.exit(1)


def application(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail(f"{name} did not appear on the accessibility bus")


def find(root, name, role, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        stack = [root]
        while stack:
            node = stack.pop()
            try:
                if node.name == name and node.getRole() == role:
                    return node
                stack.extend(node[i] for i in range(node.childCount))
            except Exception:
                continue
        time.sleep(0.2)
    fail(f"no {name!r} in the tree")


def act(node, *names):
    actions = node.queryAction()
    available = [actions.getName(i) for i in range(actions.nActions)]
    for i, action in enumerate(available):
        if action.lower() in names:
            actions.doAction(i)
            return
    fail(f"{node.name!r} offers {available}, none of {names}")


def until(check, what, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        if check():
            return
        time.sleep(0.1)
    fail(what)
# Qt 6.8 and later send an announcement; before, the window's notification is shown
# with the text as its name, as Orca hears it.
EVENTS = ("object:announcement", "object:state-changed:showing")


def main():
    proc = subprocess.Popen([os.path.join(BINDIR, "iterview")], env=ENV)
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

    try:
        app = application("iterview")
        frame = app[0]
        help_text = frame.description
        for key in ("Home", "End", "пробел"):
            if key not in help_text:
                fail(f"the window's description names no {key}: {help_text!r}")
        act(find(app, " Старт ", pyatspi.ROLE_PUSH_BUTTON), "press", "click")
        chart = find(app, "График итераций", pyatspi.ROLE_CHART)
        time.sleep(0.5)
        chart.queryComponent().grabFocus()
        until(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), "the chart did not take the focus")
        for event in EVENTS:
            pyatspi.Registry.registerEventListener(listener, event)
        for key, spoken in (("Right", "путь: x = −5.00; y = 10.00"),
                            ("Down", "прямая y = x: x = −10.00; y = −10.00"),
                            ("End", "прямая y = x: x = 140.00; y = 140.00")):
            subprocess.run(["xdotool", "key", key], check=True)
            until(lambda: spoken in told, f"{key} told {told!r}, not {spoken!r}")
            print(f"atspi: {key} on the chart told {spoken!r}")
        for event in EVENTS:
            pyatspi.Registry.deregisterEventListener(listener, event)
    finally:
        proc.kill()
        proc.wait()


main()
