#!/usr/bin/python3
"""Reads the main window as a screen reader does, over the AT-SPI bus, and checks what it hears.

Usage: read-main-window.py TABLES_TEXT
TABLES_TEXT is what gvane-cli tables prints of the data file the window shows; every team of its
first division must be heard in the division table with its points, and the selectors by name.
Exits 0 when all is heard, 1 when not, 77 when the bus cannot be had.
"""
import sys
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is not installed: skipped")
    sys.exit(77)


def first_division(tables_text):
    """The name of the first division in gvane-cli's tables, and its rows (position, team, points)."""
    division, points_column, rows = None, None, []
    for line in tables_text.splitlines():
        if line.startswith("Division: "):
            if division:
                break
            division = line[len("Division: "):]
        elif division and line.startswith(" ##"):
            fields = [line[32 + 8 * c:40 + 8 * c].strip() for c in range(12)]
            points_column = fields.index("Pts")
        elif division and len(line) >= 40 and line[2].isdigit():
            rows.append((line[0:3].strip(), line[5:30].strip(), line[32 + 8 * points_column:40 + 8 * points_column].strip()))
    return division, rows


def nodes(node, depth=0):
    """Every object under node, depth first."""
    yield node
    if depth > 30:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child, depth + 1)


def find_table(timeout=20.0):
    """The program and the division table list of its window, once the program is on the bus;
    None for the program when the bus was never reached."""
    reached = False
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            reached = True
            for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
                if app is None:
                    continue
                for node in nodes(app):
                    if node.name == "Division table" and node.childCount > 0:
                        return app, node
        except Exception:  # the bus is not up yet, or went away
            pass
        time.sleep(0.25)
    return (False if reached else None), None


def main():
    with open(sys.argv[1], encoding="utf-8") as tables:
        division, rows = first_division(tables.read())
    app, table = find_table()
    if app is None:
        print("the accessibility bus could not be reached: skipped")
        return 77
    if table is None:
        print("the division table was not found on the accessibility bus")
        return 1
    heard = [table.getChildAtIndex(i).name for i in range(table.childCount)]
    names = {node.name for node in nodes(app)}
    faults = []
    for position, team, points in rows:
        start = f"{position}, {team}, "
        if not any(row.startswith(start) and f", Team Points {points}, " in row + ", " for row in heard):
            faults.append(f"not heard: {start}... Team Points {points}")
    if len(heard) != len(rows):
        faults.append(f"{len(heard)} rows heard, {len(rows)} in the table")
    if f"Division: {division}" not in names:
        faults.append(f"no selector named Division: {division}")
    if not any(name.startswith("League: ") for name in names):
        faults.append("no selector named League: ...")
    for fault in faults:
        print(fault)
    print(f"{len(heard)} rows heard, e.g. {heard[0] if heard else ''}")
    return 1 if faults else 0


sys.exit(main())
