#!/usr/bin/python3
"""The counting pictures on the screen: at the bound 10 with addition, answers until 10+10=
comes up, then ten fish, ten crabs and the plus sign must be painted in their places, and
pictures not on show must leave the background as it was."""


import harness
import pupil as pupil_module
import rules
import screen
from harness import check

RIGHT_ARROW = -6
MOST_ANSWERS = 4000  # 10+10 comes once in about 400 exercises

# What each kind of picture shows somewhere in its own area.
FISH = ("yellow or orange", lambda p: p[0] >= 180 and p[1] >= 90 and p[2] <= 120)
CRAB = ("pink", lambda p: p[0] >= 180 and p[2] >= 100 and p[1] < p[0] - 40)
SIGN = ("violet", lambda p: p[2] > p[1] + 60 and p[0] > p[1] + 20)
COLOURS = {"fish": FISH, "crab": CRAB, "plus": SIGN, "minus": SIGN}


def area_of(rect, covering):
    return [(x, y) for y in range(rect.y, rect.y + rect.h, 2)
            for x in range(rect.x, rect.x + rect.w, 2)
            if not any(r.contains(x, y) for r in covering)]


def changed(shot, reference, points):
    return [shot.pixel(x, y) for x, y in points
            if screen.differs(shot.pixel(x, y), reference.pixel(x, y))]


def check_painting(app, shot, reference, shown, ships):
    """Every picture on show is painted over the background in its own colours; every other
    one leaves the background as the start-up screenshot had it."""
    layout = app.layout
    front = [c.rect for c in layout.controls if c.kind not in ("picture", "label")]
    for c in layout.counting():
        if c.name in shown:
            points = area_of(c.rect, [o.rect for o in layout.drawn_over(c.name)])
            new = changed(shot, reference, points)
            share = len(new) / len(points)
            check(share >= 0.2, f"{c.name} ({c.picture}) on show, yet only {share:.0%} of "
                                f"its own area differs from the background")
            colour, looks = COLOURS[c.picture]
            ink = sum(1 for p in new if looks(p)) / len(points)
            check(ink >= 0.02, f"{c.name} ({c.picture}) shows hardly any {colour} ({ink:.1%})")
        else:
            covering = front + ships + [layout[s].rect for s in shown]
            points = area_of(c.rect, covering)
            if len(points) < 20:
                continue
            share = len(changed(shot, reference, points)) / len(points)
            check(share <= 0.02, f"{c.name} is hidden, yet {share:.0%} of its place differs "
                                 f"from the background")


def scenario(app, args):
    p = pupil_module.seeded(app, args)
    _, start_ship = app.pictures()
    reference = app.settled_screenshot()
    p.move_bar(RIGHT_ARROW, lambda v: v >= 10)
    check(p.bar == 10, f"arrow clicks from 5 went past 10 to {p.bar}")

    mixed_checked = False
    while p.exercise != "10+10=":
        check(p.answers < MOST_ANSWERS, f"no 10+10= in {MOST_ANSWERS} additions at bound 10")
        p.answer()
        x, _, y = rules.parse(p.exercise)
        if not mixed_checked and 1 <= x <= 9 and 1 <= y <= 9:
            # Some pictures on show and some not, on the same screen.
            shown, ship = app.pictures()
            check_painting(app, app.settled_screenshot(), reference, shown, [start_ship, ship])
            mixed_checked = True
    print(f"10+10= after {p.answers} answers", flush=True)

    shown, ship = app.pictures()
    shot = app.settled_screenshot()
    path = f"{args.out}/ten_fish_ten_crabs.png"
    shot.image.save(path)
    print(f"screenshot: {path}", flush=True)
    check_painting(app, shot, reference, shown, [start_ship, ship])


if __name__ == "__main__":
    harness.main(scenario)
