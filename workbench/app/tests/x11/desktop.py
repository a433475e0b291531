# SPDX-License-Identifier: GPL-3.0-or-later
"""Mathloom under a real X11 display, as a person and a screen reader use it.

What every check in this folder shares: the program started and found on the
desktop's accessibility bus (AT-SPI), its controls found there by role and
caption, the mouse and the keys from xdotool, the clipboard through xclip, a
tally of expectations with a screenshot of the display at each failure, and
waiting for a condition with a generous deadline (a loaded machine may take
seconds for what takes milliseconds at rest). Run inside scripts/x11-check,
which starts the display, the window manager and the buses.
"""
import atexit
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# How long a condition is waited for before the check fails.
DEADLINE = 60.0
# How long a state that must not change is watched.
STEADY = 0.5

# Client x of the buttons of the tool bar's two pages, and their row.
TOOLBAR_PAGE_ONE = ['cover', 'calculator', 'matrix', 'determinant', 'calculus', 'series',
                    'linear system', 'statistics', 'custom expressions', 'next']
TOOLBAR_PAGE_TWO = ['previous', 'graph', 'constants', 'polynomial', 'logic']
TOOLBAR_X = [29, 82, 137, 192, 245, 299, 354, 409, 464, 521]
TOOLBAR_Y = 26
NEXT_TIP = '下一页'


class CheckFailed(Exception):
    pass


# --- waiting ---------------------------------------------------------------

def wait_for(what, probe, seconds=DEADLINE):
    """Polls probe until it answers something true, and gives that answer. A
    bus error while polling (a window closing as it is read) counts as not
    yet; the check fails after seconds."""
    end = time.monotonic() + seconds
    error = None
    while True:
        try:
            answer = probe()
        except GLib.GError as e:
            answer, error = None, e
        if answer:
            return answer
        if time.monotonic() > end:
            raise CheckFailed('gave up waiting for %s%s' % (what, ' (%s)' % error if error else ''))
        time.sleep(0.05)


def patiently(question):
    """Asks the bus; a program slow to answer (the bus gives up after 25 s) is
    asked once more, and said so, before the check fails."""
    try:
        return question()
    except GLib.GError as error:
        if 'Did not receive a reply' not in str(error):
            raise
        print('WARNING: the program did not answer the bus in time; asking again', flush=True)
        return question()


# --- the tally -------------------------------------------------------------

_failures = []


def _screenshot():
    """The whole display as a picture, for the failure just recorded."""
    folder = os.environ.get('MATHLOOM_X11_SCREENSHOTS', '.')
    name = '%s-failure-%d.png' % (os.path.splitext(os.path.basename(sys.argv[0]))[0],
                                  len(_failures))
    path = os.path.join(folder, name)
    if subprocess.run(['import', '-window', 'root', path], capture_output=True).returncode == 0:
        print('    screenshot:', path, flush=True)


def fail(what):
    _failures.append(what)
    print('FAILED: %s' % what, flush=True)
    if len(_failures) <= 5:
        _screenshot()


def expect(what, wanted, got):
    """Records whether what was read is what is wanted."""
    if wanted == got:
        print('ok: %s' % what, flush=True)
        return True
    fail('%s: wanted %r, got %r' % (what, wanted, got))
    return False


def expect_soon(what, wanted, read, seconds=DEADLINE):
    """Reads until the program shows what is wanted, then records it; after
    seconds records what it shows then."""
    wait_quietly(lambda: read() == wanted, seconds)
    return expect(what, wanted, read())


