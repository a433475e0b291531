# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window under a window manager: it asks for a size that can be
neither resized nor maximised, so the window manager offers neither, and a
resize request (xdotool windowsize) leaves the window as it was.
    scripts/x11-check workbench/app/tests/x11/frame_resize_check.py
"""
import desktop as d

program = d.start()
window = program.window
before = d.window_geometry(window)[2:]
actions = d.run('xprop', '-id', window, '_NET_WM_ALLOWED_ACTIONS')
d.expect('the window manager offers no resizing', False, '_NET_WM_ACTION_RESIZE' in actions)
d.expect('nor maximising', False, '_NET_WM_ACTION_MAXIMIZE' in actions)
d.xdotool('windowsize', window, '800', '560')
# A resize the window takes shows at once in X; one refused leaves nothing to wait for.
d.expect_steady('a resize request leaves the size', before,
                lambda: d.window_geometry(window)[2:], seconds=1.0)
d.finish()
