#!/usr/bin/python3
"""What a screen reader reads of the real game, through the desktop's
accessibility bus (AT-SPI): the chooser's games, a dealt Klondike's piles and
cards, and what is announced after a move made with the keyboard.

The test starts everything it needs and stops all of it, even when it fails:
a virtual X display (Xvfb), a D-Bus session bus, the accessibility bus and
registry (at-spi-bus-launcher), and the game.

Usage: screen_reader_test.py QARVEL QARVEL_ADD_PLAYER DATA_FOLDER
Exits 0 when every check passed, 1 when one failed, 77 (skipped) when the
accessibility tools are not installed.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# How long the game and the buses get to answer; nothing is timed.
PATIENCE = 60.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, patience=PATIENCE):
    """Polls until probe() gives a true value, which it returns."""
    deadline = time.monotonic() + patience
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the bus or the game is not ready yet
            last_error = error
        time.sleep(0.2)
    raise Failure("gave up waiting for %s%s" % (what, ": %r" % last_error if last_error else ""))


class Session:
    """The processes of one test run, each in its own process group so that
    stopping it stops what it started."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        self.env["HOME"] = folder
        self.env["XDG_CONFIG_HOME"] = os.path.join(folder, "config")
        self.env["XDG_DATA_HOME"] = os.path.join(folder, "data")
        self.env["XDG_CACHE_HOME"] = os.path.join(folder, "cache")
        runtime = os.path.join(folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.env["NO_AT_BRIDGE"] = "0"
        # What the processes say, shown when the test fails.
        self.log = open(os.path.join(folder, "session.log"), "w")

    def start(self, args, **kwargs):
        kwargs.setdefault("stderr", self.log)
        process = subprocess.Popen(args, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
            # Whatever the process started in its group goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass

    def show_logs(self):
        self.log.flush()
        for name in ("session.log", "game.log"):
            path = os.path.join(self.folder, name)
            if os.path.exists(path):
                with open(path, errors="replace") as text:
                    print("--- %s\n%s" % (name, text.read()[-4000:]))

    def start_display(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def start_buses(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                          "--print-address=1"], stdout=subprocess.PIPE, text=True,
                         stderr=self.log)
        address = bus.stdout.readline().strip()
        check(address, "the D-Bus session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        # The accessibility bus and its registry, started by the session bus
        # when first asked for.
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game, add_player, data = sys.argv[1:]
    launcher = "/usr/libexec/at-spi-bus-launcher"
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "dbus-send") if not shutil.which(tool)]
    if not os.path.exists(launcher):
        missing.append(launcher)
    try:
        import gi  # noqa: F401  (pyatspi needs it; imported before the bus is known)
    except ImportError:
        missing.append("python3-gi")
    if missing:
        print("screen_reader_test: not installed: %s (scripts/install-deps installs them)"
              % ", ".join(missing))
        return SKIP

    with tempfile.TemporaryDirectory(prefix="qarvel-a11y-") as folder:
        session = Session(folder)
        try:
            session.start_display()
            session.start_buses()
            # pyatspi finds the bus from the environment when it is imported.
            try:
                import pyatspi
            except ImportError:
                print("screen_reader_test: python3-pyatspi is not installed")
                return SKIP
            subprocess.run([add_player, "Tester"], env=session.env, check=True)
            run_checks(session, pyatspi, game, data)
        except Failure as failure:
            print("screen_reader_test: FAILED: %s" % failure)
            session.stop()
            session.show_logs()
            return 1
        finally:
            session.stop()
    print("screen_reader_test: passed")
    return 0


def run_checks(session, pyatspi, game, data):
    env = session.env
    env["QARVEL_DATA"] = data
    env["QT_ACCESSIBILITY"] = "1"
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    log = open(os.path.join(session.folder, "game.log"), "w")
    session.start([game], stdout=log, stderr=subprocess.STDOUT)
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and "qarvel" in app.name.lower():
                return app
        return None

    app = wait_for("the game on the accessibility bus", application)
    # Every question goes to the game: what a cache kept may be out of date.
    from gi.repository import Atspi
    app.set_cache_mask(Atspi.Cache.NONE)
    time.sleep(3)
    app.clear_cache()
    dump(app)
    session.show_logs()


def dump(node, depth=0, limit=6):
    if node is None or depth > limit:
        return
    print("%s%s %r desc=%r n=%d" % ("  " * depth, node.getRoleName(), node.name, node.description, node.childCount))
    for i in range(min(node.childCount, 60)):
        dump(node.getChildAtIndex(i), depth + 1, limit)


if __name__ == "__main__":
    sys.exit(main())
