#!/usr/bin/env python3
"""The game as a screen reader sees it, through the desktop's accessibility bus (AT-SPI).

Starts the real game on a puzzle file, walks its accessibility tree with pyatspi and checks the
names, roles and states of its controls, then moves the cursor with real key presses and checks
that the focus follows it and that the cells' names follow what is typed into them. The expected
names are written out from the puzzle file and the key presses, never asked of the game.

Run by accessibility_tree_test.sh, which gives it an X server and a session bus of its own.
    usage: accessibility_tree_test.py GAME PUZZLE_FOLDER
"""

import os
import re
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WAIT_SECONDS = 30

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def givens_of(path):
    """The rows of numbers of a puzzle file, 0 for an empty cell."""
    with open(path, encoding="latin-1") as puzzle:
        text = puzzle.read()
    return [[int(n) for n in row.split(",")] for row in re.findall(r"<Row>([^<]*)</Row>", text)]


def symbol(n):
    return "123456789ABCDEF"[n - 1]


class Game:
    """One run of the game on a puzzle file, with its own settings and the bus's view of it."""

    def __init__(self, binary, puzzle, registry):
        self.registry = registry
        self.folder = tempfile.TemporaryDirectory()
        config = os.path.join(self.folder.name, "config", "Tessaly")
        os.makedirs(config)
        # No pause when the window is left (nobody manages windows here), no update check.
        with open(os.path.join(config, "Tessaly.ini"), "w", encoding="ascii") as settings:
            settings.write("[Settings]\nPauseWhenAway=0\nCheckForUpdate=-1\n")
        environment = dict(os.environ)
        environment.update(
            XDG_CONFIG_HOME=os.path.join(self.folder.name, "config"),
            XDG_DATA_HOME=os.path.join(self.folder.name, "data"),
            QT_QPA_PLATFORM="xcb",
            QT_ACCESSIBILITY="1",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            # The game is ended from outside; a sanitizer's leak report has no place here.
            ASAN_OPTIONS="detect_leaks=0",
        )
        self.process = subprocess.Popen(
            [binary, "--puzzle", puzzle], env=environment, stdout=subprocess.DEVNULL
        )
        self.events = []
        self.application = None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.folder.cleanup()

    def pump(self, seconds, until=lambda: False):
        """Lets the bus deliver events for up to `seconds`, or until `until` holds."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            if until():
                return True
            time.sleep(0.02)
        return until()

    def find_application(self):
        def found():
            desktop = self.registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == "Tessaly":
                    self.application = child
                    return True
            return False

        return self.pump(WAIT_SECONDS, found)

    def main_window(self):
        for i in range(self.application.childCount):
            window = self.application.getChildAtIndex(i)
            if window is not None and window.name == "Tessaly":
                return window
        return None

    def button_named(self, name):
        for i in range(self.application.childCount):
            found = find(self.application.getChildAtIndex(i), role="push button", name=name)
            if found:
                return found[0]
        return None

    def activate(self):
        """Gives the main window the keyboard, as a window manager would; what the bus tells
        from now on is new."""
        self.pump(0.2)
        self.events.clear()
        window = subprocess.run(
            ["xdotool", "search", "--name", "^Tessaly$"], capture_output=True, text=True
        ).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)

    def key(self, *keys):
        """Presses the keys in the main window."""
        self.activate()
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find(root, role=None, name=None):
    return [
        node
        for node in walk(root)
        if (role is None or node.getRoleName() == role) and (name is None or node.name == name)
    ]


def has_state(node, state):
    return node.getState().contains(state)


def focused_cells(window, pyatspi):
    return [cell.name for cell in find(window, role="table cell")
            if has_state(cell, pyatspi.STATE_FOCUSED)]


def start(binary, puzzle, pyatspi):
    game = Game(binary, puzzle, pyatspi.Registry)
    if not game.find_application():
        game.close()
        raise SystemExit("the game never appeared on the accessibility bus")

    def record(event):
        # A focus or a check taken away is told too, with 0; only what is given counts here.
        if event.type.startswith("object:state-changed") and event.detail1 != 1:
            return
        game.events.append((event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(
        record, "object:state-changed:focused", "object:property-change:accessible-name",
        "object:state-changed:checked")
    # A loaded puzzle is rated first: its message is answered through the bus, as a screen
    # reader's user would, with the press action of its OK button.
    check(game.pump(WAIT_SECONDS, lambda: game.button_named("OK") is not None),
          "the rating message shows an OK button")
    ok = game.button_named("OK")
    if ok is not None:
        ok.queryAction().doAction(0)
    window = game.main_window()
    check(game.pump(WAIT_SECONDS, lambda: window.description == "Playing"),
          "the main window's description says the game is being played, not "
          + repr(window.description))
    return game, window


def expect_focus(game, window, pyatspi, name, what):
    """The cursor cell is the focus: an event said so, and the tree agrees."""
    told = game.pump(5, lambda: ("object:state-changed:focused", name) in game.events)
    check(told, what + ": a focus event names " + repr(name))
    check(focused_cells(window, pyatspi) == [name],
          what + ": the one focused cell is " + repr(name) + ", not "
          + repr(focused_cells(window, pyatspi)))


def expect_name_event(game, name, what):
    told = game.pump(5, lambda: ("object:property-change:accessible-name", name) in game.events)
    check(told, what + ": a name change to " + repr(name))


def sudoku(binary, folder, pyatspi):
    rows = givens_of(os.path.join(folder, "sudoku9_easy.tsy"))
    game, window = start(binary, os.path.join(folder, "sudoku9_easy.tsy"), pyatspi)
    try:
        cells = {cell.name for cell in find(window, role="table cell")}
        expected = set()
        for r, row in enumerate(rows, 1):
            for c, n in enumerate(row, 1):
                content = symbol(n) + ", given" if n else "empty"
                expected.add("Row %d, column %d, %s" % (r, c, content))
        check(cells == expected, "the 81 cells are named for their place and their givens; "
              "missing %s, unexpected %s" % (sorted(expected - cells)[:3],
                                             sorted(cells - expected)[:3]))

        buttons = {b.name: b for b in find(window, role="push button")}
        for n in range(1, 10):
            check(str(n) in buttons, "a push button for the number %d" % n)
        check(has_state(buttons["1"], pyatspi.STATE_CHECKED), "the current number 1 is checked")
        check(not has_state(buttons["2"], pyatspi.STATE_CHECKED), "the number 2 is not checked")
        check("Pause" in buttons, "a push button Pause")
        pen = find(window, role="radio button", name="Pen")
        pencil = find(window, role="radio button", name="Pencil")
        check(len(pen) == 1 and has_state(pen[0], pyatspi.STATE_CHECKED), "Pen, chosen")
        check(len(pencil) == 1 and not has_state(pencil[0], pyatspi.STATE_CHECKED),
              "Pencil, not chosen")
        clocks = [label for label in find(window, role="label")
                  if re.fullmatch(r"\d\d:\d\d:\d\d", label.name)]
        check(len(clocks) == 1 and clocks[0].description == "Time taken",
              "the clock is a label of the time described as the time taken")
        menus = {item.name for item in find(window, role="menu item")}
        check({"File", "Puzzle", "View", "Help", "Settings", "Show Hint"} <= menus,
              "the menus and their items are named")

        game.activate()
        expect_focus(game, window, pyatspi, "Row 1, column 1, 6, given",
                     "the window taking the keyboard")
        game.key("Right")
        expect_focus(game, window, pyatspi, "Row 1, column 2, empty", "Right")
        game.key("Down")
        expect_focus(game, window, pyatspi, "Row 2, column 2, 2, given", "Down")
        game.key("Up", "5")
        expect_focus(game, window, pyatspi, "Row 1, column 2, 5", "Up and 5 placed")
        expect_name_event(game, "Row 1, column 2, 5", "5 placed with the pen")
        # Row 1 holds a 3 already: a second one is shown as an error.
        game.key("Right", "Right", "3")
        expect_name_event(game, "Row 1, column 4, 3, error", "a repeated 3")
        game.key("Delete", "space")
        check(game.pump(5, lambda: has_state(pencil[0], pyatspi.STATE_CHECKED)),
              "Space chooses the pencil")
        check(not has_state(pen[0], pyatspi.STATE_CHECKED), "the pen is no longer chosen")
        game.key("1", "8", "3")
        expect_name_event(game, "Row 1, column 4, empty, notes 1 3 8", "three notes")
        check(focused_cells(window, pyatspi) == ["Row 1, column 4, empty, notes 1 3 8"],
              "the focused cell reads its notes")

        game.key("p")
        check(game.pump(5, lambda: window.description == "Paused"), "P pauses: 'Paused'")
        check(has_state(buttons["Pause"], pyatspi.STATE_CHECKED), "the pause button is checked")
        check(focused_cells(window, pyatspi) == [], "no cell has the focus while paused")
        game.key("p")
        check(game.pump(5, lambda: window.description == "Playing"), "P again: 'Playing'")
        expect_focus(game, window, pyatspi, "Row 1, column 4, empty, notes 1 3 8",
                     "after the pause")
    finally:
        game.close()


def tridoku(binary, folder, pyatspi):
    rows = givens_of(os.path.join(folder, "tridoku4_easy.tsy"))
    game, window = start(binary, os.path.join(folder, "tridoku4_easy.tsy"), pyatspi)
    try:
        pairs = [node for node in find(window, role="panel") if node.name.startswith("Row ")]
        check(len(pairs) == 16, "16 triangle pairs, not %d" % len(pairs))
        for pair in pairs:
            r, c = (int(n) for n in re.findall(r"\d+", pair.name))
            names = [pair.getChildAtIndex(i).name for i in range(pair.childCount)]
            roles = [pair.getChildAtIndex(i).getRoleName() for i in range(pair.childCount)]
            upper, lower = rows[2 * r - 2][c - 1], rows[2 * r - 1][c - 1]

            def content(n):
                return symbol(n) + ", given" if n else "empty"

            check(names == ["Row %d, column %d, upper triangle, %s" % (r, c, content(upper)),
                            "Row %d, column %d, lower triangle, %s" % (r, c, content(lower))]
                  and roles == ["table cell", "table cell"],
                  "the pair %s holds its upper and its lower triangle: %s" % (pair.name, names))

        game.activate()
        expect_focus(game, window, pyatspi, "Row 1, column 1, upper triangle, 4, given",
                     "the window taking the keyboard")
        game.key("Down")
        expect_focus(game, window, pyatspi, "Row 1, column 1, lower triangle, empty",
                     "Down to the lower triangle")
        game.key("Down")
        expect_focus(game, window, pyatspi, "Row 2, column 1, upper triangle, empty",
                     "Down to the next pair")
        game.key("3")
        expect_name_event(game, "Row 2, column 1, upper triangle, 3", "3 placed")
    finally:
        game.close()


def main():
    binary, folder = sys.argv[1], sys.argv[2]
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"])
    try:
        time.sleep(1)  # the bus comes up before anyone asks for it
        import pyatspi

        sudoku(binary, folder, pyatspi)
        tridoku(binary, folder, pyatspi)
    finally:
        launcher.terminate()
        launcher.wait()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
