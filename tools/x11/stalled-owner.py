#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes an X selection and then fails whoever asks for its text, as a hung or
# crashing program does:
#   stalled-owner.py clipboard|primary stall   answers the list of formats, never the text
#   stalled-owner.py clipboard|primary die     exits in the middle of the request
# Prints "ready" once it owns the selection.
import os
import sys
import time
import tkinter

selection = "CLIPBOARD" if sys.argv[1] == "clipboard" else "PRIMARY"
how = sys.argv[2]


def answer(offset, length):
    if how == "die":
        os._exit(0)
    time.sleep(3600)
    return ""


root = tkinter.Tk()
root.withdraw()
root.selection_handle(answer, selection=selection)
root.selection_own(selection=selection)
root.update()
print("ready", flush=True)
root.mainloop()
