"""The real program in its own X server, read over its accessibility tree and from screenshots.

A test script calls main(scenario). The first run of the script starts Xvfb (and, if asked, a
window manager and a dock) and runs the script again inside a private D-Bus session; that
second run starts the program, finds its controls and hands an App to the scenario. Every wait has a deadline, and whatever was started
is stopped on the way out, also when a check fails.
"""

import argparse
import ctypes
import io
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INNER = "TUMARKO_E2E_INNER"
SCREEN = "1280x800x24"


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=5.0, seen=None):
    """Polls probe until it returns something true; seen() tells what was there instead."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            extra = f"; last seen: {seen()!r}" if seen else ""
            raise Failure(f"timed out after {timeout} s waiting for {what}{extra}")
        time.sleep(0.002)


def _die_with_parent():
    # A driver killed from outside takes the server and the program with it.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def stop_process(proc, group=False):
    if proc is None or proc.poll() is not None:
        return
    try:
        if group:
            os.killpg(proc.pid, signal.SIGTERM)
        else:
            proc.terminate()
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        if group:
            os.killpg(proc.pid, signal.SIGKILL)
        else:
            proc.kill()
        proc.wait(timeout=5)
    except ProcessLookupError:
        pass


def _arguments():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True, help="the tumarko binary")
    p.add_argument("--layout", required=True, help="the tool that prints the layout")
    p.add_argument("--out", required=True, help="folder for screenshots and logs")
    p.add_argument("--timeout", type=float, default=240.0)
    p.add_argument("--seed", type=int, default=None)
    p.add_argument("--screen", default=SCREEN, help="Xvfb's screen, WIDTHxHEIGHTxDEPTH")
    p.add_argument("--wm", choices=("none", "openbox"), default="none",
                   help="the window manager that runs beside the program")
    p.add_argument("--dock", type=int, default=0,
                   help="height of a dock along the bottom that reserves room on the screen")
    p.add_argument("--scale", default=None, help="QT_SCALE_FACTOR for the program")
    return p.parse_args()


def main(scenario):
    args = _arguments()
    os.makedirs(args.out, exist_ok=True)
    if os.environ.get(INNER):
        sys.exit(_inner(scenario, args))
    sys.exit(_outer(args))


# ---- the X server and the D-Bus session ----------------------------------------------------

def start_xvfb(log_path, timeout=20.0, screen=SCREEN):
    """A new Xvfb on a display number it finds free itself; (display, process)."""
    read_end, write_end = os.pipe()
    with open(log_path, "wb") as log:
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            preexec_fn=_die_with_parent)
    os.close(write_end)
    try:
        digits = b""
        deadline = time.monotonic() + timeout
        while not digits.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            chunk = os.read(read_end, 16) if ready else b""
            check(chunk, f"Xvfb gave no display number within {timeout} s (see {log_path})")
            digits += chunk
        display = ":" + digits.decode().strip()
        wait_for(f"Xvfb on {display} to accept connections",
                 lambda: subprocess.run(["xdpyinfo", "-display", display],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        timeout=timeout).returncode == 0,
                 timeout)
        return display, proc
    except BaseException:
        stop_process(proc)
        raise
    finally:
        os.close(read_end)


def xprop(target, name, display=None):
    """A property as xprop prints its value (after "=", or after ":" for a window id), or
    None when it is not there. target: ["-root"] or ["-id", window]."""
    command = ["xprop"] + (["-display", display] if display else []) + target + ["-notype", name]
    out = subprocess.run(command, capture_output=True, text=True, timeout=10).stdout.strip()
    if not out.startswith(name) or out.endswith("not found."):
        return None
    return out[len(name):].lstrip(":= \t")


def root_property(name, display=None):
    return xprop(["-root"], name, display)


def start_openbox(display, home, log_path, timeout=20.0):
    """Openbox with its stock settings, not the user's; returns once it manages the screen."""
    env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=home, HOME=home)
    with open(log_path, "wb") as log:
        proc = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                                stdout=log, stderr=log, preexec_fn=_die_with_parent)
    try:
        def up():
            check(proc.poll() is None, f"openbox ended at once (see {log_path})")
            return root_property("_NET_SUPPORTING_WM_CHECK", display)

        wait_for("openbox to manage the screen", up, timeout)
        return proc
    except BaseException:
        stop_process(proc)
        raise


