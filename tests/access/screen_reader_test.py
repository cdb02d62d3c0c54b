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

import ctypes
import os
import re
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


def die_with_parent():
    """A process started here ends when the test does, even when the test is
    killed outright (a timeout): Linux sends it SIGTERM then."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except OSError:
        pass


def x_client_connects(number):
    """Whether an X client can open display `number` (through libxcb, which
    the game uses too)."""
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    connection = xcb.xcb_connect((":%d" % number).encode(), None)
    try:
        return connection and xcb.xcb_connection_has_error(connection) == 0
    finally:
        if connection:
            xcb.xcb_disconnect(connection)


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
        # The game speaks English, the language the checks read.
        self.env.pop("LANGUAGE", None)
        self.env["LANG"] = self.env["LC_ALL"] = "C.UTF-8"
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
        process = subprocess.Popen(args, env=self.env, cwd=self.folder, start_new_session=True,
                                   preexec_fn=die_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def end(self, process):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()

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
        for process in self.processes:
            print("%s: %s" % (" ".join(process.args[:2]), process.poll()))
        self.log.flush()
        for name in ("session.log", "game.log"):
            path = os.path.join(self.folder, name)
            if os.path.exists(path):
                with open(path, errors="replace") as text:
                    print("--- %s\n%s" % (name, text.read()[-4000:]))

    def start_display(self):
        """Xvfb on a display number no other server holds: numbers are tried
        from one of this process's own until a server says it is ready on
        one (it writes the number when it accepts clients)."""
        first = 200 + os.getpid() % 500
        for number in range(first, first + 50):
            if os.path.exists("/tmp/.X%d-lock" % number):
                continue
            read, write = os.pipe()
            # -noreset: the server would otherwise start afresh, refusing
            # clients for a moment, each time its last client leaves (the
            # accessibility bus's launcher is one that comes and goes).
            server = self.start(["Xvfb", ":%d" % number, "-displayfd", str(write), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as pipe:
                ready = pipe.readline().strip()  # empty when the server ended
            if ready == str(number) and server.poll() is None:
                try:
                    wait_for("a client on :%d" % number, lambda: x_client_connects(number), 10)
                except Failure:
                    print("screen_reader_test: Xvfb :%d takes no clients, trying another"
                          % number)
                    self.end(server)
                    continue
                self.env["DISPLAY"] = ":%d" % number
                return
        raise Failure("Xvfb did not start")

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
    # A test runner's SIGTERM unwinds through the cleanup.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game, add_player, data = (os.path.abspath(arg) for arg in sys.argv[1:])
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
            session.show_logs()
            session.stop()
            return 1
        finally:
            session.stop()
    print("screen_reader_test: passed")
    return 0


CARD_NAME = re.compile(r"^(Ace|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King)"
                       r" of (Clubs|Diamonds|Hearts|Spades)$")


def run_checks(session, pyatspi, game, data):
    env = session.env
    env["QARVEL_DATA"] = data
    env["QT_ACCESSIBILITY"] = "1"
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    from gi.repository import Atspi, GLib
    desktop = pyatspi.Registry.getDesktop(0)

    def start(*args):
        """The game with these arguments, once it is on the bus with its table."""
        process = session.start([game] + list(args), stdout=session.log,
                                stderr=subprocess.STDOUT)

        def application():
            check(process.poll() is None, "the game ended (status %s)" % process.poll())
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Qarvel":
                    # Every question goes to the game: a cache may be out of date.
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            return None

        app = wait_for("the game on the accessibility bus", application)
        table = wait_for("the card table", lambda: find(app, lambda n: n.name == "Card table"))
        return process, app, table

    def stop(process):
        process.terminate()
        process.wait(timeout=30)

    # The chooser: its list of games.
    process, app, table = start()
    games = wait_for("the chooser's list of games", lambda: find(
        app, lambda n: n.name == "Games" and n.getState().contains(pyatspi.STATE_SHOWING)))
    names = set()
    walk(games, lambda n: names.add(n.name))
    for name in ("Klondike", "FreeCell", "Spider"):
        check(name in names, "the chooser does not read %s: %s" % (name, sorted(names)[:20]))
    print("chooser: %d games read, Klondike among them" % len(names & set(n for n in names if n)))
    stop(process)

    # A dealt Klondike: its piles and their cards.
    process, app, table = start("Klondike")

    def piles():
        found = {}
        for i in range(table.childCount):
            child = table.getChildAtIndex(i)
            if child is not None and child.getRole() == pyatspi.ROLE_LIST:
                found[child.name] = child
        return found if len(found) >= 13 else None

    shown = wait_for("Klondike's piles", piles)
    expected = {"Stock", "Waste"} | {"Foundation %d" % n for n in range(1, 5)} | {
        "Tableau %d" % n for n in range(1, 8)}
    check(set(shown) == expected, "the piles read are %s" % sorted(shown))
    seventh = [shown["Tableau 7"].getChildAtIndex(i)
               for i in range(shown["Tableau 7"].childCount)]
    check(len(seventh) == 7, "Tableau 7 has %d cards" % len(seventh))
    check(all(card.name == "face-down card" for card in seventh[:6]),
          "Tableau 7's lower cards read %s" % [card.name for card in seventh[:6]])
    check(CARD_NAME.match(seventh[6].name), "Tableau 7's top card reads %r" % seventh[6].name)
    check(all(card.getRole() == pyatspi.ROLE_LIST_ITEM for card in seventh), "cards' role")
    extents = seventh[6].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(extents.width > 0 and extents.height > 0, "the top card has no place on the screen")
    print("Klondike: piles %s; Tableau 7 reads %s" % (sorted(shown), [c.name for c in seventh]))

    # A move with the keyboard: the cursor shows on Tableau 1, goes up to the
    # stock, and Enter deals from it. The keys go to the game's window: the
    # pointer is put over it (the display has no window manager to give it
    # the focus).
    # What a screen reader is told without asking: focus changes and name
    # changes, as the bus delivers them.
    events = []

    def heard(event):
        try:
            events.append((event.type, event.source.name))
        except Exception:  # a source gone by the time it is read
            events.append((event.type, None))

    for kind in ("object:state-changed:focused", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(heard, kind)
    context = GLib.MainContext.default()

    def heard_one(kind, name):
        while context.iteration(False):
            pass
        return any(t.startswith(kind) and n == name for t, n in events)

    frame = find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME)
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height - 60,
                                        pyatspi.MOUSE_ABS)
    announcer = find(app, lambda n: n.description == "Game announcements")
    check(announcer is not None, "no announcements on the bus")

    def key(name):
        code = Atspi.generate_keyboard_event(
            Gdk_keyval(name), None, Atspi.KeySynthType.SYM)
        check(code, "the key %s could not be sent" % name)

    key("Down")
    wait_for("the cursor's first words", lambda: announcer.name.endswith("Tableau 1"))
    first = shown["Tableau 1"].getChildAtIndex(0).name
    wait_for("the focus on Tableau 1's card (heard %s)" % events[-5:],
             lambda: heard_one("object:state-changed:focused", first))
    wait_for("the announcement heard as it changed",
             lambda: heard_one("object:property-change:accessible-name", announcer.name))
    key("Up")
    wait_for("the cursor on the stock", lambda: announcer.name.endswith("Stock"))
    before = announcer.name
    key("Return")
    said = wait_for("the move's announcement (last said: %r)" % before,
                    lambda: announcer.name != before and announcer.name)
    # The card dealt is read where it lies: on the waste, or on a foundation
    # when the game played it up by itself (said after it).
    dealt = said.split(" to Waste.")[0]
    check(CARD_NAME.match(dealt), "announced %r" % said)
    cards = [pile.getChildAtIndex(i).name
             for name, pile in shown.items() if name == "Waste" or name.startswith("Foundation")
             for i in range(pile.childCount)]
    check(dealt in cards, "announced %r, the waste and foundations read %s" % (said, cards))
    print("announced after a keyboard move: %r" % said)
    stop(process)


def Gdk_keyval(name):
    """The X key symbol of a key name (without Gdk: the few this test types)."""
    return {"Down": 0xFF54, "Up": 0xFF52, "Left": 0xFF51, "Right": 0xFF53,
            "Return": 0xFF0D}[name]


def walk(node, visit, depth=0):
    """Every node under `node` (a screen's worth: no deeper than 12 levels)."""
    if node is None or depth > 12:
        return
    visit(node)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), visit, depth + 1)


def find(node, wanted):
    found = []

    def visit(n):
        if not found and wanted(n):
            found.append(n)
    walk(node, visit)
    return found[0] if found else None


if __name__ == "__main__":
    sys.exit(main())
