# SPDX-License-Identifier: GPL-3.0-or-later
"""Mathloom under a real X11 display, as a person and a screen reader use it.

The program's controls are read through the desktop's accessibility bus
(AT-SPI); the mouse and the keys come from xdotool, the clipboard from xclip.
Run inside scripts/x11-check, which starts the display, the window manager,
the bus and the program.
"""
import subprocess
import time

import gi.repository.GLib
import pyatspi

# Client x of the buttons of the first tool bar page, and their row.
TOOLBAR_PAGE_ONE = ['cover', 'calculator', 'matrix', 'determinant', 'calculus', 'series',
                    'linear system', 'statistics', 'custom expressions', 'next']
TOOLBAR_X = [29, 82, 137, 192, 245, 299, 354, 409, 464, 521]
TOOLBAR_Y = 26


class CheckFailed(Exception):
    pass


def wait_for(what, probe, seconds=10.0):
    """Polls probe until it answers something true; fails after seconds."""
    end = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > end:
            raise CheckFailed('gave up waiting for ' + what)
        time.sleep(0.1)


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def program():
    """The application node of Mathloom on the bus."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == 'mathloom':
                return app
    return wait_for('Mathloom on the accessibility bus', find)


def main_window_id():
    return wait_for('the main window', lambda: run(
        'xdotool', 'search', '--onlyvisible', '--name', 'Mathloom').split())[0]


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def descendants(node):
    """The node and everything showing below it; hidden pages are not walked."""
    yield node
    for child in node:
        if child is not None and showing(child):
            yield from descendants(child)


def patiently(question):
    """Asks the bus; a program slow to answer (the bus gives up after 25 s) is
    asked once more, and said so, before the check fails."""
    try:
        return question()
    except gi.repository.GLib.GError as error:
        if 'Did not receive a reply' not in str(error):
            raise
        print('WARNING: the program did not answer the bus in time; asking again', flush=True)
        return question()


def extents(node):
    e = patiently(lambda: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    return e.x, e.y, e.width, e.height


def shown_controls(root, role=None):
    """The showing nodes under root (of the role given), in tree order."""
    return [n for n in descendants(root) if role is None or n.getRoleName() == role]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def settle():
    time.sleep(0.1)


def click(node):
    x, y, w, h = extents(node)
    run('xdotool', 'mousemove', str(x + w // 2), str(y + h // 2), 'click', '1')
    settle()


def keys(*names):
    run('xdotool', 'key', '--delay', '20', *names)
    settle()


def type_text(text):
    run('xdotool', 'type', '--delay', '5', text)
    settle()


def fill(node, text):
    """Types over what the field holds."""
    click(node)
    keys('ctrl+a')
    if text:
        type_text(text)
    else:
        keys('Delete')


def paste(node, text):
    """Puts the text on the clipboard and pastes it over what the field holds."""
    subprocess.run(['xclip', '-selection', 'clipboard', '-i'], input=text.encode(), check=True)
    click(node)
    keys('ctrl+a', 'ctrl+v')


def show_page(name):
    window = main_window_id()
    x = TOOLBAR_X[TOOLBAR_PAGE_ONE.index(name)]
    run('xdotool', 'mousemove', '--window', window, str(x), str(TOOLBAR_Y), 'click', '1')
    settle()


def message_boxes(app):
    """The texts of the message boxes that are up now."""
    boxes = []
    for top in app:
        if top is not None and top.getRoleName() == 'alert' and showing(top):
            labels = [n.name for n in shown_controls(top, 'label') if n.name]
            boxes.append((top.name, labels))
    return boxes


def answer_message_box(app, expected_text, caption='Mathloom', button='确定'):
    """Waits for the box, checks its caption and text, and presses its button."""
    box = wait_for('the message box "%s"' % expected_text,
                   lambda: [top for top in app if top is not None
                            and top.getRoleName() == 'alert' and showing(top)])[0]
    texts = [n.name for n in shown_controls(box, 'label')]
    if box.name != caption or expected_text not in texts:
        raise CheckFailed('message box %r %r, expected %r %r' % (box.name, texts, caption,
                                                                 expected_text))
    click([b for b in shown_controls(box, 'push button') if b.name == button][0])
    wait_for('the message box to close', lambda: not message_boxes(app))


def choose(combo, item):
    """Opens the drop-down list and clicks the item."""
    click(combo)
    top = extents(combo)[1]

    def dropped_item():
        for node in shown_controls(combo, 'list item'):
            x, y, w, h = extents(node)
            if node.name == item and y > top and w > 0 and x > 0:
                return node
    click(wait_for('the item %r in the dropped list' % item, dropped_item))