class Dock:
    """A panel along the bottom of the screen, as desktops have, that reserves its height."""

    def __init__(self, display, height):
        self.x11, self.display = open_display(display)
        x11 = self.x11
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XCreateSimpleWindow.restype = ctypes.c_ulong
        x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [ctypes.c_uint, ctypes.c_ulong] * 2
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_void_p, ctypes.c_int]
        x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        width, full = x11.XDisplayWidth(self.display, 0), x11.XDisplayHeight(self.display, 0)
        window = x11.XCreateSimpleWindow(self.display, x11.XDefaultRootWindow(self.display), 0,
                                         full - height, width, height, 0, 0, 0, 0x336699)

        def put(name, kind, values):
            data = (ctypes.c_long * len(values))(*values)
            x11.XChangeProperty(self.display, window, x11.XInternAtom(self.display, name, 0),
                                kind, 32, 0, data, len(values))

        xa_atom, xa_cardinal = 4, 6
        put(b"_NET_WM_WINDOW_TYPE", xa_atom,
            [x11.XInternAtom(self.display, b"_NET_WM_WINDOW_TYPE_DOCK", 0)])
        put(b"_NET_WM_STRUT", xa_cardinal, [0, 0, 0, height])
        put(b"_NET_WM_STRUT_PARTIAL", xa_cardinal,
            [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
        x11.XMapWindow(self.display, window)
        x11.XSync(self.display, 0)
        wait_for("the window manager to leave the dock's room out of the work area",
                 lambda: (root_property("_NET_WORKAREA", display) or "").startswith(
                     f"0, 0, {width}, {full - height}"), 10)

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None


def _outer(args):
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    runtime = tempfile.mkdtemp(prefix="tumarko-e2e-")
    xvfb = session = wm = dock = None
    try:
        display, xvfb = start_xvfb(os.path.join(args.out, "xvfb.log"), screen=args.screen)
        if args.wm == "openbox":
            wm = start_openbox(display, runtime, os.path.join(args.out, "openbox.log"))
        if args.dock:
            dock = Dock(display, args.dock)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, **{INNER: "1"})
        for stale in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(stale, None)
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable] + sys.argv,
                                   env=env, start_new_session=True,
                                   preexec_fn=_die_with_parent)
        try:
            return session.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            print(f"FAIL: the test did not end within {args.timeout} s", flush=True)
            return 1
    except Failure as e:
        print(f"FAIL: {e}", flush=True)
        return 1
    finally:
        stop_process(session, group=True)
        if dock is not None:
            dock.close()
        stop_process(wm)
        stop_process(xvfb)
        shutil.rmtree(runtime, ignore_errors=True)


def _inner(scenario, args):
    # The accessibility bus must be up before the program starts, or Qt never joins it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                   check=True, stdout=subprocess.DEVNULL, timeout=30)
    layout = Layout.load(args.layout)
    app = None
    try:
        app = App(args.app, layout, args.out, scale=args.scale, give_focus=args.wm == "none")
        scenario(app, args)
        print("e2e: all checks passed", flush=True)
        return 0
    except (Failure, subprocess.SubprocessError) as e:
        print(f"FAIL: {e}", flush=True)
        if app is not None:
            path = os.path.join(args.out, "failure.png")
            try:
                app.screenshot().image.save(path)
                print(f"screenshot at failure: {path}", flush=True)
            except Exception as shot_error:  # the failure itself matters more
                print(f"no screenshot: {shot_error}", flush=True)
        return 1
    finally:
        if app is not None:
            app.stop()


# ---- the layout ------------------------------------------------------------------------------

class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def __eq__(self, other):
        return (self.x, self.y, self.w, self.h) == (other.x, other.y, other.w, other.h)

    def __hash__(self):
        return hash((self.x, self.y, self.w, self.h))

    def __repr__(self):
        return f"Rect({self.x}, {self.y}, {self.w}, {self.h})"

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def inset(self, d):
        return Rect(self.x + d, self.y + d, self.w - 2 * d, self.h - 2 * d)

    def contains(self, x, y):
        return self.x <= x < self.x + self.w and self.y <= y < self.y + self.h


class Control:
    def __init__(self, record):
        self.name = record["name"]
        self.kind = record["kind"]
        self.rect = Rect(*record["rect"])
        self.back = tuple(record["back"]) if record["back"] is not None else None
        self.text = record["text"]
        self.picture = record["picture"]


