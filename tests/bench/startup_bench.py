#!/usr/bin/python3
"""Start-up to the first painted frame and peak memory of the real program beside a bare Qt
window, both measured from outside in one X server: the time from starting the process until
its window's pixels reach the screen, and the process's peak resident memory. Figures only,
never a verdict."""

import argparse
import ctypes
import os
import signal
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

# Points that both windows paint, on a root window that Xvfb leaves black.
PROBES = [(100, 200), (400, 300), (700, 500), (50, 50), (780, 560)]


class Screen:
    def __init__(self):
        self.x11, self.display = harness.open_display()
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.root = self.x11.XDefaultRootWindow(self.display)

    def pixel(self, x, y):
        image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)
        value = self.x11.XGetPixel(image, 0, 0)
        self.x11.XDestroyImage(image)
        return value

    def painted(self):
        return all(self.pixel(x, y) != 0 for x, y in PROBES)

    def blank(self):
        return all(self.pixel(x, y) == 0 for x, y in PROBES)


def run_once(binary, screen, env, timeout=30.0):
    """(ms to the first frame, peak resident MiB, whether the frame was seen on the screen
    rather than inferred from the end of a window that ends after its first frame)."""
    harness.wait_for("a blank screen before the start", screen.blank, 10)
    started = time.monotonic()
    pid = os.posix_spawn(binary, [binary], env)
    frame = None
    seen = False
    try:
        while True:
            done, status, usage = os.wait4(pid, os.WNOHANG)
            now = time.monotonic()
            if done:
                frame = frame or now
                break
            if frame is None and screen.painted():
                frame, seen = now, True
                os.kill(pid, signal.SIGTERM)
            if now - started > timeout:
                os.kill(pid, signal.SIGKILL)
                raise harness.Failure(f"{binary} did not end within {timeout} s")
            time.sleep(0.0005)
    except BaseException:
        try:
            os.kill(pid, signal.SIGKILL)
            os.wait4(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        raise
    harness.check(os.WIFSIGNALED(status) or os.WEXITSTATUS(status) == 0,
                  f"{binary} ended with exit code {os.WEXITSTATUS(status)}")
    return (frame - started) * 1000, usage.ru_maxrss / 1024, seen


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--bare", required=True)
    p.add_argument("--runs", type=int, default=10)
    args = p.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        display, xvfb = harness.start_xvfb(os.path.join(tmp, "xvfb.log"))
        try:
            runtime = os.path.join(tmp, "runtime")
            os.mkdir(runtime, 0o700)
            env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime,
                       QT_QPA_PLATFORM="xcb")
            os.environ["DISPLAY"] = display
            screen = Screen()
            figures = {args.app: [], args.bare: []}
            run_once(args.bare, screen, env)  # the first start of all fills the file cache
            for _ in range(args.runs):
                for binary in figures:
                    figures[binary].append(run_once(binary, screen, env))
        finally:
            harness.stop_process(xvfb)
    medians = {}
    for binary, runs in figures.items():
        ms = statistics.median(r[0] for r in runs)
        mib = statistics.median(r[1] for r in runs)
        medians[binary] = (ms, mib)
        seen = sum(1 for r in runs if r[2])
        print(f"{os.path.basename(binary):>12}: start-up to first frame {ms:7.1f} ms, "
              f"peak memory {mib:6.1f} MiB  (median of {len(runs)}; times "
              f"{', '.join(f'{r[0]:.0f}' for r in runs)}; frame seen on the screen "
              f"{seen} times, else taken at the end)")
    (app_ms, app_mib), (bare_ms, bare_mib) = medians[args.app], medians[args.bare]
    print(f"{'ratio':>12}: time {app_ms / bare_ms:.2f}, memory {app_mib / bare_mib:.2f} "
          f"(goal: at most 1.30 each)")


if __name__ == "__main__":
    main()