def expect_steady(what, wanted, read, seconds=STEADY):
    """What is wanted stays so for a while: what must not happen (a message
    box, a change) is watched for, since its absence cannot be waited for."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        got = read()
        if got != wanted:
            return expect(what, wanted, got)
        time.sleep(0.05)
    return expect(what, wanted, read())


def expect_settled(what, wanted, read, seconds=DEADLINE):
    """What is wanted shows soon and then stays so: the end of a run of
    input, each of which could show it on its way."""
    if wait_quietly(lambda: read() == wanted, seconds):
        return expect_steady(what, wanted, read)
    return expect(what, wanted, read())


def wait_quietly(probe, seconds=DEADLINE):
    """Whether the probe answers true within seconds."""
    try:
        wait_for('', probe, seconds)
        return True
    except CheckFailed:
        return False


def part(name, run, *args):
    """Runs one part of a check; a part that cannot go on fails as a whole."""
    try:
        run(*args)
    except (CheckFailed, AssertionError) as failure:
        fail('%s: %s' % (name, failure))


def failure_count():
    return len(_failures)


def finish():
    """Ends the check with the tally of its failed expectations."""
    print('%d failed' % len(_failures), flush=True)
    sys.exit(1 if _failures else 0)


# --- the program -----------------------------------------------------------

def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Program:
    """The running Mathloom: its process, its main window's X id and its
    application node on the bus."""

    def __init__(self, process, window, app):
        self.process, self.window, self.app = process, window, app

    def frame(self):
        return next(w for w in self.app if w is not None and w.getRoleName() == 'frame')


def window_geometry(window):
    """The window's client area on the screen, as X knows it."""
    values = dict(line.split('=') for line in run('xdotool', 'getwindowgeometry', '--shell',
                                                  window).split())
    return tuple(int(values[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT'))


def frame_margins(window):
    """The window manager's frame round the window (left, right, top, bottom),
    once it has framed it."""
    line = run('xprop', '-id', window, '_NET_FRAME_EXTENTS')
    if '=' not in line:
        return None
    return tuple(int(v) for v in line.split('=')[1].split(','))


def start(env=None):
    """Starts the program (MATHLOOM) with its accessibility on and waits till
    a user can use it: its main window shown and active, the program on the
    bus, and the bus placing its window where X has put it (the window
    manager moves a window once it has framed it)."""
    process = subprocess.Popen([os.environ['MATHLOOM']], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL,
                               env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                                        QT_QPA_PLATFORM='xcb', **(env or {})))
    atexit.register(_stop, process)

    def shown_window():
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(process.pid),
                                '--name', '^Mathloom'], capture_output=True, text=True)
        return found.stdout.split()[:1]
    window = wait_for('the main window', shown_window)[0]
    wait_for('the main window to be active',
             lambda: subprocess.run(['xdotool', 'getactivewindow'], capture_output=True,
                                    text=True).stdout.strip() == window)

    def on_bus():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == 'mathloom' and app.get_process_id() == process.pid:
                return app
    app = wait_for('Mathloom on the accessibility bus', on_bus)
    program = Program(process, window, app)

    def placed():
        """The bus gives the window with its frame: the client area less the
        border and title the window manager put round it."""
        x, y, w, h = extents(program.frame())
        margins = frame_margins(window)
        client = window_geometry(window)
        return (showing(program.frame()) and margins is not None
                and (x, y, w, h) == (client[0] - margins[0], client[1] - margins[2]) + client[2:])
    wait_for('the bus to place the main window where X shows it', placed)
    return program


def window_ids(title):
    """The X ids of the windows on show whose title matches (a regular expression)."""
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', title],
                          capture_output=True, text=True).stdout.split()


# --- the bus ---------------------------------------------------------------

def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.GError:
        return False


def descendants(node, into_lists=True):
    """The node and everything showing below it; hidden pages are not walked,
    nor the lines of lists when not asked for (a truth table has millions)."""
    yield node
    if not into_lists and node.getRoleName() == 'list':
        return
    for child in node:
        if child is not None and showing(child):
            yield from descendants(child, into_lists)


def shown_controls(root, role=None, into_lists=True):
    """The showing nodes under root (of the role given), in tree order."""
    return [n for n in descendants(root, into_lists) if role is None or n.getRoleName() == role]


def named(root, role, name):
    """The one showing control of the role with that name (its caption)."""
    found = [n for n in shown_controls(root, role) if n.name == name]
    if len(found) != 1:
        raise CheckFailed('%d %s named %r on show' % (len(found), role, name))
    return found[0]


def all_named(root, role, name):
    """The showing controls of the role with that name, in tree order (two
    fields of a pair share their caption)."""
    return [n for n in shown_controls(root, role) if n.name == name]


def labelled_by(label):
    """What the label is the label for (its label-for relation)."""
    return [relation.getTarget(i) for relation in label.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
            for i in range(relation.getNTargets())]


def wait_named(root, role, name, seconds=DEADLINE):
    """The showing control of the role with that name, once it shows."""
    return wait_for('the %s %r' % (role, name), lambda: next(
        (n for n in shown_controls(root, role) if n.name == name), None), seconds)


