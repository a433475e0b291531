# SPDX-License-Identifier: GPL-3.0-or-later
"""The constants page, a cover link and the About box driven as a user drives
them: the pointer and the keyboard through xdotool, the clipboard read back by
another program (xclip), the link's address handed to the desktop's opener
(xdg-open, here a stand-in that writes down what it was given), the About box
opened with F1 and closed with its button and with Escape.
    scripts/x11-check workbench/app/tests/x11/clipboard_link_about_check.py
"""
import os
import tempfile

import desktop as d
from desktop import expect, expect_soon

work = tempfile.mkdtemp()
opened = os.path.join(work, 'opened')
opener = os.path.join(work, 'xdg-open')
with open(opener, 'w') as script:
    script.write('#!/bin/sh\nprintf \'%%s\\n\' "$@" >>"%s"\n' % opened)
os.chmod(opener, 0o755)

program = d.start({'PATH': work + os.pathsep + os.environ['PATH'],
                   'XDG_CURRENT_DESKTOP': 'X-Generic'})
window = program.window


def opened_addresses():
    if not os.path.exists(opened):
        return None
    with open(opened) as f:
        return f.read()


def about_boxes():
    return len(d.window_ids('^关于 Mathloom$'))


def wait_active(what, window_id):
    d.wait_for(what, lambda: d.run('xdotool', 'getactivewindow').strip() == window_id)


# Client points of the fixed 594 x 439 window: the list's row r at (100, 73 + 12 r),
# 12 pixels a row.
constants = d.show_page(program, 'constants', 'list', '常用的常数')
d.click_in_window(window, 100, 157)  # row 7, Planck's constant
expect_soon('a click on row 7 copies its value', '6.620775e-034', d.clipboard)
d.keys('Down')
expect_soon('Down copies row 8', '101325', d.clipboard)

mail = d.show_page(program, 'cover', 'link', 'EMAIL:lan@ml.example')
d.xdotool('mousemove', '--window', window, '450', '394')  # onto the mail link
d.xdotool('click', '1')
expect_soon('a press on the mail link opens its address', 'mailto:lan@ml.example\n',
            opened_addresses)
web = d.wait_named(program.app, 'link', 'HOMEPAGE:http://ml.example/~lan/')
web.queryAction().doAction(0)  # a screen reader's press
expect_soon("the web link's press action opens its address",
            'mailto:lan@ml.example\nhttp://ml.example/~lan/\n', opened_addresses)

# The pointer still rests on the link, which holds the capture: the About box
# takes it, so its button answers the mouse.
d.keys('F1')
expect_soon('F1 opens the About box', 1, about_boxes)
about = d.window_ids('^关于 Mathloom$')[0]
wait_active('the About box to have the keyboard', about)
d.click_in_window(about, 304, 21)  # its button "确定"
expect_soon('its button closes it', 0, about_boxes)
wait_active('the main window to have the keyboard again', window)
d.keys('F1')
expect_soon('F1 opens it again', 1, about_boxes)
wait_active('the About box to have the keyboard', d.window_ids('^关于 Mathloom$')[0])
d.keys('Escape')
expect_soon('Escape closes it', 0, about_boxes)

d.finish()
