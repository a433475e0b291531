"""A message box as a screen reader finds it on the accessibility bus: an
alert with its title and text and its buttons, answered with its OK button.
Started by run_on_bus.sh with the message box probe:
    run_on_bus.sh mfc_message_box_probe message_box_test.py"""

import sys

import pyatspi
from gi.repository import GLib

from atspi_tree import application, find, find_all, press, run_checks, wait_for

app = application(sys.argv[1])


def alert():
    return find(app, "alert")


def the_message_box_is_an_alert_with_its_text():
    """the message box is an alert with its title and its text"""
    box = alert()
    assert box.name == "消息框", box.name
    texts = [a.name for a in pyatspi.findAllDescendants(box, lambda a: True)] + \
        [box.description]
    assert any("请输入被积函数" in text for text in texts), texts


def its_buttons_read_their_captions_and_answer():
    """its buttons read their captions, and OK closes it"""
    buttons = [b.name for b in find_all(alert(), "push button")]
    assert buttons == ["确定", "取消"], buttons
    press(find(alert(), "push button", "确定"))
    wait_for("the box to close", closed)


def closed():
    """True once no alert shows; the probe ends with its box, leaving the bus."""
    try:
        return not find_all(app, "alert")
    except GLib.GError:
        return True


run_checks([the_message_box_is_an_alert_with_its_text,
            its_buttons_read_their_captions_and_answer])
