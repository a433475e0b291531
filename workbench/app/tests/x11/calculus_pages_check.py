#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the integral and series pages of a running Mathloom as a person and a
# screen reader do: xdotool clicks and types into the controls found on the
# accessibility bus at their template positions, and the results are read
# back from the bus. Also leaves a long integral and a long series through
# their progress windows. Exits 1 when anything differs.
import subprocess
import sys
import time

import pyatspi

failures = []


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return (-1, -1, 0, 0)


def showing(acc, found):
    try:
        if acc.getState().contains(pyatspi.STATE_SHOWING):
            found.append(acc)
    except Exception:
        pass
    for child in acc:
        if child:
            showing(child, found)
    return found


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except Exception:
        return None


def find_app():
    for _ in range(40):
        for app in pyatspi.Registry.getDesktop(0):
            if app and app.name == "mathloom":
                return app
        time.sleep(0.25)
    sys.exit("mathloom is not on the accessibility bus")


def check(what, got, wanted):
    ok = got == wanted
    print(("ok   " if ok else "FAIL ") + what + ": " + repr(got) + ("" if ok else " (wanted " + repr(wanted) + ")"))
    if not ok:
        failures.append(what)


class Page:
    """The controls of the shown page, found by their template positions (dialog units)."""

    def __init__(self, app, toolbar_button):
        self.app = app
        fx, fy, _, _ = extents(app[0])
        # The tool bar's 48 x 48 buttons, 55 pixels apart, in the client area.
        xdo("mousemove", str(fx + 27 + 55 * toolbar_button), str(fy + 28))
        xdo("click", "1")
        time.sleep(0.8)
        self.controls = showing(app, [])
        page = [n for n in self.controls if extents(n)[2:] == (590, 378)]
        self.x, self.y = extents(page[0])[:2]

    def at(self, x, y):
        px, py = (x * 6 + 2) // 4, (y * 12 + 4) // 8  # 宋体 9: 6 x 12 base units
        for n in self.controls:
            e = extents(n)
            if n.getRoleName() in ("text", "push button") and abs(e[0] - self.x - px) <= 2 \
                    and abs(e[1] - self.y - py) <= 2:
                return n
        sys.exit("no control at %d, %d" % (x, y))

    def click(self, x, y):
        e = extents(self.at(x, y))
        xdo("mousemove", str(e[0] + e[2] // 2), str(e[1] + e[3] // 2))
        xdo("click", "1")
        time.sleep(0.4)

    def type(self, x, y, text):
        self.click(x, y)
        xdo("key", "ctrl+a", "BackSpace")
        xdo("type", "--delay", "15", "--", text)

    def read(self, x, y):
        return text_of(self.at(x, y))


def progress_window(app, title):
    for window in app:
        if window and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def leave_progress(app, title, how):
    """Waits for the progress window, checks it, leaves it by how; answers ms until it closed."""
    for _ in range(100):
        window = progress_window(app, title)
        if window:
            break
        time.sleep(0.05)
    if not window:
        check(title + " progress window shown", False, True)
        return
    parts = sorted((c.getRoleName(), c.name) for c in showing(window, []) if c != window)
    check(title + " progress window has its bar and 取消",
          [p for p in parts if p[0] in ("progress bar", "push button")],
          [("progress bar", ""), ("push button", "取消")])
    if how == "click":
        cancel = [c for c in showing(window, []) if c.getRoleName() == "push button"][0]
        e = extents(cancel)
        xdo("mousemove", str(e[0] + e[2] // 2), str(e[1] + e[3] // 2))
    if how == "click":
        xdo("mousedown", "1")
        start = time.time()
        xdo("mouseup", "1")
    else:
        start = time.time()
        xdo("key", "Escape")
    while progress_window(app, title) and time.time() - start < 5:
        time.sleep(0.005)
    print("     %s progress window closed %.0f ms after the %s (xdotool and bus included)"
          % (title, (time.time() - start) * 1000, "button's release" if how == "click" else how))


def calculus(app):
    page = Page(app, 4)
    page.type(45, 63, "0")
    page.type(45, 23, "1")
    page.type(70, 38, "x^2")
    page.click(228, 41)
    check("x^2 from 0 to 1", page.read(281, 38), "0.333333333333333")
    page.type(64, 89, "1e-4")
    page.type(70, 38, "x^4")
    page.type(158, 89, "3")
    xdo("key", "Return")
    time.sleep(0.3)
    check("x^4 at depth 3", page.read(281, 38), "所求的定积分在指定精度和深度下无意义")
    check("precision written back", page.read(64, 89), "0.0001")
    page.type(54, 151, "abs(x)")
    page.type(39, 193, "0")
    xdo("key", "Return")
    time.sleep(0.3)
    check("Enter in the point: abs(x) at 0", page.read(162, 189), "0")
    page.type(70, 38, "4/(1+x^2)")
    page.type(64, 89, "1.0e-300")
    page.type(158, 89, "40")
    page.click(228, 41)
    leave_progress(app, "定积分", "click")
    check("result after Cancel", page.read(281, 38), "所求的定积分在指定精度和深度下无意义")
    check("precision after Cancel", page.read(64, 89), "1.0e-300")
    page.type(64, 89, "1e-9")
    page.type(158, 89, "10")
    page.click(228, 41)
    check("then pi", page.read(281, 38)[:11], "3.141592653")


def series(app):
    page = Page(app, 5)
    page.type(45, 83, "0")
    page.type(45, 27, "1")
    page.type(85, 49, "x")
    page.type(160, 84, "0.1")
    page.click(214, 53)
    check("x from 0 to 1 step 0.1", page.read(267, 49), "5.5")
    page.type(45, 213, "1")
    page.type(45, 157, "171")
    page.type(85, 180, "x")
    xdo("key", "Return")
    time.sleep(0.3)
    check("Enter in the term: product 1 to 171", page.read(267, 180), "运算结果无意义")
    page.type(45, 27, "9e15")
    page.type(160, 84, "1")
    page.click(214, 53)
    leave_progress(app, "求和", "Escape")
    check("sum after Escape", page.read(267, 49), "5.5")
    check("end after Escape", page.read(45, 27), "9e15")
    page.type(45, 27, "100")
    xdo("key", "Return")
    time.sleep(0.3)
    check("then x from 0 to 100", page.read(267, 49), "5050")


app = find_app()
calculus(app)
series(app)
sys.exit(1 if failures else 0)
