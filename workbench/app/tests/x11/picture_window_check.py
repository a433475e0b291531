# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture window under a real window manager, as a person and a screen
reader use it: after an integral, F2 opens 图形, a window of its own whose
image tells the screen reader what is drawn; a refused integral marks the
picture old; F2 closes it, and a right click on the page's background opens
the pages' menu, whose 显示图形(F2) opens it again.
    scripts/x11-check workbench/app/tests/x11/picture_window_check.py
"""
import desktop as d
from desktop import expect, expect_soon

TITLE = "图形"


def picture_frame(program):
    for window in program.app:
        if window is not None and window.getRoleName() == "frame" and window.name == TITLE:
            return window
    return None


def shown_picture(program):
    frame = picture_frame(program)
    return frame if frame is not None and d.showing(frame) else None


def image_description(program):
    frame = shown_picture(program)
    images = d.shown_controls(frame, "image") if frame is not None else []
    return images[0].description if len(images) == 1 else None


def integral_page(program):
    d.show_page(program, "calculus", "panel", "定积分")
    page = d.wait_for("the integral page", lambda: [
        n for n in d.shown_controls(program.app, "panel") if d.extents(n)[2:] == (590, 378)
        and any(g.name == "定积分" for g in d.shown_controls(n, "panel"))])[0]
    x, y = d.extents(page)[:2]

    def at(ux, uy):
        px, py = (ux * 6 + 2) // 4, (uy * 12 + 4) // 8  # 宋体 9: 6 x 12 base units
        for n in d.shown_controls(page):
            e = d.extents(n)
            if n.getRoleName() in ("text", "push button") and abs(e[0] - x - px) <= 2 \
                    and abs(e[1] - y - py) <= 2:
                return n
        raise d.CheckFailed("no control at %d, %d" % (ux, uy))
    return page, at


def pictures(program):
    page, at = integral_page(program)
    d.fill(at(45, 63), "0")
    d.fill(at(45, 23), "1")
    d.fill(at(70, 38), "4/(1+x^2)")
    d.click(at(228, 41))
    area = d.wait_for("the integral", lambda: (lambda t: t if t.startswith("3.14159") else None)(
        d.text_of(at(281, 38))))

    d.focus(at(70, 38))
    d.keys("F2")
    frame = d.wait_for("the picture window on show", lambda: shown_picture(program))
    expect("the picture window is a frame with its title", ("frame", TITLE),
           (frame.getRoleName(), frame.name))
    expect("its X window", 1, len(d.window_ids("^" + TITLE + "$")))
    expect_soon("its image says what is drawn",
                "y = 4/(1+x^2) on [0, 1], area %s shaded" % area,
                lambda: image_description(program))
    x, y, w, h = d.extents(d.shown_controls(frame, "image")[0])
    expect("the image fills the window", True, w > 300 and h > 200)

    # A refused integral: its message box, and the picture kept, marked old.
    d.fill(at(64, 89), "0")
    d.click(at(228, 41))
    d.answer_message_box(program.app, "精度值必须为正数")
    expect_soon("the picture is old", "old picture: y = 4/(1+x^2) on [0, 1], area %s shaded"
                % area, lambda: image_description(program))

    d.focus(at(70, 38))
    d.keys("F2")
    d.wait_for("the picture window to close", lambda: shown_picture(program) is None)

    # The page's background: a right click there opens the pages' menu.
    px, py = d.extents(page)[:2]
    d.click_at(px + 4, py + 370)  # keeps the page active
    d.xdotool("mousemove", str(px + 4), str(py + 370), "click", "3")
    # The menu itself is not on the bus (Qt leaves its pop-up menus off it
    # here): its one item is chosen with the keys, and its effect watched.
    d.keys("Down", "Return")
    d.wait_for("the picture window on show again", lambda: shown_picture(program))


program = d.start()
d.part("the picture window", pictures, program)
d.finish()