class Layout:
    """The controls in drawing order within their layer, rectangles in pixels."""

    def __init__(self, data):
        self.caption = data["window"]["caption"]
        self.size = data["window"]["width"], data["window"]["height"]
        self.back = tuple(data["window"]["back"])
        self.controls = [Control(c) for c in data["controls"]]
        self.by_name = {c.name: c for c in self.controls}

    @staticmethod
    def load(tool):
        out = subprocess.run([tool], check=True, capture_output=True, timeout=30).stdout
        return Layout(json.loads(out.decode("utf-8")))

    def __getitem__(self, name):
        return self.by_name[name]

    def counting(self):
        return [c for c in self.controls if c.kind == "picture" and c.name != "Image1"]

    def drawn_over(self, name):
        """The controls painted over this one: the front layer over the back one, and within
        a layer the earlier control over the later."""
        back = ("picture", "label")
        me = self.by_name[name]
        order = self.controls.index(me)
        over = []
        for k, c in enumerate(self.controls):
            if c is me:
                continue
            same_layer = (c.kind in back) == (me.kind in back)
            if (same_layer and k < order) or (me.kind in back and c.kind not in back):
                over.append(c)
        return over


# ---- the program ---------------------------------------------------------------------------

ROLES = {"button": "push button", "textbox": "text", "scrollbar": "scroll bar", "label": "label"}


