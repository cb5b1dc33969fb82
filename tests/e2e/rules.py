"""What the window must show, worked out from what the pupil did: the oracle of the e2e tests."""

import re

from harness import Failure, check

PROMPT = "Вкажи межі числа"
RESULTS = "Результати"

NUMBER = r"(0|[1-9][0-9]*)"
EXERCISE = re.compile(NUMBER + r"([-+*:])" + NUMBER + "=")


def bound_text(value, at_start=False):
    # Written once at start-up without the blank that every later write has.
    return ("" if at_start else " ") + str(value) + "\n" + PROMPT


def statistics_text(right, wrong):
    """The statistics text, with the exact whole part of the percentage."""
    return (f"Відсоток вірних відповідей {right * 100 // (right + wrong)}%\n"
            f"Кількість вірних {right}\nКількість помилкових {wrong}")


def _round_number_texts():
    texts = set()
    for a in range(11):
        for b in range(11):
            o = a if a != 0 else 1
            for x, sign, y in [(0, "*", b * 100), (a, "*", b * 10), (a, "*", b * 100),
                               (a * 10, "*", b), (a * 100, "*", b), (a * 60, ":", o * 10),
                               (a * 700, "-", o * 10), (a * 800, ":", o * 100),
                               (a * 900, ":", o * 10), (a * 100, ":", o)]:
                texts.add(f"{x}{sign}{y}=")
    return texts


ROUND_NUMBER_TEXTS = _round_number_texts()


def parse(text):
    m = EXERCISE.fullmatch(text)
    check(m, f"exercise text {text!r} is not number, sign, number, '='")
    return int(m.group(1)), m.group(2), int(m.group(3))


def right_answer(x, sign, y):
    if sign == "+":
        return x + y
    if sign == "-":
        return x - y
    if sign == "*":
        return x * y
    check(y != 0 and x % y == 0, f"division {x}:{y} does not come out whole")
    return x // y


def check_exercise(text, mode, bound, zero):
    """Checks the exercise against the operation chosen, the bound in use and the zero
    option; returns (x, sign, y, right answer)."""
    x, sign, y = parse(text)
    where = f"exercise {text!r} (mode {mode}, bound {bound}, zero option {'on' if zero else 'off'})"
    if mode == "000":
        check(text in ROUND_NUMBER_TEXTS, f"{where} is no round-number exercise")
    elif mode in ("+", "-", "+/-"):
        check(sign in (mode if mode != "+/-" else "+-"), f"{where}: wrong sign")
        check(0 <= x <= bound and 0 <= y <= bound, f"{where}: operand out of 0..{bound}")
        if sign == "-":
            check(x >= y, f"{where}: negative difference")
        if zero and sign == "+":
            check(x == 0 or y == 0, f"{where}: no zero operand")
        if zero and sign == "-":
            check(y == 0 or x == y, f"{where}: neither x-0 nor x-x")
    elif mode == "*":
        check(sign == "*", f"{where}: wrong sign")
        check(0 <= x <= bound and 0 <= y <= bound, f"{where}: operand out of 0..{bound}")
    elif mode == ":":
        check(sign == ":", f"{where}: wrong sign")
        check(1 <= y <= bound, f"{where}: divisor out of 1..{bound}")
        check(x % y == 0 and x // y <= 10, f"{where}: quotient not a whole 0..10")
    else:
        raise Failure(f"unknown mode {mode}")
    return x, sign, y, right_answer(x, sign, y)


def right_slot(captions, answer, distinct=True):
    """The slot (1..4) of the right answer; the captions must be non-negative whole numbers,
    distinct unless told (the first exercise may repeat a wrong one), with the right answer
    exactly once."""
    for c in captions:
        check(re.fullmatch(NUMBER, c), f"caption {c!r} of {captions} is no plain number")
    check(not distinct or len(set(captions)) == 4, f"captions {captions} are not distinct")
    slots = [k + 1 for k, c in enumerate(captions) if int(c) == answer]
    check(len(slots) == 1, f"captions {captions} hold the right answer {answer} "
                           f"{len(slots)} times")
    return slots[0]


def expected_pictures(mode, sign, x, y, bound, pictures_on):
    """The counting pictures on show for an exercise: fish for the first operand, crabs for
    the second, and the sign between them; only for small additions and subtractions."""
    if not pictures_on or bound > 10 or mode == "000" or sign not in ("+", "-"):
        return set()
    shown = {"Image22" if sign == "+" else "Image23"}
    shown |= {f"Image{2 + k}" for k in range(min(x, 10))}
    shown |= {f"Image{12 + k}" for k in range(min(y, 10))}
    return shown


def ship_size(right, wrong):
    """The ship's width and height in twips for the score right - wrong; a score below -10
    counts as -8."""
    score = right - wrong
    if score < -10:
        score = -8
    return min(100 * score + 1335, 32767), min(50 * score + 1530, 32767)


def check_ship(ship, right, wrong):
    """The ship's rectangle grows and shrinks with the score."""
    w, h = (twips / 15 for twips in ship_size(right, wrong))
    check(ship is not None and abs(ship.w - w) <= 1 and abs(ship.h - h) <= 1,
          f"ship at {ship} for {right} right and {wrong} wrong, expected {w:.1f} x {h:.1f}")