def extents(node):
    e = patiently(lambda: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    return e.x, e.y, e.width, e.height


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def pixels(units):
    """Dialog units (x, y, width, height) in pixels: 宋体 9 makes a unit 6/4
    pixels wide and 12/8 pixels high."""
    x, y, w, h = units
    return (x * 6 / 4, y * 12 / 8, w * 6 / 4, h * 12 / 8)


def near(a, b, tolerance=1):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class Template:
    """A page's template laid over the screen, from one control found on the
    bus and its place in the template (dialog units)."""

    def __init__(self, anchor, units):
        ax, ay, _, _ = extents(anchor)
        ux, uy, _, _ = pixels(units)
        self.origin = (ax - ux, ay - uy)

    def place(self, units):
        """Where the template puts a control, in desktop pixels."""
        x, y, w, h = pixels(units)
        return (self.origin[0] + x, self.origin[1] + y, w, h)

    def control_at(self, controls, role, units):
        """The control of that role whose place is the template's, within a pixel."""
        wanted = self.place(units)
        return next((c for c in controls if c.getRoleName() == role and near(extents(c), wanted)),
                    None)


def message_boxes(app):
    """The captions and texts of the message boxes that are up now."""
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
    if box.name.strip() != caption or expected_text not in texts:
        raise CheckFailed('message box %r %r, expected %r %r' % (box.name, texts, caption,
                                                                 expected_text))
    click(wait_named(box, 'push button', button))
    wait_for('the message box to close', lambda: not message_boxes(app))


def press(node):
    """Runs the node's press action through the bus. The program answers
    before the action runs, so the caller watches for its effect."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == 'press':
            actions.doAction(i)
            return
    raise CheckFailed('%s %r cannot be pressed' % (node.getRoleName(), node.name))


# --- the mouse, the keys and the clipboard ---------------------------------

def xdotool(*args):
    run('xdotool', *args)


def click_at(x, y):
    xdotool('mousemove', str(int(x)), str(int(y)), 'click', '1')


def click(node):
    click_at(*centre(node))


def click_in_window(window, x, y):
    """A click at client point (x, y) of the window."""
    xdotool('mousemove', '--window', window, str(x), str(y), 'click', '1')


def keys(*names):
    xdotool('key', '--delay', '20', *names)


def type_text(text, delay=5):
    xdotool('type', '--delay', str(delay), '--', text)


def focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except GLib.GError:
        return False


def focus(node, dx=None, dy=None):
    """Clicks into the field (at its centre, or dx, dy from its corner) and
    waits till it has the keyboard, so that what is typed next lands there."""
    x, y, w, h = extents(node)
    click_at(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy))
    wait_for('the keyboard in the %s %r' % (node.getRoleName(), node.name), lambda: focused(node))


def fill(node, text):
    """Types over what the field holds, and waits till it holds the text."""
    focus(node)
    keys('ctrl+a')
    if text:
        type_text(text)
    else:
        keys('Delete')
    wait_for('%r in the field' % text[:40], lambda: text_of(node) == text)


def paste(node, text):
    """Puts the text on the clipboard and pastes it over what the field holds."""
    # xclip stays to serve the clipboard till the display ends.
    subprocess.run(['xclip', '-selection', 'clipboard', '-i'], input=text.encode(), check=True,
                   stderr=subprocess.DEVNULL)
    focus(node)
    keys('ctrl+a', 'ctrl+v')
    wait_for('the pasted text in the field',
             lambda: node.queryText().characterCount == len(text))


def clipboard():
    """The text on the X clipboard as another program reads it, or None when no
    program owns it."""
    read = subprocess.run(['xclip', '-o', '-selection', 'clipboard'], capture_output=True,
                          timeout=DEADLINE)
    return read.stdout.decode() if read.returncode == 0 else None


def show_page(program, name, role, caption):
    """Shows a page with its tool bar button (through the tool bar's second
    page for the pages there), and gives the page's control of the role and
    caption once it shows."""
    on_page_one = any(b.name == NEXT_TIP for b in tool_bar(program))
    if (name in TOOLBAR_PAGE_TWO) == on_page_one:
        click_in_window(program.window, TOOLBAR_X[-1 if on_page_one else 0], TOOLBAR_Y)
        wait_for('the other page of the tool bar', lambda: on_page_one != any(
            b.name == NEXT_TIP for b in tool_bar(program)))
    buttons = TOOLBAR_PAGE_TWO if name in TOOLBAR_PAGE_TWO else TOOLBAR_PAGE_ONE
    x = TOOLBAR_X[buttons.index(name)]
    click_in_window(program.window, x, TOOLBAR_Y)
    return wait_named(program.app, role, caption)


def tool_bar(program):
    """The buttons on show on the tool bar, named by their tips. The tool bar
    is sought near the top of the main window only, never inside the pages
    (whose lists may hold millions of lines)."""
    level = [program.frame()]
    for _ in range(3):
        bars = [n for n in level if n.getRoleName() == 'tool bar']
        if bars:
            return [b for b in bars[0] if b is not None and showing(b)
                    and b.getRoleName() in ('push button', 'toggle button')]
        level = [c for n in level for c in n if c is not None and showing(c)
                 and c.getRoleName() != 'panel']
    return []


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
    wait_for('the dropped list to close', lambda: not dropped_item())
