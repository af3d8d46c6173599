#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The programs as a screen reader meets them, end to end through AT-SPI.

Run inside a D-Bus session and on an X display of its own:
    tools/x11/dbus-session.sh tools/x11/run-under-xvfb.sh tests/atspi_smoke.py BINDIR
Starts wingmap, closes its title window through its OK buttons' actions, presses
F2 with real X input and reads Xc, then five quick F2 and each plane's description;
starts derivview, steps a1 by keys and holds its up button, reading which texts are
told as changed;
starts iterview and sets step mode through the radio item's action, then reads that
ШАГ became usable.
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_helpers import (ACCESSIBLE_ENV, act, application, fail, find, listening, nodes, press, running, settle,
                           sources_of, text, until)

BINDIR = sys.argv[1]
ENV = dict(os.environ, **ACCESSIBLE_ENV)


def wingmap():
    with running(BINDIR, "wingmap", ENV) as proc:
        app = application("wingmap", proc)
        press(app, "OK", "Открыть страницу справки")
        press(app, "OK", "Закрыть справку и открыть главное окно")
        xc = find(app, "Xc", pyatspi.ROLE_TEXT)  # its label has the same name
        until(lambda: text(xc).strip() == "0.10", f"Xc reads {text(xc)!r} at start")
        # The keys go to the main window once it is the active one.
        window = find(app, "Преобразование Жуковского", pyatspi.ROLE_FRAME)
        until(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the main window did not become active")
        # The screen reader is told of the new value while the focus is elsewhere.
        with sources_of("object:text-changed") as told:
            subprocess.run(["xdotool", "key", "F2"], check=True)
            until(lambda: text(xc).strip() == "0.12", f"Xc reads {text(xc)!r} after F2")
            until(lambda: "Xc" in told, f"no text-changed event from Xc (events from {sorted(set(told))})")
            settle()
        # Only the text that changed is sent: Yc and R stay as they were.
        if set(told) != {"Xc"}:
            fail(f"F2 sent text changes from {sorted(set(told))}, not from Xc alone")
        print("atspi: wingmap's Xc reads 0.10, then 0.12 after F2, and only that change is announced")
        # Five keys in quick succession: each plane's description waits for the value the
        # keys changed to be told, once they have stopped, and is then sent once, not at
        # every key, telling where they ended.
        argument = find(app, "Преобразование Жуковского - аргумент Z", pyatspi.ROLE_CHART)
        function = find(app, "Преобразование Жуковского - функция W", pyatspi.ROLE_CHART)
        profile = function.description
        with sources_of("object:property-change:accessible-description") as described:
            subprocess.run(["xdotool", "key", "--delay", "40"] + ["F2"] * 5, check=True)
            until(lambda: text(xc).strip() == "0.22", f"Xc reads {text(xc)!r} after five more F2")
            # The description waits for the keys to stop; then nothing more comes.
            until(lambda: all(described.count(plane.name) >= 1 for plane in (argument, function)),
                  f"the descriptions sent after five quick keys: {described}")
            settle()
        for plane in (argument, function):
            told = described.count(plane.name)
            if told != 1:
                fail(f"five quick keys sent the description of {plane.name!r} {told} times, not once")
        if "центр (0.22; 0.10)" not in argument.description:
            fail(f"the Z plane's description after the keys: {argument.description!r}")
        if function.description == profile:
            fail(f"the W plane's description did not follow the keys: {profile!r}")
        print("atspi: five quick F2 send each plane's description once, telling where they ended")


def derivview():
    with running(BINDIR, "derivview", ENV) as proc:
        app = application("derivview", proc)
        press(app, "OK")
        a1 = find(app, "Коэффициент a1: 1-я производная Y'", pyatspi.ROLE_SPIN_BUTTON)
        until(lambda: text(a1) == "0.60", f"a1 reads {text(a1)!r} at start")
        a1.queryComponent().grabFocus()
        until(lambda: a1.getState().contains(pyatspi.STATE_FOCUSED), "a1 took no focus")
        # The first step shows the hint; the second changes only the field and Y'.
        subprocess.run(["xdotool", "key", "Up"], check=True)
        until(lambda: text(a1) == "0.70", f"a1 reads {text(a1)!r} after Up")
        settle()
        with sources_of("object:text-changed") as told:
            subprocess.run(["xdotool", "key", "Up"], check=True)
            until(lambda: text(a1) == "0.80", f"a1 reads {text(a1)!r} after the second Up")
            settle()
        # The spin field and the first derivative change; the other read-outs are not rewritten.
        expected = {"Коэффициент a1: 1-я производная Y'", "1-я производная Y'"}
        if set(told) != expected:
            fail(f"Up on a1 sent text changes from {sorted(set(told))}, not from {sorted(expected)}")
        print("atspi: derivview's second Up on a1 sends text changes of the field and Y' only")
        held_up_button(a1)


def held_up_button(a1):
    """a1's up button held down with the mouse for 3 s repeats its step some 26 times.
    The field tells a screen reader of its first step only, not of the repeats; the
    read-out Y' follows each step, and starts its undo history anew every 21 changes,
    which must not tell a screen reader of a text that did not change."""
    up = next((n for n in nodes(a1.parent) if n.name == "Увеличить" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON),
              None)
    if up is None:
        fail("a1 has no up button in the tree")
    x, y, width, height = up.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    before = text(a1)
    changes = []  # (object, "insert" or "delete", offset, text), as sent

    def heard(event):
        changes.append((event.source.name, event.type.split(":")[-1], event.detail1, event.any_data))

    with listening(heard, "object:text-changed:insert", "object:text-changed:delete"):
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "mousedown", "1"],
                       check=True)
        time.sleep(3)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        until(lambda: text(a1) != before, f"a1 still reads {before!r} after its up button was held")
        settle()
    field = [c for c in changes if c[0] == a1.name and c[1] == "insert"]
    if len(field) > 1:
        fail(f"a held up button told a1's new text {len(field)} times; its repeats are to be untold")
    readout = [c for c in changes if c[0] == "1-я производная Y'" and c[1] == "insert"]
    if len(readout) < 21:
        fail(f"a held up button changed Y' {len(readout)} times, too few to start its undo history anew")
    # A removal followed by the insertion of the same text at the same place is a
    # change that did not happen.
    last = {}
    for name, kind, offset, inserted in changes:
        if kind == "delete":
            last[name] = (offset, inserted)
            continue
        if last.pop(name, None) == (offset, inserted):
            fail(f"{name!r} was told its text {inserted!r} changed into itself")
    print(f"atspi: a1's up button held 3 s: a1 told {len(field)} time, Y' {len(readout)} times, each a new text")


def iterview():
    with running(BINDIR, "iterview", ENV) as proc:
        app = application("iterview", proc)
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
        with sources_of("object:property-change:accessible-name") as told:
            act(step, "press", "click")
            settle()
        kept = [name for name in told if any(n.name == name for n in nodes(app) if n.getRole() == pyatspi.ROLE_LABEL)]
        if kept:
            fail(f"the fourth ШАГ sent the unchanged names {kept}")
        print(f"atspi: iterview's fourth ШАГ sends no unchanged name ({len(told)} name changes)")


wingmap()
derivview()
iterview()
