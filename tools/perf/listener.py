#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's share of a step: listens on the AT-SPI bus for the events
Orca follows (text changes, descriptions and names, states, focus) until killed,
so the programs' accessibility bridge sends them as it would with Orca running."""
import pyatspi


def heard(event):
    # Reading the event's source is what makes it cost the sender a round trip.
    try:
        event.source.name
    except Exception:
        pass


for kind in ("object:text-changed", "object:property-change", "object:state-changed",
             "object:children-changed", "focus:"):
    pyatspi.Registry.registerEventListener(heard, kind)
pyatspi.Registry.start()
