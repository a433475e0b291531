# SPDX-License-Identifier: GPL-3.0-or-later
"""The logic page of the running Mathloom as a person and a screen reader meet
it: its controls read from the desktop's accessibility bus at their template
places, a 26-variable formula typed with xdotool and its truth table of
2^26 + 1 lines read line by line, scrolled to its end and back with the keys,
Enter on a button and in formula one, a test's message box, and an
18-variable conjunctive form of 12.3 million characters shown whole, read to
its end after End and copied whole.
    scripts/x11-check workbench/app/tests/x11/logic_page_check.py
"""
import os
import subprocess

import pyatspi

import desktop as d
from desktop import centre, click_at, expect, expect_soon, extents, near, showing, xdotool
LINES = 2**26 + 1
LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]

# The template's controls, in dialog units (x, y, width, height); 宋体 9 makes
# a unit 6/4 pixels wide and 12/8 pixels high.
BUTTONS = {
    "公式一的真值表(T)": (12, 104, 92, 14),
    "验证公式一是否与公式二等价(E)": (191, 122, 125, 14),
    "验证公式一是否蕴含公式二(I)": (191, 141, 125, 14),
    "公式一的主合取范式(H)": (191, 160, 125, 14),
    "公式一的主析取范式(X)": (191, 202, 125, 14),
}
LABELS = {
    "表达式输入": (12, 4, 41, 8),
    "公式一：": (28, 49, 33, 8),
    "公式二：": (28, 76, 33, 8),
}
HELP = (28, 15, 352, 25)
TABLE = (12, 121, 160, 118)
EDITS = {
    "formula one": (65, 44, 318, 21),
    "formula two": (65, 70, 318, 21),
    "conjunctive form": (191, 175, 192, 21),
    "disjunctive form": (192, 218, 191, 21),
}


text_of = d.text_of


def message_boxes():
    """How many message boxes (windows titled Mathloom) are on show."""
    return len(d.window_ids("^Mathloom$"))


program = d.start()
d.show_page(program, "logic", "push button", "公式一的真值表(T)")
controls = d.shown_controls(program.app, into_lists=False)[1:]
buttons = {c.name: c for c in controls if c.getRoleName() == "push button"}
table_button = buttons.get("公式一的真值表(T)")
if table_button is None:
    d.fail("the logic page's table button is not on the bus")
    d.finish()
place = d.Template(table_button, BUTTONS["公式一的真值表(T)"]).place


for name, units in BUTTONS.items():
    found = buttons.get(name)
    expect(f"button {name} at its place", True, found is not None and near(extents(found), place(units)))
labels = [c for c in controls if c.getRoleName() == "label"]
if labels:  # the framework puts painted labels on the bus
    for name, units in LABELS.items():
        found = [c for c in labels if c.name == name]
        expect(f"label {name} at its place", True, any(near(extents(c), place(units)) for c in found))
    help_text = next((c for c in labels if near(extents(c), place(HELP))), None)
    expect("the help text's three lines", 3, len(help_text.name.splitlines()) if help_text else 0)
else:
    print("note: this build puts no static texts on the bus; the labels were not read")
lists = [c for c in controls if c.getRoleName() == "list"]
table = next((c for c in lists if near(extents(c), place(TABLE))), None)
expect("the truth table's list at its place", True, table is not None)
texts = [c for c in controls if c.getRoleName() == "text"]
edits = {}
for name, units in EDITS.items():
    edits[name] = next((c for c in texts if near(extents(c), place(units))), None)
    expect(f"the {name} edit at its place", True, edits[name] is not None)
if table is None or None in edits.values():
    d.finish()

# A conjunction of all 26 letters: its table appears at once, every line on the bus.
click_at(*centre(edits["formula one"]))
xdotool("type", "^".join(LETTERS))
expect_soon("formula one as typed", "^".join(LETTERS), lambda: text_of(edits["formula one"]))
click_at(*centre(table_button))
expect_soon("the table's lines on the bus", LINES, lambda: table.childCount)
expect("its header", "".join(f"{c}  " for c in LETTERS) + "公式", table.getChildAtIndex(0).name)
expect("its first line", "0  " * 26 + "  0", table.getChildAtIndex(1).name)

