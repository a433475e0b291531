#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The user-expression page of the running Mathloom as a person and a screen
reader meet it: its controls read from the desktop's accessibility bus at their
template places, two expressions typed into the name dialog, one clicked and
computed with Enter, the list saved through the real file dialog and read back
by mathloom-cli, and the question when the window closes with changes unsaved.
   MATHLOOM_CLI=PATH x11_custom_expr_check.py WINDOW-ID   (a bus and a display are up)
"""
import os
import subprocess
import sys
import tempfile
import time

from x11_page import expect, extents, failure_count, finish, pixels, shown_controls, xdotool

WINDOW, CLI = sys.argv[1], os.environ["MATHLOOM_CLI"]

# The template's controls in dialog units; 宋体 9 makes a unit 6/4 pixels wide
# and 12/8 pixels high.
BUTTONS = {
    "添加(A)": (216, 166, 33, 14),
    "修改(E)": (250, 166, 33, 14),
    "删除(D)": (284, 166, 33, 14),
    "打开(O)": (318, 166, 33, 14),
    "保存(S)": (352, 166, 33, 14),
    "计算(C)": (9, 198, 50, 14),
}
EDITS = {
    "parameters": (55, 183, 282, 9),
    "result": (63, 196, 197, 21),
    "current name": (55, 165, 157, 17),
}
LABELS = {"参数输入": (9, 184, 33, 8), "当前表达式": (9, 168, 41, 8)}
NOTE = (19, 222, 354, 18)
LIST = (9, 6, 375, 154)



def click(control, dx=None, dy=None):
    x, y, w, h = extents(control)
    xdotool("mousemove", str(int(x + (w / 2 if dx is None else dx))),
            str(int(y + (h / 2 if dy is None else dy))), "click", "1")


def text(control):
    return control.queryText().getText(0, -1)


def type_into(field, typed):
    """Types as a user does; xdotool can lose a character whose key it first
    has to map, so a field that does not show the text is emptied and typed again."""
    click(field)
    for _ in range(3):
        xdotool("type", "--delay", "80", typed)
        if text(field) == typed:
            return
        xdotool("key", "End", *["BackSpace"] * len(text(field)))


def close_window():
    """The window manager's close, as Alt+F4 on the active window asks for it."""
    for _ in range(10):  # refused while the window manager still hands it back
        if subprocess.run(["xdotool", "windowactivate", "--sync", WINDOW]).returncode == 0:
            break
        time.sleep(0.3)
    xdotool("key", "alt+F4")


def wait_for(find, tries=30):
    for _ in range(tries):
        try:
            found = find()
        except Exception:  # a window closing while the bus is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    return None


def named(role, name):
    return wait_for(lambda: next((c for c in shown_controls() if c.getRoleName() == role
                                  and c.name == name), None))


# The page: the first tool bar page's ninth button.
xdotool("mousemove", "--window", WINDOW, "467", "27", "click", "1")
controls = shown_controls()
add = next((c for c in controls if c.getRoleName() == "push button" and c.name == "添加(A)"), None)
if add is None:
    print("FAILED: the page's add button is not on the bus")
    sys.exit(1)
ax, ay, _, _ = extents(add)
origin = (ax - pixels(BUTTONS["添加(A)"])[0], ay - pixels(BUTTONS["添加(A)"])[1])


def at_place(role, units):
    px, py, pw, ph = pixels(units)
    for c in controls:
        x, y, w, h = extents(c)
        if (c.getRoleName() == role and abs(x - origin[0] - px) <= 1
                and abs(y - origin[1] - py) <= 1 and abs(w - pw) <= 1 and abs(h - ph) <= 1):
            return c
    return None


for caption, units in BUTTONS.items():
    button = at_place("push button", units)
    expect(f"the button {caption} at its place", caption, button.name if button else None)
edits = {name: at_place("text", units) for name, units in EDITS.items()}
for name, edit in edits.items():
    expect(f"the {name} edit at its place", True, edit is not None)
expect("the current-name edit is read out with its label", "当前表达式",
       edits["current name"].name if edits["current name"] else None)
labels = [c for c in controls if c.name in LABELS and c.getRoleName() == "label"]
for caption, units in LABELS.items():
    label = next((c for c in labels if c.name == caption), None)
    x, y = extents(label)[:2] if label else (-99, -99)
    px, py = origin[0] + pixels(units)[0], origin[1] + pixels(units)[1]
    expect(f"the label {caption} at its place (within a pixel)", True,
           abs(x - px) <= 1 and abs(y - py) <= 1)
note = next((c for c in controls if c.name.startswith("注意：表达式中的变量")), None)
expect("the usage note is read out", True, note is not None)
expression_list = at_place("tree", LIST)
headers = [c.name for c in controls if c.getRoleName() == "table column header"
           and expression_list and extents(c)[1] - extents(expression_list)[1] < 10]
expect("the list's two columns", ["名称", "表达式"], headers)
if failure_count():
    sys.exit(1)


def add_expression(name, expression):
    click(add)
    fields = wait_for(lambda: sorted((c for c in shown_controls() if c.getRoleName() == "text"
                                      and extents(c)[2] in (172, 173, 259, 260)),
                                     key=lambda c: extents(c)[1]))
    for field, typed in zip(fields or [], (name, expression)):
        type_into(field, typed)
    click(named("push button", "确定"))


add_expression("圆面积", "3.14159*r^2")
add_expression("勾股", "sqrt(a^2+b^2)")
cells = [c.name for c in shown_controls() if c.getRoleName() == "table cell"]
expect("the second expression stands above the first",
       ["勾股", "sqrt(a^2+b^2)", "圆面积", "3.14159*r^2"], cells)

click(expression_list, 60, 20 + 6)  # row 0, below the 20-pixel header
expect("a click shows the row's name", "勾股", text(edits["current name"]))
type_into(edits["parameters"], "3，4")
xdotool("key", "Return")
expect("Enter in the parameter edit computes", "5", text(edits["result"]))

folder = tempfile.mkdtemp()
saved = os.path.join(folder, "saved.expr")
click(named("push button", "保存(S)"))
time.sleep(0.6)
xdotool("type", "--delay", "20", saved)
xdotool("key", "Return")
time.sleep(1.5)  # the file dialog gone and the main window active again
listed = subprocess.run([CLI, "expressions", saved], capture_output=True, text=True).stdout
expect("mathloom-cli reads the saved list", "勾股\tsqrt(a^2+b^2)\n圆面积\t3.14159*r^2\n", listed)

add_expression("和", "a+b")
expect("a third expression on top", "和", next((c.name for c in shown_controls()
                                             if c.getRoleName() == "table cell"), None))
close_window()
question = named("label", "表达式列表有改动还没有保存，要保存吗？")
expect("closing asks about the unsaved change", True, question is not None)
click(named("push button", "取消"))
expect("Cancel keeps the program open", True, bool(named("push button", "添加(A)")))
close_window()
click(named("push button", "否(N)"))
gone = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                       "^Mathloom 1"], capture_output=True,
                                      text=True).stdout.strip() == "") is True
expect("No closes the program", True, gone)

finish()
