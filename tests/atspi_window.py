#!/usr/bin/python3
"""The application NAME as the accessibility registry (AT-SPI) shows it to screen readers.
    atspi_window.py NAME [SECONDS]
prints the role and name of each top-level object, one "role|name" line each, once it appears.
    atspi_window.py --tree-and-events NAME WINDOW
checks the tree of the main window (roles, names, what is showing, what is checked), then gives
the X window WINDOW the keyboard focus, presses keys (xdotool) and checks the events a screen reader is sent: eight Tabs
say nothing of the verdicts, Space on "P2: Geschichte" checks it and shows the notification with
the sentence on the verdicts it changed, a second Space on it changes nothing. Prints what went
wrong and exits 1, or exits 0."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TOP_LEVEL_WAIT = 20

SOCIAL_MET = "Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt: erfüllt"
SOCIAL_NOT_MET = "Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt: nicht erfüllt"
SENTENCE = "Erfüllt: Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt. 1 von 7 Regeln erfüllt."

# (role, name, showing, checked) of objects at start; None: not checked here.
AT_START = [
    ("panel", "P1 und P2: schriftliche Prüfungen auf erhöhtem Anforderungsniveau", True, None),
    ("panel", "Gesellschaftswissenschaftliches Aufgabenfeld", True, None),
    ("panel", "Verbindliche Prüfungsfächer", True, None),
    ("image", "Beide Prüfungen auf erhöhtem Niveau gewählt: nicht erfüllt", True, None),
    ("image", "Beide Prüfungen auf erhöhtem Niveau gewählt: erfüllt", False, None),
    ("image", SOCIAL_NOT_MET, True, None),
    ("image", SOCIAL_MET, False, None),
    ("image", "Logo", True, None),
    ("image", "Ende: Programm schließen", True, None),
    ("check box", "P1: Deutsch", True, False),
    ("check box", "P2: Geschichte", True, False),
    ("check box", "Besondere Lernleistung: gesellschaftswissenschaftliches Aufgabenfeld", True, False),
    ("check box", "Mathematik", True, False),
    ("push button", "BLL kann Deutsch nicht ersetzen", True, None),
    ("push button", "Besondere Lernleistung löschen", True, None),
    ("label", "mathematisch-naturwissenschaftliches Aufgabenfeld", True, None),
    ("notification", "", False, None),
]
AFTER_SPACE = [
    ("check box", "P2: Geschichte", True, True),
    ("check box", "P1: Geschichte", True, False),
    ("image", SOCIAL_NOT_MET, False, None),
    ("image", SOCIAL_MET, True, None),
    ("notification", SENTENCE, True, None),
]


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def windows(name):
    app = application(name)
    return [(child.getRoleName(), child.name) for child in app if child is not None] if app else []


def print_windows(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = windows(name)
        if found:
            for role, title in found:
                print(f"{role}|{title}")
            return 0
        time.sleep(0.2)
    print(f"atspi_window: no application {name} in the registry", file=sys.stderr)
    return 1


def descendants(obj):
    for child in obj:
        if child is not None:
            yield child
            yield from descendants(child)


def check_tree(window, cases, problems):
    objects = list(descendants(window))
    for role, name, showing, checked in cases:
        found = [o for o in objects if o.getRoleName() == role and o.name == name]
        if len(found) != 1:
            problems.append(f"{len(found)} objects of role {role} named {name!r}, not one")
            continue
        state = found[0].getState()
        if state.contains(pyatspi.STATE_SHOWING) != showing:
            problems.append(f"{role} {name!r}: showing is not {showing}")
        if checked is not None and state.contains(pyatspi.STATE_CHECKED) != checked:
            problems.append(f"{role} {name!r}: checked is not {checked}")
    return objects


def check_whole_window(window, objects, problems):
    """Nothing inside the window is a window itself (a screen reader's review would stop at it),
    every control the focus can reach has a name, and every picture is an image."""
    frames = [o.name for o in objects if o.getRoleName() == "frame"]
    if frames:
        problems.append(f"frames inside the window: {frames}")
    unnamed = [o.getRoleName() for o in objects
               if o.getState().contains(pyatspi.STATE_FOCUSABLE) and not o.name]
    if unnamed:
        problems.append(f"focusable objects without a name: {unnamed}")
    images = [o for o in objects if o.getRoleName() == "image"]
    showing = [o for o in images if o.getState().contains(pyatspi.STATE_SHOWING)]
    if (len(images), len(showing)) != (16, 9):
        problems.append(f"{len(images)} images with {len(showing)} showing, not 16 with 9")


class Events:
    """The events a screen reader is sent while keys are pressed, step by step."""

    def __init__(self):
        self.seen = []
        self.steps = {}

    def heard(self, event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:  # an object that has gone in the meantime
            role, name = "?", "?"
        self.seen.append((event.type, event.detail1, role, name))

    def run(self, steps):
        """Presses the keys of each (label, keys) step, two seconds apart, the first two seconds
        after listening begins: the program sends events only once it has learnt that someone
        listens, and a step's events must have come before the next one begins."""
        listened = ["object:state-changed:checked", "object:state-changed:showing"]
        pyatspi.Registry.registerEventListener(self.heard, *listened)
        loop = GLib.MainLoop()
        pending = list(steps)

        def next_step():
            if not pending:
                loop.quit()
                return False
            label, keys = pending.pop(0)
            self.steps[label] = len(self.seen)
            for key in keys:
                subprocess.run(["xdotool", "key", key], check=True)
            return True

        GLib.timeout_add(2000, next_step)
        GLib.timeout_add_seconds(60, loop.quit)
        loop.run()
        pyatspi.Registry.deregisterEventListener(self.heard, *listened)

    def during(self, label, following):
        return self.seen[self.steps[label]:self.steps[following] if following else None]


def check_tree_and_events(name, window_id):
    problems = []
    deadline = time.monotonic() + TOP_LEVEL_WAIT
    while not windows(name) and time.monotonic() < deadline:
        time.sleep(0.2)
    app = application(name)
    if app is None:
        print(f"atspi_window: no application {name} in the registry", file=sys.stderr)
        return 1
    window = app[0]
    objects = check_tree(window, AT_START, problems)
    check_whole_window(window, objects, problems)

    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    events = Events()
    events.run([("tabs", ["Tab"] * 8), ("space", ["space"]), ("again", ["space"]), ("end", [])])
    notices = lambda seen: [e for e in seen if e[2] == "notification"]
    tabs, space, again = (events.during("tabs", "space"), events.during("space", "again"),
                          events.during("again", "end"))
    if notices(tabs) or [e for e in tabs if e[0].endswith("checked")]:
        problems.append(f"Tab alone sent {tabs}")
    if ("object:state-changed:checked", 1, "check box", "P2: Geschichte") not in space:
        problems.append(f"Space did not check P2: Geschichte: {space}")
    if notices(space) != [("object:state-changed:showing", 1, "notification", SENTENCE)]:
        problems.append(f"Space did not show the notification once with the sentence: {space}")
    if ("object:state-changed:showing", 1, "image", SOCIAL_MET) not in space:
        problems.append(f"Space did not show the social field's thumbs-up: {space}")
    if [e for e in again if e[2] in ("notification", "check box")]:
        problems.append(f"Space on the chosen button again sent {again}")
    check_tree(window, AFTER_SPACE, problems)

    for problem in problems:
        print(f"atspi_window: {problem}", file=sys.stderr)
    return 1 if problems else 0


def main():
    if sys.argv[1] == "--tree-and-events":
        return check_tree_and_events(sys.argv[2], sys.argv[3])
    return print_windows(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else TOP_LEVEL_WAIT)


if __name__ == "__main__":
    sys.exit(main())
