# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI test scripts share: a program on the accessibility bus, its tree,
its buttons and the events it sends, as a screen reader meets them.

The scripts run from this folder, so Python finds this module beside them. pyatspi
is imported where it is first used, so that a script may bring the accessibility bus
up before it (orca_speech.py lets Orca do that).
"""
import contextlib
import os
import subprocess
import sys
import time

# What a program needs to put its accessible tree on the bus: the X platform and
# Qt's AT-SPI bridge on.
ACCESSIBLE_ENV = {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}

_who = "atspi"
_also = None


def report_as(who, also=None):
    """Starts every failure message with `who: `; `also()`, when given, prints more
    before the script exits."""
    global _who, _also
    _who, _also = who, also


def fail(message):
    """Says what went wrong and ends the script with code 1."""
    print(f"{_who}: {message}", file=sys.stderr)
    if _also is not None:
        _also()
    sys.exit(1)


def pump():
    """Lets queued AT-SPI events reach their listeners."""
    from gi.repository import GLib
    while GLib.MainContext.default().iteration(False):
        pass


def waits(check, timeout):
    """Waits until `check()` holds, the events that arrive meanwhile delivered; False
    when it did not within `timeout` seconds."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        pump()
        if check():
            return True
        time.sleep(0.05)
    return False


def until(check, what, timeout=10):
    """Waits until `check()` holds, or fails saying `what`."""
    if not waits(check, timeout):
        fail(what)


def settle(seconds=0.7):
    """Lets the events of the last key arrive."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump()
        time.sleep(0.05)


@contextlib.contextmanager
def running(bindir, program, env):
    """Starts `program` from `bindir` for the block and kills it afterwards."""
    proc = subprocess.Popen([os.path.join(bindir, program)], env=env)
    try:
        yield proc
    finally:
        proc.kill()
        proc.wait()


def on_bus(name):
    """The application called `name` on the accessibility bus, or None."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def application(name, proc=None, timeout=20):
    """Waits for the application called `name` on the bus; fails when it does not come
    within `timeout` seconds, or when its process `proc` exits first."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if proc is not None and proc.poll() is not None:
            fail(f"{name} exited with code {proc.returncode} before it appeared on the accessibility bus")
        app = on_bus(name)
        if app is not None:
            return app
        time.sleep(0.1)
    fail(f"{name} did not appear on the accessibility bus")


def nodes(root):
    """`root` and every object below it, depth first; a subtree that cannot be read
    (an object gone meanwhile) is passed over."""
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


def find(root, name, role=None, description=None, showing=True, timeout=10):
    """Waits for the object below `root` called `name`, of `role` and with
    `description` when they are given, and shown unless `showing` is False; fails
    when there is none within `timeout` seconds."""
    import pyatspi
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node in nodes(root):
            try:
                if node.name != name or (role is not None and node.getRole() != role):
                    continue
                if description is not None and node.description != description:
                    continue
                if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                return node
            except Exception:  # gone again before it could be asked
                continue
        time.sleep(0.1)
    fail(f"no {name!r} in the tree")


def act(node, *names):
    """Does the first of the node's actions whose name, in lower case, is one of `names`."""
    actions = node.queryAction()
    available = [actions.getName(i) for i in range(actions.nActions)]
    for i, action in enumerate(available):
        if action.lower() in names:
            actions.doAction(i)
            return
    fail(f"{node.name!r} offers {available}, none of {names}")


def press(root, name, description=None):
    """Presses the shown push button called `name` (and with `description`) through
    its action."""
    import pyatspi
    act(find(root, name, pyatspi.ROLE_PUSH_BUTTON, description), "press", "click")


def text(node):
    """The whole text of the node's text interface."""
    t = node.queryText()
    return t.getText(0, t.characterCount)


@contextlib.contextmanager
def listening(listener, *events):
    """Has `listener` hear the AT-SPI `events` while the block runs."""
    import pyatspi
    for event in events:
        pyatspi.Registry.registerEventListener(listener, event)
    try:
        yield
    finally:
        for event in events:
            pyatspi.Registry.deregisterEventListener(listener, event)


@contextlib.contextmanager
def sources_of(event):
    """Collects the names of the objects that send `event` while the block runs."""
    names = []
    with listening(lambda e: names.append(e.source.name), event):
        yield names