click_at(*centre(table))
xdotool("key", "End")
last = table.getChildAtIndex(LINES - 1)
expect_soon("End shows the last line", ("1  " * 26 + "  1", True), lambda: (last.name, showing(last)))
expect_soon("the reader is at the last line", True,
            lambda: last.getState().contains(pyatspi.STATE_FOCUSED))
expect("the first line scrolled away", False, showing(table.getChildAtIndex(1)))
xdotool("key", "Home")
expect_soon("Home shows the first line again", True, lambda: showing(table.getChildAtIndex(1)))

# Enter in formula one runs nothing; on the conjunctive form's button it runs it.
click_at(*centre(edits["formula one"]))
xdotool("key", "ctrl+a", "BackSpace")
xdotool("type", "AvB")
expect_soon("formula one emptied and typed again", "AvB", lambda: text_of(edits["formula one"]))
xdotool("key", "Return")
d.expect_steady("Enter in formula one shows no message", 0, message_boxes)
expect("nor a conjunctive form", "", text_of(edits["conjunctive form"]))
for _ in range(6):  # formula two, the table button, the table, the two tests' buttons, the form's
    xdotool("key", "Tab")
xdotool("key", "Return")
expect_soon("Enter on its button shows the conjunctive form", "(AvB)",
            lambda: text_of(edits["conjunctive form"]))
xdotool("key", "Escape")
d.expect_steady("Escape leaves the page", True, lambda: showing(table))

# A test answers in one message box, which Enter closes.
click_at(*centre(edits["formula two"]))
xdotool("type", "BvA")
expect_soon("formula two as typed", "BvA", lambda: text_of(edits["formula two"]))
click_at(*centre(buttons["验证公式一是否与公式二等价(E)"]))
expect_soon("the equivalence test shows a message box", 1, message_boxes)
d.expect_steady("only one", 1, message_boxes)
box = d.window_ids("^Mathloom$")[0]
d.wait_for("the message box to have the keyboard",
           lambda: d.run("xdotool", "getactivewindow").strip() == box)
xdotool("key", "Return")
expect_soon("Enter closes it", 0, message_boxes)

# The conjunctive form of an 18-variable conjunction: 12.3 million characters,
# what mathloom-cli gives for the same formula, on the bus whole, its end
# reached by End, and copied whole.
eighteen = "^".join(LETTERS[:18])
cli = os.path.join(os.path.dirname(os.environ["MATHLOOM"]), "mathloom-cli")
expected = subprocess.run([cli, "logic", "cnf", eighteen], capture_output=True, check=True,
                          timeout=d.DEADLINE).stdout.decode().rstrip("\n")
form = edits["conjunctive form"]
click_at(*centre(edits["formula one"]))
xdotool("key", "ctrl+a", "BackSpace")
xdotool("type", eighteen)
expect_soon("formula one as typed", eighteen, lambda: text_of(edits["formula one"]))
click_at(*centre(buttons["公式一的主合取范式(H)"]))
expect_soon("the whole form on the bus", len(expected), lambda: form.queryText().characterCount)
expect("its first terms", expected[:40], form.queryText().getText(0, 40))
state = form.getState()
expect("read-only", (True, False),
       (state.contains(pyatspi.STATE_READ_ONLY), state.contains(pyatspi.STATE_EDITABLE)))
click_at(*centre(form))
xdotool("key", "End")
expect_soon("End puts the caret at the end", len(expected), lambda: form.queryText().caretOffset)
expect("its last term", expected[-60:], form.queryText().getText(len(expected) - 60, len(expected)))
fx, fy, fw, fh = extents(form)
last_x = form.queryText().getCharacterExtents(len(expected) - 1, pyatspi.DESKTOP_COORDS)[0]
first_x = form.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)[0]
expect("its last character inside the box", True, fx <= last_x < fx + fw)
expect("its first scrolled out on the left", True, first_x < fx)
xdotool("type", "x")
xdotool("key", "BackSpace", "Delete")
d.expect_steady("typing changes nothing", len(expected), lambda: form.queryText().characterCount)
xdotool("key", "shift+Home", "ctrl+c")
expect_soon("Shift+Home and Ctrl+C copy the whole form", expected, d.clipboard)

d.finish()
