#!/usr/bin/python3
"""The window as a window manager sees it: its frame fits the work area from the first show,
at any scale factor and beside a dock; it cannot be resized, it stays off the taskbar, and a
minimise is undone at once."""

import os
import re
import select
import subprocess
import time

import harness
from harness import Rect, check, wait_for


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=10,
                          check=True).stdout


def window_property(window, name):
    return harness.xprop(["-id", window], name)


def atoms(window, name):
    return set(a.strip() for a in (window_property(window, name) or "").split(","))


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text or "")]


def screen_size(shot):
    return shot.image.size


def work_area(shot):
    """The current desktop's work area, or the whole screen where nobody says."""
    areas = numbers(harness.root_property("_NET_WORKAREA"))
    desktop = numbers(harness.root_property("_NET_CURRENT_DESKTOP")) or [0]
    if len(areas) < 4 * desktop[0] + 4:
        return Rect(0, 0, *screen_size(shot))
    return Rect(*areas[4 * desktop[0]:4 * desktop[0] + 4])


def frame_extents(app):
    """(left, right, top, bottom) of the frame around the client, as the window manager says."""
    extents = numbers(window_property(app.window, "_NET_FRAME_EXTENTS"))
    return tuple(extents) if len(extents) == 4 else (0, 0, 0, 0)


def framed(origin, size, extents):
    left, right, top, bottom = extents
    return Rect(origin[0] - left, origin[1] - top, size[0] + left + right, size[1] + top + bottom)


def geometry(window):
    """(client rectangle, border width, whether it is on the screen) as the X server has it."""
    info = run("xwininfo", "-id", window)

    def field(label):
        return int(re.search(label + r":\s+(-?\d+)", info).group(1))

    rect = Rect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))
    return rect, field("Border width"), "IsViewable" in info


def outer_window(window):
    """The window's outer rectangle, border included, of its ancestor just below the root:
    the window manager's own frame where there is one."""
    while True:
        tree = run("xwininfo", "-children", "-id", window)
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        if parent == root:
            break
        window = parent
    rect, border, _ = geometry(window)
    return Rect(rect.x - border, rect.y - border, rect.w + 2 * border, rect.h + 2 * border)


def check_fits(app, args, shot):
    area = work_area(shot)
    width, height = screen_size(shot)
    if args.dock:
        check(area == Rect(0, 0, width, height - args.dock),
              f"work area {area} does not leave out the dock of {args.dock} px")
    extents = frame_extents(app)
    check(any(extents) == (args.wm != "none"),
          f"frame extents {extents} with window manager {args.wm!r}")
    first = framed(app.first_origin, app.first_size, extents)
    check(first == area, f"the frame showed at {first}, the work area is {area}")
    now, _, _ = geometry(app.window)
    check(framed((now.x, now.y), (now.w, now.h), extents) == area,
          f"the client stands at {now} in a frame of {extents}, the work area is {area}")
    outer = outer_window(app.window)
    check(outer == area, f"the outermost window spans {outer}, the work area is {area}")
    return now


def check_fixed(app, client):
    hints = run("xprop", "-id", app.window, "WM_NORMAL_HINTS")
    size = f"{client.w} by {client.h}"
    for limit in ("minimum", "maximum"):
        check(f"{limit} size: {size}" in hints, f"no {limit} size of {size} in {hints!r}")


def check_offered(app, args):
    if args.wm == "none":
        return
    allowed = atoms(app.window, "_NET_WM_ALLOWED_ACTIONS")
    offered = allowed & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MOVE",
                         "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
    check(not offered, f"the window manager offers {sorted(offered)}")


def check_off_taskbar(app):
    states = atoms(app.window, "_NET_WM_STATE")
    check("_NET_WM_STATE_SKIP_TASKBAR" in states, f"window states {sorted(states)}")
    types = atoms(app.window, "_NET_WM_WINDOW_TYPE")
    check("_NET_WM_WINDOW_TYPE_UTILITY" in types, f"window types {sorted(types)}")


def window_states(spy, until, timeout=5.0):
    """The WM_STATE values that xprop -spy reports until there are as many as in `until` and
    the last is the last of `until`. xprop reads the value when it hears of a change, so a
    state that lasts a moment may be reported as the one that follows it: only the count of
    changes and the last state are sure."""
    seen, text = [], ""
    deadline = time.monotonic() + timeout
    while len(seen) < len(until) or seen[-1] != until[-1]:
        left = deadline - time.monotonic()
        check(left > 0, f"window states {seen}, waited for {until}")
        ready, _, _ = select.select([spy.stdout], [], [], left)
        if ready:
            chunk = os.read(spy.stdout.fileno(), 4096).decode()
            check(chunk, f"xprop ended after window states {seen}")
            text += chunk
            seen = re.findall(r"window state: (\w+)", text)
    return seen


def wait_active(app, when):
    """Waits until the window manager names the window as the one with the keyboard."""
    def active():
        found = re.search(r"0x[0-9a-f]+", harness.root_property("_NET_ACTIVE_WINDOW") or "")
        return found is not None and int(found.group(0), 16) == int(app.window)

    wait_for(f"the window to have the keyboard {when}", active,
             seen=lambda: harness.root_property("_NET_ACTIVE_WINDOW"))


def check_minimise_undone(app, client):
    before = None if app.scaled else app.snapshot()
    spy = subprocess.Popen(["xprop", "-spy", "-id", app.window, "WM_STATE"],
                           stdout=subprocess.PIPE)
    try:
        window_states(spy, ["Normal"])
        run("xdotool", "windowminimize", app.window)
        window_states(spy, ["Iconic", "Normal"])
    finally:
        harness.stop_process(spy)

    def shown():
        rect, _, viewable = geometry(app.window)
        return rect if viewable else None

    now = wait_for("the window back on the screen", shown)
    check(now == client, f"the window came back at {now}, it stood at {client}")
    wait_active(app, "again")
    if before is not None:
        check(app.snapshot() == before, f"the window reads {app.snapshot()}, it read {before}")


def check_follows_work_area(app, shot, height):
    """A dock that comes and goes while the window is open: the frame fits the work area
    that it leaves."""
    # The frame was found to fill the work area; a frame read now may still be in the window
    # manager's animation of the undone minimise.
    outer = work_area(shot)
    dock = harness.Dock(os.environ["DISPLAY"], height)
    try:
        area = work_area(shot)
        wait_for(f"the frame to fit the work area {area} beside a new dock",
                 lambda: outer_window(app.window) == area, 5,
                 seen=lambda: outer_window(app.window))
    finally:
        dock.close()
    wait_for(f"the frame to fit the screen again at {outer}",
             lambda: outer_window(app.window) == outer, 5,
             seen=lambda: outer_window(app.window))
    client, _, _ = geometry(app.window)
    check_fixed(app, client)


def scenario(app, args):
    shot = app.settled_screenshot()
    shot.image.save(f"{args.out}/window.png")
    client = check_fits(app, args, shot)
    check_fixed(app, client)
    check_offered(app, args)
    check_off_taskbar(app)
    if args.wm != "none":
        wait_active(app, "as it opens")
        check_minimise_undone(app, client)
        if not args.dock:
            check_follows_work_area(app, shot, 40)


if __name__ == "__main__":
    harness.main(scenario)
