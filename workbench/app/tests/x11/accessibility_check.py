# SPDX-License-Identifier: GPL-3.0-or-later
"""Mathloom as a screen reader finds it on the accessibility bus under X11:
the main window a frame with its title; labels with their text; every edit,
list and combo box named by its caption, which is its label; keypad buttons
by their captions; tool-bar buttons by their tips; list boxes with their
rows; the About box as a dialog; and the calculator page used end to end.
    scripts/x11-check workbench/app/tests/x11/accessibility_check.py
"""
import desktop as d
import pyatspi
from calculator_driver import calculate, named, open_calculator, press, tool_bar_button

TITLE = 'Mathloom 1.63 作者：林澜(EMAIL:lan@ml.example HOMEPAGE:http://ml.example/~lan/)'


def everything(node):
    """The node and all below it, hidden pages included, in tree order."""
    yield node
    for child in node:
        if child is not None:
            yield from everything(child)


def labels_of(node):
    """The siblings whose label-for relation points at the node."""
    return [s for s in node.parent if s is not None and node in d.labelled_by(s)]


def open_page(app, tip, role, name):
    press(tool_bar_button(app, tip))
    return d.wait_for('the page of %r' % tip, lambda: next(
        (p for p in d.shown_controls(app, 'panel')
         if any(n.name == name for n in d.shown_controls(p, role))), None))


def main_window(app):
    """the main window is a frame with its title, which cannot be resized"""
    windows = [(w.getRoleName(), w.name) for w in app]
    assert windows == [('frame', TITLE)], windows
    frame = next(w for w in app if w is not None)
    assert not frame.getState().contains(pyatspi.STATE_RESIZABLE)


def cover_labels(app):
    """the cover page's labels read their text, its two links are links that can be pressed
    and are no tab stops, in template order"""
    names = [n.name for n in d.shown_controls(app, 'label')]
    assert names[:2] == ['1.63版 最后更新于2002年6月27日', '作者：林澜'], names
    links = [(n.name, actions_of(n), n.getState().contains(pyatspi.STATE_FOCUSABLE))
             for n in d.shown_controls(app, 'link')]
    assert links == [('EMAIL:lan@ml.example', ['Press'], False),
                     ('HOMEPAGE:http://ml.example/~lan/', ['Press'], False)], links


def actions_of(node):
    actions = node.queryAction()
    return [actions.getName(i) for i in range(actions.nActions)]


def results(app):
    """a result with no label is named by the button that fills it"""
    pages = [('与矩阵有关的一系列计算', [('combo box', '矩阵列表')]),
             ('解行列式，可解2至100阶行列式', [('text', '求值')]),
             ('解2到100元线性方程组', [('list', '解出')]),
             ('常用的统计计算', [('text', '统计')]),
             ('自定义表达式计算', [('text', '计算')])]
    for tip, cases in pages:
        page = open_page(app, tip, cases[0][0], cases[0][1])
        for role, name in cases:
            named(page, role, name)


def tool_bar_tips(app):
    """the tool-bar buttons are push buttons named by their tips"""
    buttons = [(b.getRoleName(), b.name) for b in named(app, 'tool bar', '')]
    assert buttons[:3] == [('push button', '其实就是封面：）'),
                           ('push button', '可直接输入表达式进行计算的计算器，提供了丰富的函数'),
                           ('push button', '与矩阵有关的一系列计算')], buttons
    assert buttons[-1] == ('push button', '下一页') and all(name for _, name in buttons), buttons


def captions(app):
    """edits and combo boxes are labelled by the caption before them, or their group box"""
    pages = [(('与矩阵有关的一系列计算', 'label', '名称：'),
              [('text', '名称：', 'label'), ('text', '尺寸：', 'label'),
               ('combo box', '双目运算：', 'label'), ('combo box', '单目运算：', 'label'),
               ('text', '矩阵的秩', 'label'), ('text', '请在下面的编辑框中输入矩阵', 'label')]),
             (('求定积分与微分', 'panel', '定积分'),
              [('text', '定积分', 'panel'), ('text', '微分', 'panel')])]
    for (tip, role, name), cases in pages:
        page = open_page(app, tip, role, name)
        for role, name, label_role in cases:
            # Fields of a pair (the matrix's rows and columns) share a caption.
            for control in d.all_named(page, role, name):
                labels = [(l.getRoleName(), l.name) for l in labels_of(control)]
                assert labels == [(label_role, name)], (role, name, labels)


