#!/usr/bin/python3
"""Start-up: the first exercise and the window's first frame, colours and glyphs where the
layout puts them."""

import statistics

import harness
import pupil
import rules
import screen
from harness import check

# Text whose glyphs must be real letters: the first line of each of these controls.
CYRILLIC_LINES = ["Text2", "Command9"]


def check_first_state(app):
    pupil.Pupil(app, seed=0).read_first()
    state = app.snapshot()
    check(state["Text2"] == rules.RESULTS, f"results box reads {state['Text2']!r}")
    check(state["txtspeed"] == rules.bound_text(5, at_start=True),
          f"bound text reads {state['txtspeed']!r}")
    check(app.value("HSBspeed") == 5 and app.enabled("HSBspeed"),
          "the scroll bar is not free at 5")
    check(app.focused("Command1"), "the focus is not on Command1")
    shown, ship = app.pictures()
    check(not shown, f"counting pictures on show at start: {sorted(shown)}")
    rules.check_ship(ship, 0, 0)
    return ship


def check_back_colours(app, shot):
    for c in app.layout.controls:
        if c.kind not in ("button", "textbox") or c.back is None:
            continue
        colour, share = screen.most_common(shot.pixels(screen.interior(c.rect)))
        check(colour == c.back and share >= 0.5,
              f"{c.name}: commonest colour {colour} ({share:.0%}), laid out {c.back}")


def check_texts_inked(app, shot):
    for c in app.layout.controls:
        if c.kind not in ("button", "textbox") or c.back is None:
            continue
        share = screen.ink_share(shot.pixels(screen.interior(c.rect)), c.back)
        check(share >= 0.005, f"{c.name}: no text to be seen ({share:.2%} ink)")


def check_background(app, shot, ship):
    layout = app.layout
    covering = [c.rect for c in layout.controls
                if c.kind != "picture" or c.name == "Image1"] + [ship]
    points = screen.uncovered(layout, covering, app.client_size)
    check(len(points) > 1000, "hardly any background left uncovered")
    colours = [shot.pixel(x, y) for x, y in points]
    r, g, b = (statistics.fmean(p[k] for p in colours) for k in range(3))
    spread = statistics.pstdev(screen.luma(p) for p in colours)
    check(r > 120 and r > b + 40 and g > b,
          f"background is not a warm golden picture: mean colour {r:.0f}, {g:.0f}, {b:.0f}")
    check(spread > 12, f"background is a flat fill (luma spread {spread:.1f})")
    beyond = [shot.pixel(x, y) for x, y in screen.beyond_background(app.client_size)]
    if beyond:
        colour, share = screen.most_common(beyond)
        check(colour == layout.back and share > 0.99,
              f"beyond the background picture {colour} ({share:.0%}), "
              f"window colour {layout.back}")


def check_glyphs(app, shot):
    for name in CYRILLIC_LINES:
        c = app.layout[name]
        shapes = screen.glyph_shapes(shot.crop(screen.interior(c.rect)))
        distinct = len(set(shapes))
        check(len(shapes) >= 6 and distinct >= 4,
              f"{name}: {len(shapes)} glyphs of {distinct} shapes in its first line; "
              f"real letters of {c.text or app.text(name)!r} would differ")


def check_maximised(app, shot):
    # No window manager and no panel: the work area is the whole screen.
    check(app.client_size == shot.image.size and app.origin == (0, 0),
          f"client area {app.client_size} at {app.origin} on a screen of {shot.image.size}")
    check(all(a >= b for a, b in zip(app.client_size, app.layout.size)), f"client area {app.client_size} smaller than "
                                              f"the laid-out {app.layout.size}")


def scenario(app, args):
    ship = check_first_state(app)
    shot = app.settled_screenshot()
    shot.image.save(f"{args.out}/startup.png")
    check_maximised(app, shot)
    check_back_colours(app, shot)
    check_texts_inked(app, shot)
    check_glyphs(app, shot)
    check_background(app, shot, ship)


if __name__ == "__main__":
    harness.main(scenario)
