"""A pupil at the window: clicks as a pupil does, keeps count of what it did, and after every
step checks that the window shows what those clicks must have led to."""

import random

import rules
import screen
from harness import Rect, check, wait_for

GREEN, RED = (0, 255, 0), (255, 0, 0)

# Buttons that choose the operation, by the mode they choose.
OPERATIONS = {"+": "Command8", "-": "Command7", "*": "Command5", ":": "Command6",
              "000": "Command10", "+/-": "Command12"}


def seeded(app, args):
    """A pupil who draws from the seed given to the test, or from a new one that it prints, so
    that a failed run can be repeated; it has read the first exercise."""
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    print(f"seed {seed}", flush=True)
    p = Pupil(app, seed)
    p.read_first()
    return p


class Pupil:
    def __init__(self, app, seed):
        self.app = app
        self.rng = random.Random(seed)
        self.right = self.wrong = 0
        self.answers = 0
        self.mode = "+"
        self.code5 = False  # "000" chosen and no other operation since: the bound becomes 10
        self.zero = False
        self.pictures_on = True
        self.bound = 5
        self.bar = 5
        self.exercise = None
        self.slot = None
        self.seen_operands = []

    # -- reading the window

    def read_first(self):
        text = self.app.text("Text1")
        x, sign, y, answer = rules.check_exercise(text, "+", 5, zero=False)
        self.slot = rules.right_slot(self.app.captions(), answer, distinct=False)
        self.exercise = text

    def read_next(self):
        """Checks the exercise put up after an answer and everything that goes with it."""
        app = self.app
        text = app.text("Text1")
        x, sign, y, answer = rules.check_exercise(text, self.mode, self.bound, self.zero)
        self.slot = rules.right_slot(app.captions(), answer)
        self.exercise = text
        if sign in "+-*":
            self.seen_operands += [x, y]
        shown, ship = app.pictures()
        expected = rules.expected_pictures(self.mode, sign, x, y, self.bound, self.pictures_on)
        check(shown == expected, f"after {text!r}: pictures on show {sorted(shown)}, "
                                 f"expected {sorted(expected)}")
        rules.check_ship(ship, self.right, self.wrong)
        check(not app.enabled("HSBspeed"), "the scroll bar is free after an answer")

    def screen_state(self):
        return self.app.snapshot(), self.app.pictures()

    # -- answering

    def choose(self):
        """Right more often than wrong, but the score kept small so the ship stays clear of
        the counting pictures."""
        score = self.right - self.wrong
        if score >= 10:
            return False
        if score <= -12:
            return True
        return self.rng.random() < 0.65

    def answer(self, right=None):
        if right is None:
            right = self.choose()
        slot = self.slot if right else self.rng.choice([k for k in range(1, 5) if k != self.slot])
        self.app.click(f"Command{slot}")
        if right:
            self.right += 1
        else:
            self.wrong += 1
        self.answers += 1
        if self.code5:
            self.bound = 10
            if self.mode == "+/-":
                self.code5 = False  # the random sign has overwritten the operation
        text = rules.statistics_text(self.right, self.wrong)
        wait_for(f"the results box to count {self.right} right and {self.wrong} wrong",
                 lambda: self.app.text("Text2") == text, 5, seen=lambda: self.app.text("Text2"))
        self.read_next()
        return right

    def answer_many(self, count):
        for _ in range(count):
            self.answer()

    # -- settings

    def press_unchanging(self, button):
        """A settings button: nothing on the window may change until the next answer."""
        before = self.screen_state()
        self.app.press(button)
        after = self.screen_state()
        check(after == before, f"{button} changed the window: {before} -> {after}")

    def choose_mode(self, mode):
        self.press_unchanging(OPERATIONS[mode])
        self.mode = mode
        if mode == "000":
            self.code5 = True
            self.zero = False
        elif mode != "+/-":
            self.code5 = False

    def toggle_pictures(self):
        self.press_unchanging("Command13")
        self.pictures_on = not self.pictures_on

    def toggle_zero(self):
        self.press_unchanging("Command11")
        self.zero = not self.zero
        self.expect_colour("Command11", RED if self.zero else GREEN)

    def reset(self):
        before = self.screen_state()
        self.app.press("Command9")
        wait_for("the reset to clear the results box",
                 lambda: self.app.text("Text2") == rules.RESULTS, 5,
                 seen=lambda: self.app.text("Text2"))
        snapshot, pictures = self.screen_state()
        check(snapshot["Text1"] == before[0]["Text1"] and
              snapshot["captions"] == before[0]["captions"] and pictures == before[1],
              "the reset changed the exercise, its answers or the pictures")
        check(self.app.enabled("HSBspeed"), "the scroll bar is still locked after a reset")
        self.right = self.wrong = 0
        self.expect_colour("Text2", self.button_face())

    def move_bar(self, dx, until, most=40):
        """Clicks the scroll bar at dx from its left edge (negative: from its right) until
        until(value) holds; after every move the bound text shows the new value and the
        exercise on screen stays."""
        app = self.app
        exercise = app.text("Text1"), app.captions()
        for _ in range(most):
            if until(self.bar):
                return
            old = self.bar
            app.click("HSBspeed", dx=dx)
            wait_for(f"the scroll bar to move from {old}", lambda: app.value("HSBspeed") != old,
                     3)
            self.bar = app.value("HSBspeed")
            wait_for(f"the bound text to show {self.bar}",
                     lambda: app.text("txtspeed") == rules.bound_text(self.bar), 3,
                     seen=lambda: app.text("txtspeed"))
            if not self.code5:
                self.bound = self.bar
            check((app.text("Text1"), app.captions()) == exercise,
                  "moving the scroll bar changed the exercise on screen")
        check(until(self.bar), f"the scroll bar stands at {self.bar} after {most} clicks")

    def check_bar_locked(self):
        """A click on the locked scroll bar moves nothing."""
        app = self.app
        text = app.text("txtspeed")
        app.click("HSBspeed", dx=-6)
        app.sync()
        check(app.value("HSBspeed") == self.bar and app.text("txtspeed") == text,
              "the locked scroll bar moved")

    # -- colours on the screen

    def colour_of(self, name):
        return screen.most_common(self.app.screenshot().pixels(screen.interior(
            self.app.layout[name].rect)))[0]

    def button_face(self):
        # The picture button has the system's button face above its centred picture.
        r = self.app.layout["Command13"].rect
        strip = Rect(r.x + 2, r.y + 2, r.w - 4, 2)
        return screen.most_common(self.app.screenshot().pixels(strip))[0]

    def expect_colour(self, name, colour):
        wait_for(f"{name} to turn {colour}", lambda: self.colour_of(name) == colour, 5,
                 seen=lambda: self.colour_of(name))