class App:
    """The running program: its controls by layout name, its screen, and real input. At a
    scale factor the accessibility tree gives places in other units than the screen, so the
    controls are left unread: only the window is there to check."""

    def __init__(self, binary, layout, out, scale=None, give_focus=True):
        import pyatspi  # only the inner run has an accessibility bus

        self.at = pyatspi
        self.layout = layout
        self.out = out
        self.scaled = scale is not None
        self._give_focus = give_focus
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        if self.scaled:
            env["QT_SCALE_FACTOR"] = str(scale)
        self._log = open(os.path.join(out, "tumarko.log"), "wb")
        self._pointer = None
        self.proc = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                     stdout=self._log, stderr=self._log,
                                     preexec_fn=_die_with_parent)
        try:
            self._attach()
        except BaseException:
            self.stop()
            raise

    def _attach(self):
        self.window = self._find_window()
        # The place where the window first showed, before anyone moved it.
        self.first_origin = self._client_origin()
        self.first_size = self.client_size
        # Without a window manager nothing gives the new window the keyboard, as a desktop
        # would.
        if self._give_focus:
            subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True,
                           timeout=10)
        self.origin = self._client_origin()
        self._pointer = Pointer()
        self.frame = self._find_frame()
        self.acc = {}
        self._pictures = []
        if self.scaled:
            return
        wait_for("every control of the layout in the accessibility tree at its place",
                 self._match_controls, 20, seen=self._unmatched)

    def stop(self):
        if self._pointer is not None:
            self._pointer.close()
        stop_process(self.proc)
        self._log.close()

    def _alive(self):
        check(self.proc.poll() is None, f"tumarko ended with exit code {self.proc.returncode}")

    def _find_window(self):
        name = "^" + re.escape(self.layout.caption) + "$"
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                    name], capture_output=True, timeout=30, text=True)
        except subprocess.TimeoutExpired:
            self._alive()
            raise Failure(f"no visible window named {self.layout.caption!r} within 30 s")
        ids = found.stdout.split()
        check(len(ids) == 1, f"expected one window named {self.layout.caption!r}, got {ids}")
        return ids[0]

    def _client_origin(self):
        info = subprocess.run(["xwininfo", "-id", self.window], capture_output=True,
                              text=True, timeout=10, check=True).stdout
        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", info).group(1))

        self.client_size = field("Width"), field("Height")
        return field("Absolute upper-left X"), field("Absolute upper-left Y")

    def _find_frame(self):
        def probe():
            self._alive()
            desktop = self.at.Registry.getDesktop(0)
            for k in range(desktop.childCount):
                app = desktop.getChildAtIndex(k)
                if app is None:
                    continue
                try:
                    if app.get_process_id() != self.proc.pid:
                        continue
                except Exception:
                    continue
                for child in app:
                    if child is not None and child.name == self.layout.caption:
                        return child
            return None

        return wait_for("the program's window in the accessibility tree", probe, 20)

    def rect_of(self, accessible):
        e = accessible.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return Rect(e.x - self.origin[0], e.y - self.origin[1], e.width, e.height)

    def _match_controls(self):
        self._alive()
        children = [c for c in self.frame if c is not None]
        placed = [(c, c.getRoleName(), self.rect_of(c)) for c in children]
        self.acc = {}
        for control in self.layout.controls:
            role = ROLES.get(control.kind)
            for accessible, r, rect in placed:
                if role is not None and r == role and rect == control.rect:
                    self.acc[control.name] = accessible
        taken = set(id(a) for a in self.acc.values())
        self._pictures = [c for c, r, _ in placed
                          if id(c) not in taken and r not in ROLES.values()]
        return len(self._unmatched()) == 0

    def _unmatched(self):
        return [c.name for c in self.layout.controls
                if c.kind in ROLES and c.name not in self.acc]

    # -- reading

    def text(self, name):
        raw = self.acc[name].queryText().getText(0, -1)
        return raw.replace("\r\n", "\n").replace("\u2029", "\n")

    def caption(self, name):
        return self.acc[name].name

    def captions(self):
        return [self.caption(f"Command{k}") for k in range(1, 5)]

    def value(self, name):
        return int(round(self.acc[name].queryValue().currentValue))

    def has_state(self, name, state):
        return self.acc[name].getState().contains(state)

    def enabled(self, name):
        return self.has_state(name, self.at.STATE_ENABLED)

    def focused(self, name):
        return self.has_state(name, self.at.STATE_FOCUSED)

    def snapshot(self):
        """What the pupil reads on the window."""
        return {"Text1": self.text("Text1"), "Text2": self.text("Text2"),
                "txtspeed": self.text("txtspeed"), "captions": self.captions()}

    def pictures(self):
        """(names of the counting pictures on show, rectangle of the ship)."""
        by_rect = {c.rect: c.name for c in self.layout.counting()}
        ship_at = self.layout["Image1"].rect
        shown, ship = set(), None
        for accessible in self._pictures:
            if not accessible.getState().contains(self.at.STATE_SHOWING):
                continue
            rect = self.rect_of(accessible)
            if (rect.x, rect.y) == (ship_at.x, ship_at.y):
                ship = rect
            elif rect in by_rect:
                shown.add(by_rect[rect])
            else:
                raise Failure(f"a picture on show at {rect} stands nowhere in the layout")
        return shown, ship

    # -- input

    def click_at(self, x, y):
        """A real click at a point of the client area."""
        self._alive()
        self._pointer.click(self.origin[0] + x, self.origin[1] + y)

    def click(self, name, dx=None, dy=None):
        """A click on a control: its centre, or dx, dy from its top left (negative: from its
        right or bottom edge)."""
        r = self.layout[name].rect
        cx, cy = r.centre()
        x = cx if dx is None else (r.x + dx if dx >= 0 else r.x + r.w + dx)
        y = cy if dy is None else (r.y + dy if dy >= 0 else r.y + r.h + dy)
        self.click_at(x, y)

    def sync(self):
        """Returns once the program has handled every input sent so far: input is handled
        in order, and a click on a locked text box does nothing but give it the focus."""
        target = "Text2" if self.focused("Text1") else "Text1"
        self.click(target)
        wait_for(f"{target} to take the focus after a click", lambda: self.focused(target), 5)

    def press(self, name):
        """Clicks a button and returns once the program has taken the click, seen by the
        focus coming to the button."""
        if self.focused(name):
            self.sync()
        self.click(name)
        wait_for(f"{name} to take the focus after a click", lambda: self.focused(name), 5)

    # -- the screen

    def screenshot(self):
        png = subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", "root",
                              "png:-"], capture_output=True, check=True, timeout=20).stdout
        return Shot(png, self.origin)

    def settled_screenshot(self, timeout=10.0):
        """A screenshot once two in a row are the same: painting has caught up."""
        last = [self.screenshot()]

        def probe():
            shot = self.screenshot()
            same = shot.image.tobytes() == last[0].image.tobytes()
            last[0] = shot
            return shot if same else None

        return wait_for("the screen to stop changing", probe, timeout)


def open_display(name=None):
    """Xlib and a connection to the display, by default the one in DISPLAY."""
    name = name or os.environ["DISPLAY"]
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(name.encode())
    check(display, f"cannot open display {name}")
    return x11, display


class Pointer:
    """The mouse, through the X server's test extension as xdotool drives it, without a new
    process and a pause for every click."""

    def __init__(self):
        self.x11, self.display = open_display()
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                   ctypes.c_int, ctypes.c_ulong]

    def click(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XSync(self.display, 0)

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None


class Shot:
    """One screenshot, addressed in client coordinates."""

    def __init__(self, png, origin):
        from PIL import Image

        self.image = Image.open(io.BytesIO(png)).convert("RGB")
        self.origin = origin

    def pixel(self, x, y):
        return self.image.getpixel((self.origin[0] + x, self.origin[1] + y))

    def pixels(self, rect):
        return list(self.crop(rect).getdata())

    def crop(self, rect):
        ox, oy = self.origin
        return self.image.crop((ox + rect.x, oy + rect.y, ox + rect.x + rect.w,
                                oy + rect.y + rect.h))

