#!/usr/bin/python3
"""Prints the role and name of each top-level object of the application NAME as the
accessibility registry (AT-SPI) lists it, one "role|name" line each, once it appears.
    atspi_window.py NAME [SECONDS]"""
import sys
import time

import pyatspi


def windows(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return [(child.getRoleName(), child.name) for child in app if child is not None]
    return []


def main():
    name = sys.argv[1]
    deadline = time.monotonic() + float(sys.argv[2] if len(sys.argv) > 2 else 20)
    while time.monotonic() < deadline:
        found = windows(name)
        if found:
            for role, title in found:
                print(f"{role}|{title}")
            return 0
        time.sleep(0.2)
    print(f"atspi_window: no application {name} in the registry", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