def labels_name_what_they_label(app):
    """on every page, what a label is the label for is an input named by the label's text"""
    for label in everything(named(app, 'frame', TITLE)):
        for target in d.labelled_by(label):
            assert target.name == label.name, (label.name, target.name)
            assert target.getRoleName() in ('text', 'combo box', 'list', 'tree'), \
                (label.name, target.getRoleName())


def keypad(app):
    """the keypad buttons read their captions, in template order"""
    page = open_calculator(app)
    names = [b.name for b in d.shown_controls(page, 'push button')]
    assert names[:13] == ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', '-', '*'], names
    assert all(key in names for key in ('sqrt', 'sin', 'arccot', 'C', '=')), names
    radios = [r.name for r in d.shown_controls(page, 'radio button')]
    assert radios == ['角度制', '弧度制', '百分度'], radios


def calculator(app):
    """the calculator types, evaluates on Enter, and keeps its history rows on the bus"""
    page = open_calculator(app)
    for expression, result in [('1+2*3', '7'), ('sqrt(16)', '4'), ('(1+2)/4', '0.75')]:
        got = calculate(page, expression)
        assert got == result, (expression, got)
    rows = [row.name for row in named(page, 'list', '计算过的表达式将被保存在这里')]
    assert rows[-3:] == ['1+2*3', 'sqrt(16)', '(1+2)/4'], rows


def calculator_tips(app):
    """the calculator's lines are named and described by their tips, its keys described"""
    page = open_calculator(app)
    lines = [(n.getRoleName(), n.name, n.description) for n in d.shown_controls(page)
             if n.getRoleName() in ('text', 'list')]
    assert lines == [('text', '请在此输入表达式', '请在此输入表达式'),
                     ('text', '计算结果', '计算结果'),
                     ('list', '计算过的表达式将被保存在这里', '计算过的表达式将被保存在这里')], lines
    clear = named(page, 'push button', 'C')
    assert clear.description == '清零', clear.description


def about_box(app):
    """F1 opens the About box, a dialog with its title and labels; Escape closes it"""
    d.keys('F1')
    about = d.wait_for('the About box', lambda: next(
        (w for w in app if w is not None and w.getRoleName() == 'dialog'), None))
    assert about.name == '关于 Mathloom', about.name
    labels = [n.name for n in d.shown_controls(about, 'label')]
    assert labels[:2] == ['Mathloom 1.63 版', '版权所有 (C) 2002 林澜'], labels
    assert [b.name for b in d.shown_controls(about, 'push button')] == ['确定']
    d.keys('Escape')
    d.wait_for('the About box to close',
               lambda: all(w.getRoleName() != 'dialog' for w in app if w is not None))


def constants_rows(app):
    """the constants list box, alone on its page, is read by its tool-bar button's tip and
    shows its 33 rows"""
    press(tool_bar_button(app, '下一页'))
    tip = d.wait_for('the constants button', lambda: next(
        (b.name for b in named(app, 'tool bar', '') if '常数' in b.name), None))
    page = open_page(app, tip, 'list', tip)
    rows = [row.name for row in named(page, 'list', tip)]
    assert len(rows) == 33 and rows[0].startswith('π'), rows[:3]


def main():
    app = d.start().app
    for check in (main_window, cover_labels, tool_bar_tips, captions, labels_name_what_they_label,
                  results, keypad, calculator, calculator_tips, about_box, constants_rows):
        before = d.failure_count()
        d.part(check.__doc__, check, app)
        if d.failure_count() == before:
            print('ok:', check.__doc__)
    d.finish()


if __name__ == '__main__':
    main()
