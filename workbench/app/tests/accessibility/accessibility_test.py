"""Mathloom as a screen reader finds it on the accessibility bus: the main
window a frame with its title; labels with their text; every edit, list and
combo box named by its caption, which is its label; keypad buttons by their
captions; tool-bar buttons by their tips; list boxes with their rows; the
About box as a dialog; and the calculator page used end to end with the
keyboard. Started by run_on_bus.sh:
    run_on_bus.sh mathloom accessibility_test.py"""

import sys

import pyatspi

from atspi_tree import application, children, find, find_all, labels_for, press, press_key, \
    run_checks, wait_for
from calculator_driver import calculate, open_calculator

app = application(sys.argv[1])
TITLE = "Mathloom 1.63 作者：林澜(EMAIL:lan@ml.example HOMEPAGE:http://ml.example/~lan/)"


def frame():
    return find(app, "frame")


def open_page(tip, control_role, control_name):
    """Presses the tool-bar button with that tip and gives the page once it shows."""
    press(find(find(frame(), "tool bar"), "push button", tip))
    return wait_for(f"the page of {tip!r}",
                    lambda: next((page for page in find_all(frame(), "panel")
                                  if find_all(page, control_role, control_name)), None))


def the_main_window_is_a_frame_with_its_title():
    """the main window is a frame with its title"""
    windows = children(app)
    assert [w.getRoleName() for w in windows] == ["frame"], [w.getRoleName() for w in windows]
    assert windows[0].name == TITLE, windows[0].name


def the_cover_labels_read_their_text():
    """the cover page's labels read their text, in template order"""
    names = [label.name for label in find_all(frame(), "label")]
    assert names[:4] == ["1.63版 最后更新于2002年6月27日", "作者：林澜", "EMAIL:lan@ml.example",
                         "HOMEPAGE:http://ml.example/~lan/"], names


def the_tool_bar_buttons_are_named_by_their_tips():
    """the tool-bar buttons are named by their tips"""
    buttons = children(find(frame(), "tool bar"))
    names = [b.name for b in buttons]
    assert [b.getRoleName() for b in buttons] == ["push button"] * len(buttons), names
    assert names[:3] == ["其实就是封面：）", "可直接输入表达式进行计算的计算器，提供了丰富的函数",
                         "与矩阵有关的一系列计算"], names
    assert names[-1] == "下一页" and all(names), names


def controls_are_named_by_their_caption_labels():
    """edits and combo boxes are named by the caption before them, or their group box"""
    matrix = open_page("与矩阵有关的一系列计算", "label", "名称：")
    cases = [("text", "名称：", "label"), ("text", "尺寸：", "label"),
             ("combo box", "双目运算：", "label"), ("combo box", "单目运算：", "label"),
             ("text", "矩阵的秩", "label"), ("text", "请在下面的编辑框中输入矩阵", "label")]
    calculus = open_page("求定积分与微分", "panel", "定积分")
    cases += [("text", "定积分", "panel"), ("text", "微分", "panel"), ("text", "精度级", "label")]
    for page, (role, name, label_role) in [(matrix, c) for c in cases[:6]] + \
                                          [(calculus, c) for c in cases[6:]]:
        control = find(page, role, name, showing_only=False)
        labels = labels_for(control)
        assert [(l.getRoleName(), l.name) for l in labels] == [(label_role, name)], \
            f"{role} {name!r} is labelled by {[(l.getRoleName(), l.name) for l in labels]}"


def every_label_names_what_it_labels():
    """on every page, whatever a label is the label for carries the label's text"""
    for panel in find_all(frame(), "panel", showing_only=False):
        for label in children(panel):
            for relation in label.getRelationSet():
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                        assert target.name == label.name, (label.name, target.name)
                        assert target.getRoleName() in ("text", "combo box", "list", "tree"), \
                            target.getRoleName()


def the_keypad_buttons_read_their_captions():
    """the keypad buttons read their captions, in template order"""
    page = open_calculator(app)
    names = [b.name for b in find_all(page, "push button")]
    assert names[:13] == ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "*"], names
    for key in ("sqrt", "sin", "arccot", "C", "="):
        assert key in names, (key, names)
    radios = [r.name for r in find_all(page, "radio button")]
    assert radios == ["角度制", "弧度制", "百分度"], radios


def the_calculator_answers_through_the_bus():
    """the calculator page types, evaluates on Enter and shows results through the bus"""
    page = open_calculator(app)
    for expression, result in [("1+2*3", "7"), ("sqrt(16)", "4"), ("(1+2)/4", "0.75")]:
        got = calculate(page, expression)
        assert got == result, (expression, got)
    history = find(page, "list")
    rows = [row.name for row in children(history)]
    assert rows[-3:] == ["1+2*3", "sqrt(16)", "(1+2)/4"], rows


def f1_opens_the_about_box_as_a_dialog():
    """F1 opens the About box, a dialog with its title and labels; Escape closes it"""
    press_key("F1")
    about = wait_for("the About box", lambda: next(
        (w for w in children(app) if w.getRoleName() == "dialog"), None))
    assert about.name == "关于 Mathloom", about.name
    labels = [label.name for label in find_all(about, "label")]
    assert labels[:2] == ["Mathloom 1.63 版", "版权所有 (C) 2002 林澜"], labels
    assert [b.name for b in find_all(about, "push button")] == ["确定"]
    press_key("Escape")
    wait_for("the About box to close",
             lambda: all(w.getRoleName() != "dialog" for w in children(app)))


def the_constants_list_shows_its_rows():
    """the constants list box shows its 33 rows"""
    press(find(find(frame(), "tool bar"), "push button", "下一页"))
    page = open_page(
        wait_for("the constants button", lambda: next(
            (b.name for b in children(find(frame(), "tool bar")) if "常数" in b.name), None)),
        "list item", None)
    rows = [row.name for row in children(find(page, "list"))]
    assert len(rows) == 33 and rows[0].startswith("π"), rows[:3]


run_checks([the_main_window_is_a_frame_with_its_title, the_cover_labels_read_their_text,
            the_tool_bar_buttons_are_named_by_their_tips, controls_are_named_by_their_caption_labels,
            every_label_names_what_it_labels, the_keypad_buttons_read_their_captions,
            the_calculator_answers_through_the_bus, f1_opens_the_about_box_as_a_dialog,
            the_constants_list_shows_its_rows])
