# SPDX-License-Identifier: GPL-3.0-or-later
"""The integral and series pages driven as a person and a screen reader do:
xdotool clicks and types into the controls found on the accessibility bus at
their template positions, and the results are read back from the bus. A long
integral and a long series are left through their progress windows, with the
Cancel button and with Escape.
    scripts/x11-check workbench/app/tests/x11/calculus_pages_check.py
"""
import time

import desktop as d
from desktop import expect, expect_soon

NO_INTEGRAL = "所求的定积分在指定精度和深度下无意义"


class Page:
    """The controls of the shown page, found by their template positions (dialog units)."""

    def __init__(self, program, name, group):
        d.show_page(program, name, "panel", group)
        page = d.wait_for("the page of " + name, lambda: [
            n for n in d.shown_controls(program.app, "panel") if d.extents(n)[2:] == (590, 378)
            and any(g.name == group for g in d.shown_controls(n, "panel"))])
        self.x, self.y = d.extents(page[0])[:2]
        self.controls = d.shown_controls(page[0])

    def at(self, x, y):
        px, py = (x * 6 + 2) // 4, (y * 12 + 4) // 8  # 宋体 9: 6 x 12 base units
        for n in self.controls:
            e = d.extents(n)
            if n.getRoleName() in ("text", "push button") and abs(e[0] - self.x - px) <= 2 \
                    and abs(e[1] - self.y - py) <= 2:
                return n
        raise d.CheckFailed("no control at %d, %d" % (x, y))

    def click(self, x, y):
        d.click(self.at(x, y))

    def type(self, x, y, text):
        d.fill(self.at(x, y), text)

    def read(self, x, y):
        return d.text_of(self.at(x, y))


def progress_window(app, title):
    for window in app:
        if window is not None and window.name == title and d.showing(window):
            return window
    return None


def leave_progress(app, title, how):
    """Waits for the progress window, checks it, and leaves it by how."""
    window = d.wait_for(title + " progress window", lambda: progress_window(app, title))
    parts = sorted((c.getRoleName(), c.name) for c in d.shown_controls(window) if c != window)
    expect(title + " progress window has its bar and 取消",
           [("progress bar", ""), ("push button", "取消")],
           [p for p in parts if p[0] in ("progress bar", "push button")])
    if how == "click":
        cancel = d.named(window, "push button", "取消")
        x, y = d.centre(cancel)
        d.xdotool("mousemove", str(x), str(y))
        d.xdotool("mousedown", "1")
        start = time.monotonic()
        d.xdotool("mouseup", "1")
    else:
        d.wait_for("the progress window to have the keyboard", lambda: d.focused(window) or any(
            d.focused(c) for c in d.shown_controls(window)))
        start = time.monotonic()
        d.keys("Escape")
    d.wait_for(title + " progress window to close", lambda: not progress_window(app, title))
    print("     %s progress window closed %.0f ms after the %s (xdotool and bus included)"
          % (title, (time.monotonic() - start) * 1000,
             "button's release" if how == "click" else how))


def calculus(program):
    page = Page(program, "calculus", "定积分")
    page.type(45, 63, "0")
    page.type(45, 23, "1")
    page.type(70, 38, "x^2")
    page.click(228, 41)
    expect_soon("x^2 from 0 to 1", "0.333333333333333", lambda: page.read(281, 38))
    page.type(64, 89, "1e-4")
    page.type(70, 38, "x^4")
    page.type(158, 89, "3")
    d.keys("Return")
    expect_soon("x^4 at depth 3", NO_INTEGRAL, lambda: page.read(281, 38))
    expect_soon("precision written back", "0.0001", lambda: page.read(64, 89))
    page.type(54, 151, "abs(x)")
    page.type(39, 193, "0")
    d.keys("Return")
    expect_soon("Enter in the point: abs(x) at 0", "0", lambda: page.read(162, 189))
    page.type(70, 38, "4/(1+x^2)")
    page.type(64, 89, "1.0e-300")
    page.type(158, 89, "40")
    page.click(228, 41)
    leave_progress(program.app, "定积分", "click")
    expect_soon("the result emptied by Cancel", "", lambda: page.read(281, 38))
    expect("precision after Cancel", "1.0e-300", page.read(64, 89))
    page.type(64, 89, "1e-9")
    page.type(158, 89, "10")
    page.click(228, 41)
    expect_soon("then pi", "3.141592653", lambda: page.read(281, 38)[:11])


def series(program):
    page = Page(program, "series", "求和")
    page.type(45, 83, "0")
    page.type(45, 27, "1")
    page.type(85, 49, "x")
    page.type(160, 84, "0.1")
    page.click(214, 53)
    expect_soon("x from 0 to 1 step 0.1", "5.5", lambda: page.read(267, 49))
    page.type(45, 213, "1")
    page.type(45, 157, "171")
    page.type(85, 180, "x")
    d.keys("Return")
    expect_soon("Enter in the term: product 1 to 171", "运算结果无意义", lambda: page.read(267, 180))
    page.type(45, 27, "9e15")
    page.type(160, 84, "1")
    page.click(214, 53)
    leave_progress(program.app, "求和", "Escape")
    expect_soon("the sum emptied by Escape", "", lambda: page.read(267, 49))
    expect("end after Escape", "9e15", page.read(45, 27))
    page.type(45, 27, "100")
    d.keys("Return")
    expect_soon("then x from 0 to 100", "5050", lambda: page.read(267, 49))


program = d.start()
d.part("the integral page", calculus, program)
d.part("the series page", series, program)
d.finish()
