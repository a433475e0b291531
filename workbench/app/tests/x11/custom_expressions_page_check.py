# SPDX-License-Identifier: GPL-3.0-or-later
"""The user-expression page of the running Mathloom as a person and a screen
reader meet it: its controls read from the desktop's accessibility bus at their
template places, two expressions typed into the name dialog, one clicked and
computed with Enter, the list saved through the real file dialog and read back
by mathloom-cli, and the question when the window closes with changes unsaved.
mathloom-cli is the one beside the program.
    scripts/x11-check workbench/app/tests/x11/custom_expressions_page_check.py
"""
import os
import subprocess
import tempfile

import desktop as d
from desktop import expect, expect_soon, extents, xdotool

CLI = os.path.join(os.path.dirname(os.environ["MATHLOOM"]), "mathloom-cli")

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
    d.click_at(x + (w / 2 if dx is None else dx), y + (h / 2 if dy is None else dy))


def text(control):
    return d.text_of(control)


def type_into(field, typed):
    """Types as a user does; xdotool can lose a character whose key it first
    has to map, so a field that does not come to show the text is emptied and
    typed again."""
    d.focus(field)
    for _ in range(3):
        xdotool("type", "--delay", "80", typed)
        if d.wait_quietly(lambda: text(field) == typed, seconds=5):
            return
        print("    typed again:", repr(text(field)), "for", repr(typed), flush=True)
        xdotool("key", "End", *["BackSpace"] * len(text(field)))


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def close_window():
    """The window manager's close, as Alt+F4 on the active window asks for it."""
    d.wait_for("the main window to be active", lambda: subprocess.run(
        ["xdotool", "windowactivate", "--sync", WINDOW], capture_output=True).returncode == 0
        and active_window() == WINDOW)
    xdotool("key", "alt+F4")


def shown_controls():
    return d.shown_controls(program.app)[1:]


def named(role, name):
    return d.wait_named(program.app, role, name)


program = d.start()
WINDOW = program.window
d.show_page(program, "custom expressions", "push button", "添加(A)")
controls = shown_controls()
add = next((c for c in controls if c.getRoleName() == "push button" and c.name == "添加(A)"), None)
if add is None:
    d.fail("the page's add button is not on the bus")
    d.finish()
template = d.Template(add, BUTTONS["添加(A)"])


def at_place(role, units):
    return template.control_at(controls, role, units)


for caption, units in BUTTONS.items():
    button = at_place("push button", units)
    expect(f"the button {caption} at its place", caption, button.name if button else None)
edits = {name: at_place("text", units) for name, units in EDITS.items()}
for name, edit in edits.items():
    expect(f"the {name} edit at its place", True, edit is not None)
expect("the current-name edit is read out with its label", "当前表达式",
       edits["current name"].name if edits["current name"] else None)
expect("the result is read out by the button that fills it", "计算",
       edits["result"].name if edits["result"] else None)
labels = [c for c in controls if c.name in LABELS and c.getRoleName() == "label"]
for caption, units in LABELS.items():
    label = next((c for c in labels if c.name == caption), None)
    x, y = extents(label)[:2] if label else (-99, -99)
    px, py = template.place(units)[:2]
    expect(f"the label {caption} at its place (within a pixel)", True,
           abs(x - px) <= 1 and abs(y - py) <= 1)
note = next((c for c in controls if c.name.startswith("注意：表达式中的变量")), None)
expect("the usage note is read out", True, note is not None)
expression_list = at_place("tree", LIST)
headers = [c.name for c in controls if c.getRoleName() == "table column header"
           and expression_list and extents(c)[1] - extents(expression_list)[1] < 10]
expect("the list's two columns", ["名称", "表达式"], headers)
expect("the list is read out as the page's messages call it", "表达式列表",
       expression_list.name if expression_list else None)
if d.failure_count():
    d.finish()


def name_dialog_fields():
    """The name and expression fields of the dialog that adds an expression."""
    return sorted((c for c in shown_controls() if c.getRoleName() == "text"
                   and extents(c)[2] in (172, 173, 259, 260)), key=lambda c: extents(c)[1])


def add_expression(name, expression):
    click(add)
    fields = d.wait_for("the name dialog", name_dialog_fields)
    for field, typed in zip(fields, (name, expression)):
        type_into(field, typed)
    click(named("push button", "确定"))
    d.wait_for("the name dialog to close", lambda: not name_dialog_fields())


def cells():
    return [c.name for c in shown_controls() if c.getRoleName() == "table cell"]


add_expression("圆面积", "3.14159*r^2")
add_expression("勾股", "sqrt(a^2+b^2)")
expect_soon("the second expression stands above the first",
            ["勾股", "sqrt(a^2+b^2)", "圆面积", "3.14159*r^2"], cells)

click(expression_list, 60, 20 + 6)  # row 0, below the 20-pixel header
expect_soon("a click shows the row's name", "勾股", lambda: text(edits["current name"]))
type_into(edits["parameters"], "3，4")
xdotool("key", "Return")
expect_soon("Enter in the parameter edit computes", "5", lambda: text(edits["result"]))

folder = tempfile.mkdtemp()
saved = os.path.join(folder, "saved.expr")
click(named("push button", "保存(S)"))
d.wait_for("the file dialog to have the keyboard", lambda: active_window() not in ("", WINDOW))
xdotool("type", "--delay", "20", saved)
xdotool("key", "Return")


def listed():
    return subprocess.run([CLI, "expressions", saved], capture_output=True, text=True).stdout


expect_soon("mathloom-cli reads the saved list", "勾股\tsqrt(a^2+b^2)\n圆面积\t3.14159*r^2\n",
            listed)
d.wait_for("the main window active again", lambda: active_window() == WINDOW)

add_expression("和", "a+b")
expect_soon("a third expression on top", "和", lambda: next(iter(cells()), None))
close_window()
question = named("label", "表达式列表有改动还没有保存，要保存吗？")
expect("closing asks about the unsaved change", True, question is not None)
click(named("push button", "取消"))
d.wait_for("the question to close", lambda: not any(
    c.name == "表达式列表有改动还没有保存，要保存吗？" for c in shown_controls()))
expect("Cancel keeps the program open", True, bool(named("push button", "添加(A)")))
close_window()
click(named("push button", "否(N)"))
gone = d.wait_quietly(lambda: not d.window_ids("^Mathloom 1") and program.process.poll() == 0)
expect("No closes the program", True, gone)

d.finish()
