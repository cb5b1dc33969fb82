#!/usr/bin/python3
"""A pupil's session: every settings button, the scroll bar before the first answer and after
a reset, and some hundreds of answers, each checked against what the clicks must give."""

import time

import harness
import pupil as pupil_module
import rules
from harness import check

RIGHT_ARROW = -6  # from the scroll bar's right edge
TRACK = -40  # right of the thumb while the value is low

# (what to do, how many answers follow)
SESSION = [
    ("+", 30),
    ("pictures", 12),  # switched off
    ("pictures", 12),  # and on again
    ("-", 36),
    ("zero", 0),
    ("+", 20),
    ("-", 20),
    ("+/-", 20),
    ("zero", 0),
    ("*", 30),
    (":", 30),
    ("+/-", 36),
    ("000", 30),
    ("+", 10),
]


def first_answers(p):
    """The first answers after start-up or a reset: right then wrong, with the colour and the
    percentage each must give."""
    p.answer(right=True)
    p.expect_colour("Text2", pupil_module.GREEN)
    p.answer(right=False)
    p.expect_colour("Text2", pupil_module.RED)


def scenario(app, args):
    started = time.monotonic()
    p = pupil_module.seeded(app, args)

    # Before the first answer the bar is free; the exercise on screen stays.
    p.move_bar(RIGHT_ARROW, lambda v: v >= 10)
    check(p.bar == 10, f"arrow clicks from 5 went past 10 to {p.bar}")
    first_answers(p)
    p.check_bar_locked()

    for action, answers in SESSION:
        if action == "pictures":
            p.toggle_pictures()
        elif action == "zero":
            p.toggle_zero()
        else:
            p.choose_mode(action)
        p.answer_many(answers)

    # After a reset the bar is free again and a bound above 10 hides the pictures.
    p.reset()
    p.move_bar(TRACK, lambda v: v >= 20)
    first_answers(p)
    p.seen_operands.clear()
    p.answer_many(40)
    check(max(p.seen_operands) > 10,
          f"bound {p.bound}, yet 80 operands stayed at 10 or less: {p.seen_operands}")
    print(f"{p.answers} answers in {time.monotonic() - started:.1f} s", flush=True)


if __name__ == "__main__":
    harness.main(scenario)
