# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window under a window manager: it opens in the middle of the
work area with its title bar and border counted, it asks for a size that can
be neither resized nor maximised, so the window manager offers neither, and
a resize request (xdotool windowsize) leaves the window as it was.
    scripts/x11-check workbench/app/tests/x11/frame_resize_check.py
"""
import desktop as d

program = d.start()
window = program.window

# The work area (the screen less panels) and the whole window, frame and all:
# the client area where xwininfo finds it on the screen, and the frame's
# widths round it.
area = [int(v) for v in d.run('xprop', '-root', '_NET_WORKAREA').split('=')[1].split(',')[:4]]
info = dict(line.strip().split(':', 1) for line in d.run('xwininfo', '-id', window).splitlines()
            if ':' in line)
x, y, width, height = (int(info[k]) for k in ('Absolute upper-left X', 'Absolute upper-left Y',
                                              'Width', 'Height'))
left, right, top, bottom = d.frame_margins(window)
above, below = y - top - area[1], area[1] + area[3] - (y + height + bottom)
beside, after = x - left - area[0], area[0] + area[2] - (x + width + right)
d.expect('the window as far from the top of the work area as from its bottom (%d, %d)'
         % (above, below), True, abs(above - below) <= 1)
d.expect('and from its left as from its right (%d, %d)' % (beside, after), True,
         abs(beside - after) <= 1)
before = d.window_geometry(window)[2:]
actions = d.run('xprop', '-id', window, '_NET_WM_ALLOWED_ACTIONS')
d.expect('the window manager offers no resizing', False, '_NET_WM_ACTION_RESIZE' in actions)
d.expect('nor maximising', False, '_NET_WM_ACTION_MAXIMIZE' in actions)
d.xdotool('windowsize', window, '800', '560')
# A resize the window takes shows at once in X; one refused leaves nothing to wait for.
d.expect_steady('a resize request leaves the size', before,
                lambda: d.window_geometry(window)[2:], seconds=1.0)
d.finish()
