#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Owns the X clipboard the way a Tk program (IDLE, say) does, until killed.
#   clipboard-owner.py TEXT     the clipboard holds TEXT
#   clipboard-owner.py @FILE    the clipboard holds the UTF-8 text of FILE
# Prints "ready" once it owns the clipboard.
import sys
import tkinter

arg = sys.argv[1] if len(sys.argv) > 1 else ""
text = open(arg[1:], encoding="utf-8").read() if arg.startswith("@") else arg
root = tkinter.Tk()
root.withdraw()
root.clipboard_clear()
root.clipboard_append(text)
root.update()
print("ready", flush=True)
root.mainloop()
