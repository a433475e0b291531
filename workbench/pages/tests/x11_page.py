# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page checks run by x11_page_check.sh share: the tally of their
expectations, template places in pixels, the controls on show as the
accessibility bus lists them, and xdotool for the mouse and the keys."""
import subprocess
import sys
import time

import pyatspi

_failures = 0


def expect(what, wanted, got):
    global _failures
    if wanted == got:
        print(f"ok: {what}")
    else:
        print(f"FAILED: {what}: wanted {wanted!r}, got {got!r}")
        _failures += 1


def failure_count():
    return _failures


def finish():
    """Ends the check with the tally of its failed expectations."""
    print(f"{_failures} failed")
    sys.exit(1 if _failures else 0)


def pixels(units):
    """Dialog units (x, y, width, height) in pixels: 宋体 9 makes a unit 6/4
    pixels wide and 12/8 pixels high."""
    x, y, w, h = units
    return (x * 6 / 4, y * 12 / 8, w * 6 / 4, h * 12 / 8)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_controls(fillers=True, list_lines=True):
    """Mathloom's controls on show, in the bus's order; without the unnamed
    fillers, or without walking into lists (a truth table has millions of
    lines), when asked."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mathloom":
            found = []

            def walk(node):
                for child in node:
                    if child is None or not showing(child):
                        continue
                    if fillers or child.getRoleName() != "filler":
                        found.append(child)
                    if list_lines or child.getRoleName() != "list":
                        walk(child)

            walk(app)
            return found
    return []


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)
    time.sleep(0.4)


def click_at(x, y):
    xdotool("mousemove", str(int(x)), str(int(y)), "click", "1")


def message_boxes():
    """How many message boxes (windows titled Mathloom) are on show."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Mathloom$"],
                           capture_output=True, text=True).stdout.split()
    return len(found)
