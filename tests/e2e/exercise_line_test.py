#!/usr/bin/python3
"""The exercise line stands still: over many answers the top of its "=" stays on one row of
the screen, and the wheel, the keys with the caret in the box and a drag-select that leaves it
do not move it. The wheel moves neither of the two other text boxes."""

import statistics
import subprocess
import time

import harness
import pupil as pupil_module
import screen
from harness import check

ANSWERS_BETWEEN = 6


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


def point(app, name, dx, dy):
    """A point of the screen, dx, dy from a control's top left."""
    r = app.layout[name].rect
    return app.origin[0] + r.x + dx, app.origin[1] + r.y + dy


def equals_top(app, shot):
    """The top row, in the box, of the last glyph of Text1, its "=": flat, so every exercise
    draws it at the same height. Left out: the underline, which runs under every glyph, and
    the caret, a column one pixel wide that may stand at either side of the "="."""
    c = app.layout["Text1"]
    image = shot.crop(c.rect)
    w, h = image.size
    px = image.load()
    ink = [[screen.is_ink(px[x, y], c.back) for x in range(w)] for y in range(h)]
    inked_columns = [x for x in range(w) if any(ink[y][x] for y in range(h))]
    check(inked_columns, "no text to be seen in Text1")
    width = inked_columns[-1] - inked_columns[0] + 1
    rows = [y for y in range(h) if sum(ink[y]) < 0.6 * width]
    inked = [any(ink[y][x] for y in rows) for x in range(w)]
    runs, x = [], 0
    while x < w:
        start = x
        while x < w and inked[x] == inked[start]:
            x += 1
        if inked[start] and x - start >= 3:
            runs.append((start, x))
    check(runs, "no glyph of three pixels' width or more in Text1")
    left, end = runs[-1]
    tops = [min(y for y in rows if ink[y][x]) for x in range(left, end)]
    return statistics.mode(tops)


def settle(app):
    """Returns once the program has handled all input so far, with the focus, and so the
    caret, out of Text1; it clicks nowhere in Text1, where a click moves the caret."""
    if app.focused("Text2"):
        app.press("Command8")  # "+" once more, in addition: nothing changes
    else:
        app.click("Text2")
        harness.wait_for("Text2 to take the focus", lambda: app.focused("Text2"), 5)


def wheel(app, name, notches, modifier=None):
    r = app.layout[name].rect
    xdotool("mousemove", *point(app, name, r.w // 2, r.h // 2))
    if modifier:
        xdotool("keydown", modifier)
    button = 5 if notches > 0 else 4
    xdotool("click", "--repeat", abs(notches), "--delay", 30, button)
    if modifier:
        xdotool("keyup", modifier)


def keys_in_text1(app, *keys):
    app.click("Text1")
    harness.wait_for("Text1 to take the focus", lambda: app.focused("Text1"), 5)
    xdotool("key", "--delay", 30, *keys)


def drag_out_of_text1(app, look, x, dx, dy):
    """A drag from x in Text1, beside the text, so that it selects nothing, to dx, dy beyond
    the box, looked at while the button is held there: Qt scrolls a text edit every 100 ms
    while a drag stays outside it."""
    r = app.layout["Text1"].rect
    y = r.h // 2
    xdotool("mousemove", *point(app, "Text1", x, y))
    xdotool("mousedown", 1)
    try:
        xdotool("mousemove", *point(app, "Text1", x + dx // 2, y + dy // 2))
        xdotool("mousemove", *point(app, "Text1", x + dx, y + dy))
        time.sleep(0.5)
        look("the button held outside")
    finally:
        xdotool("mouseup", 1)


# A box that scrolls to show its caret goes back and forth with the keys, and a look after an
# even count of them could miss it: each row has an odd count.
INPUTS = [
    ("wheel down", lambda app, look: wheel(app, "Text1", 3)),
    ("wheel up", lambda app, look: wheel(app, "Text1", -3)),
    ("ctrl and wheel", lambda app, look: wheel(app, "Text1", 2, "ctrl")),
    ("arrow keys", lambda app, look: keys_in_text1(app, "Down", "Right", "Up")),
    ("page keys", lambda app, look: keys_in_text1(app, "Next", "Prior", "Next")),
    ("home and end", lambda app, look: keys_in_text1(app, "End", "Home", "ctrl+End")),
    ("drag out below", lambda app, look: drag_out_of_text1(
        app, look, app.layout["Text1"].rect.w - 6, 0, 140)),
    ("drag out above", lambda app, look: drag_out_of_text1(app, look, 6, 0, -120)),
]


def check_wheel_moves_no_box(app):
    # "+" once more changes nothing, and it keeps the caret out of the two boxes; the press
    # after the wheel returns once the wheel has been handled.
    app.press("Command8")
    for name in ("Text2", "txtspeed"):
        rect = app.layout[name].rect
        before = app.settled_screenshot().crop(rect).tobytes()
        for notches, modifier in ((3, None), (-3, None), (2, "ctrl"), (-2, "ctrl")):
            wheel(app, name, notches, modifier)
            app.press("Command8")
            check(app.settled_screenshot().crop(rect).tobytes() == before,
                  f"{name} changed under the wheel ({notches} notches, {modifier or 'alone'})")


def scenario(app, args):
    p = pupil_module.seeded(app, args)
    tops = []

    def look(after):
        top = equals_top(app, app.settled_screenshot())
        tops.append((after, p.exercise, top))
        check(top == tops[0][2], f"after {after}, the \"=\" of {p.exercise!r} stands at row "
                                 f"{top} of Text1; at {tops[0][0]} it stood at {tops[0][2]}")

    look("start-up")
    for name, send in INPUTS:
        for _ in range(ANSWERS_BETWEEN):
            p.answer()
            look(f"answer {p.answers}")
        send(app, lambda moment: look(f"{name}, {moment}"))
        settle(app)
        look(name)
    check_wheel_moves_no_box(app)
    print(f"the \"=\" of Text1 at row {tops[0][2]} through {len(tops)} looks, "
          f"{p.answers} answers", flush=True)


if __name__ == "__main__":
    harness.main(scenario)
