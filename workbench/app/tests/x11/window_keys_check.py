# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a person meets it by keyboard, read through the
accessibility bus: a negative sum shows its sign, Ctrl+PgDn walks all
thirteen pages with the tool bar's checked button following it, Ctrl+PgUp
goes back, and Ctrl+Q closes the program.
    scripts/x11-check workbench/app/tests/x11/window_keys_check.py
"""
import pyatspi

import desktop as d
from desktop import expect, expect_soon

# The Motif window manager hints' bits for functions and decorations.
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x1, 0x8, 0x10
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x1, 0x20, 0x40

# The tips of the page buttons in the tool bar's order.
PAGE_TIPS = ["其实就是封面：）", "可直接输入表达式进行计算的计算器，提供了丰富的函数",
             "与矩阵有关的一系列计算", "解行列式，可解2至100阶行列式", "求定积分与微分",
             "数列求和与求积，可指定步长", "解2到100元线性方程组", "常用的统计计算",
             "自定义表达式计算", "与图论有关的计算", "常用的常数", "多项式相乘",
             "与命题逻辑有关的计算"]


def checked_buttons(program):
    """The names of the tool bar's checked buttons (Qt's bridge of this
    release gives a checkable button the push button's role, with the
    checked state while it is pressed)."""
    return [b.name for b in d.tool_bar(program) if b.getState().contains(pyatspi.STATE_CHECKED)]


def first_character_shown(field):
    """Whether the field's first character lies inside the field, as the bus
    places both."""
    x, y, w, h = d.extents(field)
    cx, cy, cw, ch = field.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    return cw > 0 and x <= cx and cx + cw <= x + w


def keyboard_pages(program):
    expect_soon("the cover's button checked at start", [PAGE_TIPS[0]],
                lambda: checked_buttons(program))
    for step in range(1, 14):
        d.keys("ctrl+Next")
        tip = PAGE_TIPS[step % 13]
        expect_soon("Ctrl+PgDn %d: the checked button" % step, [tip],
                    lambda: checked_buttons(program))
    d.keys("ctrl+Prior")
    expect_soon("Ctrl+PgUp back round to the logic page", [PAGE_TIPS[12]],
                lambda: checked_buttons(program))
    d.keys("ctrl+Tab")
    expect_soon("Ctrl+Tab on to the cover", [PAGE_TIPS[0]], lambda: checked_buttons(program))


def negative_sum(program):
    d.show_page(program, "series", "panel", "求和")
    page = d.wait_for("the series page", lambda: [
        n for n in d.shown_controls(program.app, "panel") if d.extents(n)[2:] == (590, 378)
        and any(g.name == "求和" for g in d.shown_controls(n, "panel"))])[0]
    px, py = d.extents(page)[:2]
    fields = d.shown_controls(page, "text")

    def field(x, y):
        ux, uy = (x * 6 + 2) // 4, (y * 12 + 4) // 8
        for f in fields:
            fx, fy = d.extents(f)[:2]
            if abs(fx - px - ux) <= 2 and abs(fy - py - uy) <= 2:
                return f
        raise d.CheckFailed("no field at %d, %d" % (x, y))
    d.fill(field(45, 83), "1")
    d.fill(field(45, 27), "1000")
    d.fill(field(85, 49), "-1/x^2")
    d.keys("Return")
    result = field(267, 49)
    expect_soon("the sum of -1/x^2", "-1.64393456668156", lambda: d.text_of(result))
    expect("its minus sign in view", True, first_character_shown(result))


def message_box(program):
    """A message box is wide enough for its caption and the title bar's
    buttons, which the window manager would otherwise cut to "M...", and
    asks for no minimise or maximise button."""
    prompt = "请在下面的编辑框中输入要进行统计的数据"
    d.show_page(program, "statistics", "text", prompt)
    d.fill(d.named(program.app, "text", prompt), ",")
    d.click(d.named(program.app, "push button", "统计(S)"))
    d.wait_for("the message box", lambda: d.message_boxes(program.app))
    box = d.wait_for("the box's window", lambda: [
        w for w in d.window_ids("^Mathloom$") if w != program.window])[0]
    width = d.window_geometry(box)[2]
    expect("the box holds its caption and the title bar's buttons", True, width >= 190)
    # A box has a fixed size: it asks the window manager (through its Motif
    # hints) for neither minimise nor maximise, and the window manager offers
    # neither resizing nor maximising. Openbox 3.6 reads only the move and
    # resize functions of the Motif hints and offers minimise to every
    # normal, dialog and utility window, transient, modal and fixed or not
    # (only tool bars, menus, splash screens, docks and desktops go without),
    # so minimise stays on offer.
    motif = d.run('xprop', '-id', box, '_MOTIF_WM_HINTS')
    expect("the box's Motif hints", True, '=' in motif)
    flags, functions, decorations = (int(v, 16) for v in motif.split('=')[1].split(',')[:3])
    expect("the box asks for no minimise or maximise function", 0,
           functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE) if flags & 1 else -1)
    expect("the box asks for no minimise or maximise button", 0,
           decorations & (MWM_DECOR_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE)
           if flags & 2 else -1)
    allowed = d.wait_for("the box's allowed actions", lambda: [
        line for line in [d.run('xprop', '-id', box, '_NET_WM_ALLOWED_ACTIONS')]
        if '_NET_WM_ACTION_CLOSE' in line])[0]
    expect("the box cannot be maximised", False, '_NET_WM_ACTION_MAXIMIZE' in allowed)
    expect("nor resized", False, '_NET_WM_ACTION_RESIZE' in allowed)
    d.answer_message_box(program.app, "请输入要统计的数据。")


def quit_by_keyboard(program):
    d.keys("ctrl+q")
    d.wait_for("the program to end", lambda: program.process.poll() is not None)
    expect("its exit status", 0, program.process.returncode)


program = d.start()
d.part("the pages by keyboard", keyboard_pages, program)
d.part("a negative sum", negative_sum, program)
d.part("a message box", message_box, program)
d.part("Ctrl+Q", quit_by_keyboard, program)
d.finish()
