# SPDX-License-Identifier: GPL-3.0-or-later
"""The graph page of the running Mathloom as a person and a screen reader meet
it: every control read from the desktop's accessibility bus at its template
place, then a graph typed and the node numbers chosen with the up-down arrows
through xdotool, and the results read back from the bus.
    scripts/x11-check workbench/app/tests/x11/graph_page_check.py
"""
import desktop as d
from desktop import click_at, expect, expect_soon, extents, xdotool

# The template's controls, in dialog units (x, y, width, height); 宋体 9 makes
# a unit 6/4 pixels wide and 12/8 pixels high.
EDITS = {
    "matrix": (7, 22, 161, 126),
    "tree": (225, 22, 161, 126),
    "count": (128, 155, 40, 9),
    "from": (32, 190, 32, 9),
    "to": (100, 190, 32, 9),
    "length": (194, 190, 39, 9),
    "route": (235, 190, 152, 9),
    "target": (100, 227, 32, 9),
    "critical": (194, 227, 39, 9),
}
# What a screen reader reads for each field: the label beside it, or the
# button that fills it; the route is read by the caption of its row.
EDIT_NAMES = {
    "matrix": "请在下面的编辑框中以邻接矩阵的方式输入图的信息",
    "tree": "最小生成树",
    "count": "结点数",
    "from": "点",
    "to": "到点",
    "length": "最短路径长",
    "route": "最短路径",
    "target": "起点到点",
    "critical": "关键路径长",
}
SPINS = {"from": (65, 188, 11, 14), "to": (133, 188, 11, 14), "target": (133, 226, 11, 14)}
BUTTONS = {
    "最小生成树": (172, 22, 50, 14),
    "最短路径长": (146, 188, 45, 14),
    "关键路径长": (146, 225, 45, 14),
}
LABELS = {
    "请在下面的编辑框中以邻接矩阵的方式输入图的信息": (7, 7, 185, 8),
    "结点数": (98, 156, 25, 8),
    "最短路径": (7, 177, 33, 8),
    "点": (22, 190, 9, 8),
    "到点": (81, 190, 17, 8),
    "关键路径（关键路径长为-1表示所求关键路径不存在）": (7, 214, 193, 8),
    "起点到点": (66, 228, 33, 8),
}


program = d.start()
d.show_page(program, "graph", "push button", "最小生成树")
controls = [c for c in d.shown_controls(program.app) if c.getRoleName() != "filler"]
by_role = {}
for c in controls:
    by_role.setdefault(c.getRoleName(), []).append(c)

# The matrix field, the left of the two large ones, places the page.
large = [c for c in by_role.get("text", []) if extents(c)[2] > 200]
matrix = min(large, key=lambda c: extents(c)[0]) if large else None
if matrix is None:
    d.fail("the graph page's matrix field is not on the bus")
    d.finish()
template = d.Template(matrix, EDITS["matrix"])


def at_place(role, units):
    return template.control_at(by_role.get(role, []), role, units)


edits = {name: at_place("text", units) for name, units in EDITS.items()}
spins = {name: at_place("spin button", units) for name, units in SPINS.items()}
for name, control in edits.items():
    expect(f"the {name} field is on the bus at its place", True, control is not None)
    expect(f"the {name} field is read by what stands beside it", EDIT_NAMES[name],
           control.name if control else None)
for name, control in spins.items():
    expect(f"the {name} up-down is a spin button at its place", True, control is not None)
for caption, units in BUTTONS.items():
    button = at_place("push button", units)
    expect(f"the button {caption} at its place", caption, button.name if button else None)
expect("nothing else of the page is an edit (the spare one is hidden)", len(EDITS),
       len(by_role.get("text", [])))
if "label" in by_role:  # the framework puts painted labels on the bus
    for caption, units in LABELS.items():
        label = at_place("label", units)
        expect(f"the label {caption} at its place", caption, label.name if label else None)
else:
    print("note: this build puts no static texts on the bus; the labels were not read")
if d.failure_count():
    d.finish()


def text(name):
    return d.text_of(edits[name])


def message_boxes():
    """How many message boxes (windows titled Mathloom) are on show."""
    return len(d.window_ids("^Mathloom$"))


def value(name):
    v = spins[name].queryValue()
    return (v.currentValue, v.minimumValue, v.maximumValue)


def centre(control):
    x, y, w, h = extents(control)
    return (x + w / 2, y + h / 2)


def click_arrow(name, up=True, times=1):
    """Clicks an arrow of the up-down as a person does: one click at a time,
    slower than a double click."""
    x, y, w, h = extents(spins[name])
    xdotool("mousemove", str(int(x + w / 2)), str(int(y + 3 if up else y + h - 4)),
            "click", "--repeat", str(times), "--delay", "500", "1")


def wait_active(window, what):
    d.wait_for(what, lambda: d.run("xdotool", "getactivewindow").strip() == window)


expect("the node fields start at 0", ["0", "0", "0"], [text(n) for n in ("from", "to", "target")])

click_at(*centre(edits["matrix"]))
for row in ("0 1 4", "1 0 2", "4 2 0"):
    xdotool("type", row)
    xdotool("key", "Return")
expect_soon("the matrix typed a row a line", "0 1 4\n1 0 2\n4 2 0\n", lambda: text("matrix"))

# The count field emptied: the integer prompt at once, and only once.
click_at(*centre(edits["count"]))
xdotool("key", "End", "BackSpace")
expect_soon("an emptied count shows a prompt", 1, message_boxes)
d.expect_steady("and only one", 1, message_boxes)
wait_active(d.window_ids("^Mathloom$")[0], "the prompt to have the keyboard")
xdotool("key", "Return")
expect_soon("Enter closes it", 0, message_boxes)
wait_active(program.window, "the main window to have the keyboard again")
xdotool("type", "3")
expect_soon("the count typed after it", "3", lambda: text("count"))
d.expect_steady("no further prompt", 0, message_boxes)
expect_soon("the up-downs run from 0 to 2", [(0, 0, 2)] * 3, lambda: [value(n) for n in SPINS])

click_arrow("to", up=True, times=3)
d.expect_settled("the to node stops at 2", "2", lambda: text("to"))
expect("its up-down reads 2", 2, value("to")[0])
click_at(*centre(at_place("push button", BUTTONS["最短路径长"])))
expect_soon("the length from 0 to 2", "3", lambda: text("length"))
expect_soon("the route from 0 to 2", "0→1→2", lambda: text("route"))

click_arrow("from", up=True, times=2)
d.expect_settled("the from node at 2", "2", lambda: text("from"))
xdotool("key", "Return")  # in the from field, where the arrows left the focus
expect_soon("from 2 to 2: no length", "-1", lambda: text("length"))
expect_soon("from 2 to 2: the same node", "它们是同一点", lambda: text("route"))

click_at(*centre(at_place("push button", BUTTONS["最小生成树"])))
expect_soon("the spanning tree as a matrix", "0,1,0,\n1,0,2,\n0,2,0", lambda: text("tree"))

click_arrow("target", up=True)
d.expect_settled("the target node up to 1", "1", lambda: text("target"))
click_arrow("target", up=False, times=2)
d.expect_settled("the target node stops at 0", "0", lambda: text("target"))
click_at(*centre(at_place("push button", BUTTONS["关键路径长"])))
expect_soon("a symmetric graph has no start node", "-1", lambda: text("critical"))
d.expect_steady("no message box was left", 0, message_boxes)

d.finish()
