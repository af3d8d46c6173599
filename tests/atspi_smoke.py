#!/usr/bin/python3
"""The programs as a screen reader meets them, end to end through AT-SPI.

Run inside a D-Bus session and on an X display of its own:
    tools/x11/dbus-session.sh tools/x11/run-under-xvfb.sh tests/atspi_smoke.py BINDIR
Starts wingmap, closes its title window through its OK buttons' actions, presses
F2 with real X input and reads Xc; starts iterview and sets step mode through the
radio item's action, then reads that ШАГ became usable.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BINDIR = sys.argv[1]
ENV = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")


def fail(message):
    print("atspi: " + message, file=sys.stderr)
    sys.exit(1)


def application(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail(f"{name} did not appear on the accessibility bus")


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node[i] for i in range(node.childCount))
        except Exception:
            pass


def find(app, name, role=None, showing=True, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node in nodes(app):
            try:
                if node.name != name or (role is not None and node.getRole() != role):
                    continue
                if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                return node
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


def text(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def until(check, what, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        # Let queued AT-SPI events reach their listeners.
        while GLib.MainContext.default().iteration(False):
            pass
        if check():
            return
        time.sleep(0.1)
    fail(what)


def settle(seconds=0.7):
    """Lets the events of the last key arrive."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)


def wingmap():
    proc = subprocess.Popen([os.path.join(BINDIR, "wingmap")], env=ENV)
    try:
        app = application("wingmap")
        act(find(app, "OK", pyatspi.ROLE_PUSH_BUTTON), "press", "click")
        time.sleep(0.5)
        act(find(app, "OK", pyatspi.ROLE_PUSH_BUTTON), "press", "click")
        xc = find(app, "Xc")
        until(lambda: text(xc).strip() == "0.10", f"Xc reads {text(xc)!r} at start")
        time.sleep(0.5)
        # The screen reader is told of the new value while the focus is elsewhere.
        told = []
        listener = lambda event: told.append(event.source.name)
        pyatspi.Registry.registerEventListener(listener, "object:text-changed")
        subprocess.run(["xdotool", "key", "F2"], check=True)
        until(lambda: text(xc).strip() == "0.12", f"Xc reads {text(xc)!r} after F2")
        until(lambda: "Xc" in told, f"no text-changed event from Xc (events from {sorted(set(told))})")
        settle()
        pyatspi.Registry.deregisterEventListener(listener, "object:text-changed")
        # Only the text that changed is sent: Yc and R stay as they were.
        if set(told) != {"Xc"}:
            fail(f"F2 sent text changes from {sorted(set(told))}, not from Xc alone")
        print("atspi: wingmap's Xc reads 0.10, then 0.12 after F2, and only that change is announced")
    finally:
        proc.kill()
        proc.wait()


def derivview():
    proc = subprocess.Popen([os.path.join(BINDIR, "derivview")], env=ENV)
    try:
        app = application("derivview")
        act(find(app, "OK", pyatspi.ROLE_PUSH_BUTTON), "press", "click")
        a1 = find(app, "Коэффициент a1: 1-я производная Y'", pyatspi.ROLE_SPIN_BUTTON)
        until(lambda: text(a1) == "0.60", f"a1 reads {text(a1)!r} at start")
        a1.queryComponent().grabFocus()
        until(lambda: a1.getState().contains(pyatspi.STATE_FOCUSED), "a1 took no focus")
        # The first step shows the hint; the second changes only the field and Y'.
        subprocess.run(["xdotool", "key", "Up"], check=True)
        until(lambda: text(a1) == "0.70", f"a1 reads {text(a1)!r} after Up")
        settle()
        told = []
        listener = lambda event: told.append(event.source.name)
        pyatspi.Registry.registerEventListener(listener, "object:text-changed")
        subprocess.run(["xdotool", "key", "Up"], check=True)
        until(lambda: text(a1) == "0.80", f"a1 reads {text(a1)!r} after the second Up")
        settle()
        pyatspi.Registry.deregisterEventListener(listener, "object:text-changed")
        # The spin field and the first derivative change; the other read-outs are not rewritten.
        expected = {"Коэффициент a1: 1-я производная Y'", "1-я производная Y'"}
        if set(told) != expected:
            fail(f"Up on a1 sent text changes from {sorted(set(told))}, not from {sorted(expected)}")
        print("atspi: derivview's second Up on a1 sends text changes of the field and Y' only")
    finally:
        proc.kill()
        proc.wait()


def iterview():
    proc = subprocess.Popen([os.path.join(BINDIR, "iterview")], env=ENV)
    try:
        app = application("iterview")
        step = find(app, "ШАГ", pyatspi.ROLE_PUSH_BUTTON)
        if step.getState().contains(pyatspi.STATE_SENSITIVE):
            fail("ШАГ is usable in automatic mode")
        act(find(app, "пошаговый", pyatspi.ROLE_RADIO_BUTTON), "toggle", "press", "click")
        until(lambda: step.getState().contains(pyatspi.STATE_SENSITIVE), "ШАГ stayed disabled after the Toggle")
        print("atspi: iterview's step mode set through the radio item's action; ШАГ is usable")
        # Past the third step a step changes neither b nor the verdict: no name is sent
        # again as it was (the notification that speaks announcements aside).
        for _ in range(3):
            act(step, "press", "click")
            settle(0.3)
        settle()
        told = []
        listener = lambda event: told.append(event.source.name)
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        act(step, "press", "click")
        settle()
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
        kept = [name for name in told if any(n.name == name for n in nodes(app) if n.getRole() == pyatspi.ROLE_LABEL)]
        if kept:
            fail(f"the fourth ШАГ sent the unchanged names {kept}")
        print(f"atspi: iterview's fourth ШАГ sends no unchanged name ({len(told)} name changes)")
    finally:
        proc.kill()
        proc.wait()


wingmap()
derivview()
iterview()
