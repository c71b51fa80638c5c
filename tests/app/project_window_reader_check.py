#!/usr/bin/env python3
"""What a screen reader hears of the project window, checked from outside over AT-SPI.

    tests/app/project_window_reader_check.py PROGRAM LOCALE PROJECT

Starts PROGRAM with the project file PROJECT (the worked example) on the X display and the session bus it is
run in (tests/app/screen_reader_session.sh), with Qt's accessibility bridge on, the given locale and a data
folder of its own (no recovery copy of another run is offered), and checks, as Orca would see them:
- the window is titled with the project's file;
- the tree is there, named, with the columns' headers named by their captions (units included);
- its cells are named by what they show: a segment's name, its pipe, a machine's pressure;
- the summary under the tree is named by what it says, the lowest pressure at a machine.
Exits 0 when all holds, 1 with what failed otherwise.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from screen_reader_check import application, find, report


def names_of(node, role, depth=0, found=None):
    found = [] if found is None else found
    if node is None or depth > 14:
        return found
    if node.getRole() == role:
        found.append(node.name)
    for i in range(node.childCount):
        names_of(node.getChildAtIndex(i), role, depth + 1, found)
    return found


def main():
    program, locale, project = sys.argv[1], sys.argv[2], sys.argv[3]
    data_folder = tempfile.TemporaryDirectory()
    data = data_folder.name
    environment = dict(os.environ, LC_ALL=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       XDG_DATA_HOME=data, XDG_CONFIG_HOME=data)
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program, "-platform", "xcb", project], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    try:
        app = application("tesmiran")
        if app is None:
            return report(["the program did not appear on the accessibility bus"])
        frame = find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME)
        name = os.path.basename(project)
        if frame is None or not frame.name.startswith(name):
            failures.append(f"the window is not titled with {name!r}: {frame.name if frame else None!r}")

        tree = None
        deadline = time.monotonic() + 10
        while tree is None and time.monotonic() < deadline:
            tree = find(app, lambda n: n.getRole() in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE))
            time.sleep(0.1)
        if tree is None:
            return report(failures + ["the tree is not on the bus"])
        if tree.name != "Tesisat":
            failures.append(f"the tree is named {tree.name!r}")
        headers = names_of(tree, pyatspi.ROLE_COLUMN_HEADER) + names_of(tree, pyatspi.ROLE_TABLE_COLUMN_HEADER)
        try:
            table = tree.queryTable()
            headers += [table.getColumnDescription(i) for i in range(table.nColumns)]
        except NotImplementedError:
            pass
        for caption in ("Ad", "Uzunluk (m)", "Boru", "Çıkış Basıncı (bar)", "Karar"):
            if caption not in headers:
                failures.append(f"no column header is named {caption!r}: {headers!r}")

        separator = "," if locale.startswith("tr") else "."
        cells = names_of(tree, pyatspi.ROLE_TABLE_CELL) + names_of(tree, pyatspi.ROLE_TREE_ITEM)
        for shown in ("Pres 1", '2 1/2" (DN 65)', f"6{separator}9004", "kayıp"):
            if shown not in cells:
                failures.append(f"no cell is named {shown!r}")

        summary = find(app, lambda n: n.description == "Şebekelerin makinelerdeki en düşük basıncı")
        expected = f"En düşük basınç 6{separator}9004 bar (Pres 1)"
        if summary is None:
            failures.append("the summary is not on the bus")
        elif expected not in summary.name:
            failures.append(f"the summary is named {summary.name!r}, without {expected!r}")
        # The schematic beside the tree: a list whose items are the lines, each named as its row.
        schematic = find(app, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "Şema")
        expected = f'1.1.1.1 Pres 1, 1" (DN 25) · 8 m, 6{separator}9004 bar'
        if schematic is None:
            failures.append("the schematic is not on the bus")
        elif expected not in names_of(schematic, pyatspi.ROLE_LIST_ITEM):
            failures.append(f"no line of the schematic is named {expected!r}: "
                            f"{names_of(schematic, pyatspi.ROLE_LIST_ITEM)!r}")
        if failures:
            return report(failures)
        print("the screen reader hears the project window")
        return 0
    finally:
        process.terminate()
        process.wait(timeout=10)
        data_folder.cleanup()


if __name__ == "__main__":
    sys.exit(main())
