#!/usr/bin/env python3
"""What a screen reader hears of the project window, checked from outside over AT-SPI.

    tests/app/project_window_reader_check.py PROGRAM LOCALE PROJECT

Starts PROGRAM with the project file PROJECT (the worked example) on the X display and the session bus it is
run in (tests/app/screen_reader_session.sh), with Qt's accessibility bridge on, the given locale and a data
folder of its own (no recovery copy of another run is offered), and checks, as Orca would see them:
- the window is titled with the project's file;
- the tree is there, named, with the columns' headers named by their captions (units included);
- its cells are named by what they show: a segment's name, its pipe, a machine's pressure;
- the summary under the tree is named by what it says, the lowest pressure at a machine;
- the ring's cell of a line that is no ring has a name and is a check box (its role, or its state where the
  bridge hands that on), not checked;
- a cell edited from the keyboard (F2 on "Ana hat"'s name, then on its length; the keys given with xdotool)
  has its editor in the tree, named by its column, with the cell's text, and the focus on it.
Exits 0 when all holds, 1 with what failed otherwise.
"""

import os
import shutil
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


def table_of(tree):
    try:
        return tree.queryTable()
    except NotImplementedError:
        return None


def column_of(table, caption):
    for i in range(table.nColumns):
        if table.getColumnDescription(i) == caption:
            return i
    return None


def row_of(table, name):
    for row in range(table.nRows):
        cell = table.getAccessibleAt(row, 0)
        if cell is not None and cell.name == name:
            return row
    return None


def editor_in(tree, depth=0):
    """The editable text under the tree: the editor of a cell, where a reader walking the tree finds it."""
    if tree is None or depth > 4:
        return None
    for i in range(tree.childCount):
        node = tree.getChildAtIndex(i)
        if node is None or node.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM,
                                              pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER):
            continue
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE):
            return node
        found = editor_in(node, depth + 1)
        if found is not None:
            return found
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def wait_for_editor(tree, caption, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        editor = editor_in(tree)
        if editor is not None and editor.name == caption:
            return editor
        time.sleep(0.1)
    return None


def ring_and_editors(tree, table):
    failures = []
    if table is None:
        return ["the tree is no table"]
    row, ring, length = row_of(table, "Ana hat"), column_of(table, "Halka"), column_of(table, "Uzunluk (m)")
    if None in (row, ring, length):
        return [f"no row of 'Ana hat' or no column 'Halka' or 'Uzunluk (m)': {row}, {ring}, {length}"]
    cell = table.getAccessibleAt(row, ring)
    state = cell.getState()
    checkable = cell.getRole() == pyatspi.ROLE_CHECK_BOX or state.contains(pyatspi.STATE_CHECKABLE)
    if not cell.name or not checkable or state.contains(pyatspi.STATE_CHECKED):
        failures.append(f"the ring cell of 'Ana hat' is named {cell.name!r}, a {cell.getRoleName()}, checkable "
                        f"{state.contains(pyatspi.STATE_CHECKABLE)}, checked {state.contains(pyatspi.STATE_CHECKED)}")

    if shutil.which("xdotool") is None:
        return failures + ["xdotool is not installed: the editors are not checked"]
    subprocess.run(["xdotool", "search", "--sync", "--name", "worked_example", "windowfocus", "--sync"], check=True)
    # The network's row is current at first: down to "Ana hat", its name edited, then its length.
    for caption, shown, moves in (("Ad", "Ana hat", ["Down"]), ("Uzunluk (m)", "60", ["Right", "Right"])):
        keys(*moves, "F2")
        editor = wait_for_editor(tree, caption)
        if editor is None:
            failures.append(f"no editor named {caption!r} in the tree while its cell is edited")
        else:
            text = editor.queryText().getText(0, -1)
            if text != shown:
                failures.append(f"the editor {caption!r} holds {text!r}, not {shown!r}")
            if not editor.getState().contains(pyatspi.STATE_FOCUSED):
                failures.append(f"the editor {caption!r} does not have the focus")
        keys("Escape")
    return failures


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

        failures += ring_and_editors(tree, table_of(tree))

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
