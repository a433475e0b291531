# SPDX-License-Identifier: GPL-3.0-or-later
"""The session a user asks to keep, and Qt's own dialogs in Chinese, as a
person and a screen reader meet them: a start without the choice keeps no
history; the page menu's 退出时保留会话 item, chosen from the keyboard
(Shift+F10 and its mnemonic), keeps it, and the next start shows the
history and the page shown last; the file dialog names its buttons in
Chinese, and nothing is written to the user's configuration folder.
    scripts/x11-check workbench/app/tests/x11/session_check.py
"""
import os
import tempfile

import desktop as d
from desktop import expect, expect_soon

FOLDERS = tempfile.mkdtemp()
ENV = {"XDG_STATE_HOME": os.path.join(FOLDERS, "state"),
       "XDG_CONFIG_HOME": os.path.join(FOLDERS, "config")}
SESSION = os.path.join(FOLDERS, "state", "mathloom", "session")
KEEP_TEXT = "退出时保留会话"


def history_list(program):
    """The calculator's history: the one list of its page."""
    lists = d.shown_controls(program.app, "list")
    return lists[0] if lists else None


def history(program):
    found = history_list(program)
    return [item.name for item in found if item is not None] if found else None


def calculator(program):
    return d.show_page(program, "calculator", "text", "请在此输入表达式")


def evaluate(program, expression):
    line = calculator(program)
    d.fill(line, expression)
    d.keys("Return")
    expect_soon("%s in the history" % expression, True,
                lambda: expression in (history(program) or []))


def quit_program(program):
    d.keys("ctrl+q")
    d.wait_for("the program to end", lambda: program.process.poll() is not None)


def popup_shown(program):
    """Whether a window of the program's other than the main one is on show
    (the page menu: Qt's pop-up menus are not on the bus in this release, so
    the menu is found on the display)."""
    found = d.run("xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid))
    return [w for w in found.split() if w != program.window]


def without_the_choice():
    program = d.start(ENV)
    evaluate(program, "2*3")
    quit_program(program)
    expect("no session file without the choice", False, os.path.exists(SESSION))
    program = d.start(ENV)
    calculator(program)
    d.expect_steady("a new start shows no history", [], lambda: history(program))
    quit_program(program)


def with_the_choice():
    program = d.start(ENV)
    calculator(program)
    d.focus(d.wait_for("the history list", lambda: history_list(program)))
    d.keys("shift+F10")
    d.wait_for("the page menu", lambda: popup_shown(program))
    d.keys("k")
    d.wait_for("the menu to close", lambda: not popup_shown(program))
    evaluate(program, "6*7")
    quit_program(program)
    expect("the session file written at close", True, os.path.exists(SESSION))
    program = d.start(ENV)
    expect_soon("the restart shows the calculator with its history", True,
                lambda: "6*7" in (history(program) or []))
    quit_program(program)


def chinese_file_dialog():
    program = d.start(ENV)
    d.show_page(program, "custom expressions", "push button", "打开(O)")
    d.click(d.named(program.app, "push button", "打开(O)"))

    def dialog_buttons():
        for top in program.app:
            if top is not None and top.getRoleName() == "dialog" and d.showing(top):
                names = [b.name for b in d.shown_controls(top, "push button")]
                return names if names else None
    buttons = d.wait_for("the file dialog", dialog_buttons)
    expect("the file dialog's Cancel in Chinese", True, "取消" in buttons)
    expect("no English button", [], [b for b in buttons if b in ("Cancel", "Open", "&Open")])
    d.keys("Escape")
    d.wait_for("the file dialog to close", lambda: not dialog_buttons())
    quit_program(program)
    written = [os.path.join(root, f) for root, _, files in os.walk(ENV["XDG_CONFIG_HOME"])
               for f in files]
    expect("nothing written to the configuration folder", [], written)


d.part("a start without the choice", without_the_choice)
d.part("a start with the choice", with_the_choice)
d.part("Qt's file dialog in Chinese", chinese_file_dialog)
d.finish()
