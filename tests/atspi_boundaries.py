#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text a screen reader may read answers every boundary query, and soon.

Run inside a D-Bus session and on an X display of its own:
    tools/x11/dbus-session.sh tools/x11/run-under-xvfb.sh tests/atspi_boundaries.py BINDIR
Starts each program, closes its title window, then asks every object with a text
interface for the text at, before and after offsets 0, the middle and the end,
for each boundary type; an answer that does not come at all is a hang. An answer must lie
within the text, hold the offset asked for (text at an offset), and be the text
between its start and end offsets; the line of a one-line edit is the whole text.
"""
import os
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
import pyatspi

from atspi_helpers import ACCESSIBLE_ENV, fail, nodes, on_bus, press, report_as, until

BINDIR = sys.argv[1]
ENV = dict(os.environ, **ACCESSIBLE_ENV)
BOUNDARIES = {
    "CHAR": pyatspi.TEXT_BOUNDARY_CHAR,
    "WORD_START": pyatspi.TEXT_BOUNDARY_WORD_START,
    "WORD_END": pyatspi.TEXT_BOUNDARY_WORD_END,
    "SENTENCE_START": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "SENTENCE_END": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "LINE_START": pyatspi.TEXT_BOUNDARY_LINE_START,
    "LINE_END": pyatspi.TEXT_BOUNDARY_LINE_END,
}
HANG_MS = 10000
report_as("atspi-boundaries")


def texts(app):
    for node in nodes(app):
        try:
            yield node, node.queryText()
        except NotImplementedError:
            continue


def check(program, node, text):
    label = f"{program}: {node.getRoleName()} {node.name!r}"
    count = text.characterCount
    whole = text.getText(0, -1)
    for offset in sorted({0, count // 2, count}):
        for bname, boundary in BOUNDARIES.items():
            for query in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                asked = f"{label}: {query}({offset}, {bname})"
                try:
                    piece, start, end = getattr(text, query)(offset, boundary)
                except Exception as e:
                    fail(f"{asked} got no answer within {HANG_MS // 1000} s ({e})")
                if (start, end) == (-1, -1) or (start, end) == (0, 0) and not piece:
                    continue
                if not (0 <= start <= end <= count) or piece != whole[start:end]:
                    fail(f"{asked} gave {piece!r} at ({start}, {end}) in {whole!r}")
                if query == "getTextAtOffset" and boundary != pyatspi.TEXT_BOUNDARY_CHAR and "\n" not in whole:
                    if bname.startswith("LINE") and piece != whole:
                        fail(f"{asked} gave the line {piece!r} of the one-line text {whole!r}")
    return count


def display_answers():
    return subprocess.run(["xdpyinfo"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def started(program):
    """Starts `program` and finds it on the bus. A program that could not reach the X
    display is started once more, saying so: seen twice in full parallel suites, with
    the display answering again afterwards."""
    for attempt in range(2):
        proc = subprocess.Popen([os.path.join(BINDIR, program)], env=ENV)
        deadline = time.time() + 20
        while time.time() < deadline:
            if proc.poll() is not None:
                break
            app = on_bus(program)
            if app is not None:
                return proc, app
            time.sleep(0.1)
        if proc.poll() is None:
            proc.kill()
            proc.wait()
            fail(f"{program} did not appear on the accessibility bus")
        if attempt == 0:
            print(f"atspi-boundaries: {program} exited with code {proc.returncode} at start "
                  f"(the display answers: {display_answers()}); starting it once more", file=sys.stderr)
    fail(f"{program} exited with code {proc.returncode} before it appeared on the accessibility bus")


def run(program, title_oks, least):
    """Closes the title window through its OK buttons, told apart by their
    descriptions in `title_oks`, then asks every text object of the main window,
    which must have at least `least` of them."""
    proc, app = started(program)
    try:
        for description in title_oks:
            press(app, "OK", description)
        # The main window is built once its title window has closed.
        until(lambda: sum(1 for _ in texts(app)) >= least,
              f"{program}: fewer than {least} text objects after the title window", timeout=20)
        checked = 0
        for node, text in texts(app):
            check(program, node, text)
            checked += 1
        if checked < least:
            fail(f"{program}: only {checked} text objects found, not {least}")
        print(f"atspi-boundaries: {program}: {checked} text objects answer every boundary query")
    finally:
        proc.kill()
        proc.wait()


# An answer comes within milliseconds; one that has not come in ten seconds, long
# enough for a machine under full load, is a hang.
Atspi.set_timeout(HANG_MS, 15000)
# derivview: 4 spin fields, 4 read-outs and 4 memos; wingmap: Xc, Yc, R and the four
# key hints on its planes; iterview shows its texts in labels only.
run("derivview", ["Закрыть титульное окно"], 12)
run("wingmap", ["Открыть страницу справки", "Закрыть справку и открыть главное окно"], 7)
run("iterview", [], 0)
