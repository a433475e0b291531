"""Reading a program through the desktop's accessibility bus (AT-SPI): find
its application, walk its tree, find accessibles by role and name, press
them, type keys, and wait for what a screen reader would see change."""

import sys
import time

import pyatspi


def wait_for(what, find, seconds=10.0):
    """Calls find until it gives something other than None or False."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


def application(name):
    """The application of that name on the bus, once it has a window."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None
    return wait_for(f"the application {name}", find, 20.0)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def walk(accessible, showing_only=True):
    """The accessible and everything below it, depth first, in child order."""
    yield accessible
    for child in children(accessible):
        if child is None:
            continue
        if showing_only and not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield from walk(child, showing_only)


def find_all(root, role, name=None, showing_only=True):
    return [a for a in walk(root, showing_only)
            if a.getRoleName() == role and (name is None or a.name == name)]


def find(root, role, name=None, showing_only=True):
    found = find_all(root, role, name, showing_only)
    if not found:
        raise AssertionError(f"no showing {role} named {name!r}")
    return found[0]


def wait_find(root, role, name=None, seconds=10.0):
    return wait_for(f"a {role} named {name!r}",
                    lambda: (find_all(root, role, name) or [None])[0], seconds)


def labels_for(accessible):
    """The accessibles whose label-for relation points at this one."""
    labels = []
    parent = accessible.parent
    for sibling in children(parent):
        for relation in sibling.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABEL_FOR:
                continue
            targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
            if accessible in targets:
                labels.append(sibling)
    return labels


def press(accessible):
    """Runs the accessible's press action, as a screen reader's user does."""
    actions = accessible.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("press", "Press", "click"):
            actions.doAction(i)
            return
    raise AssertionError(f"{accessible.getRoleName()} {accessible.name!r} cannot be pressed")


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def type_keys(text):
    """Types the text into whatever has the focus, as key presses."""
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def press_key(keysym_name):
    keysyms = {"Return": 0xFF0D, "Escape": 0xFF1B, "F1": 0xFFBE, "space": 0x20}
    pyatspi.Registry.generateKeyboardEvent(keysyms[keysym_name], None, pyatspi.KEY_SYM)


def run_checks(checks):
    """Runs each check in turn; prints each result and exits 1 if one failed."""
    failed = 0
    for check in checks:
        try:
            check()
            print(f"ok: {check.__doc__.strip()}")
        except AssertionError as fault:
            failed += 1
            print(f"FAILED: {check.__doc__.strip()}\n    {fault}")
    sys.exit(1 if failed else 0)
