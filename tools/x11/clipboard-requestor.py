#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Asks the owner of the X clipboard for one target again and again, as another
# program would, and reports how long the owner took.
#   clipboard-requestor.py TARGET COUNT [FILE]
# Prints "TARGET answered A refused R total_ms T slowest_ms S bytes B"; with FILE
# the last answer's bytes (a hex dump as Tk gives them is turned back) are written there.
import sys
import time
import tkinter

target, count = sys.argv[1], int(sys.argv[2])
out = sys.argv[3] if len(sys.argv) > 3 else None
root = tkinter.Tk()
root.withdraw()
answered = refused = 0
slowest = 0.0
last = b""
start = time.monotonic()
for _ in range(count):
    before = time.monotonic()
    try:
        data = root.tk.call("selection", "get", "-selection", "CLIPBOARD", "-type", target)
        answered += 1
        last = data
    except tkinter.TclError as error:
        refused += 1
        if refused == 1:
            print(f"refused: {error}", file=sys.stderr, flush=True)
    slowest = max(slowest, time.monotonic() - before)
total = time.monotonic() - start
raw = b""
if isinstance(last, str) and last.startswith("0x"):
    # Tk gives data of a type it does not know as hex words of the transfer's format.
    words = last.split()
    width = max(len(w) - 2 for w in words) // 2 if words else 1
    raw = b"".join(int(w, 16).to_bytes(width, "little") for w in words)
elif isinstance(last, str):
    raw = last.encode("latin-1", "replace")
if out:
    open(out, "wb").write(raw)
print(f"{target} answered {answered} refused {refused} total_ms {total * 1000:.0f} "
      f"slowest_ms {slowest * 1000:.1f} bytes {len(raw)}", flush=True)
