#!/usr/bin/env python3
"""What a screen reader hears of the running program, checked from outside over AT-SPI.

    tests/app/screen_reader_check.py PROGRAM LOCALE

Starts PROGRAM (the tesmiran executable) on the X display and the session bus it is run in (CTest runs it
on an Xvfb display in a dbus-run-session), with Qt's accessibility bridge on and the given locale (C.UTF-8 or
tr_TR.UTF-8), and checks, as Orca would see them:
- before the first press the two results are there with empty names (not a caption read as a result);
- the inputs are named by their captions;
- after the values are typed and "Hesapla" is pressed, the button raises a description change, its new
  description carries the results (a screen reader speaks a change of the focused control's description),
  and the results' names are the shown texts; the pressure list and the pipe chooser keep the names of their
  captions.
Exits 0 when all holds, 1 with what failed otherwise.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def application(name, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def main():
    program, locale = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, LC_ALL=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program, "-platform", "xcb"], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    try:
        app = application("tesmiran")
        if app is None:
            print("the program did not appear on the accessibility bus", file=sys.stderr)
            return 1

        def by_description(text):
            return find(app, lambda n: n.description == text)

        diameter = by_description("En küçük boru iç çapı, milimetre")
        size = by_description("Seçilecek standart boru ölçüsü")
        for label, what in ((diameter, "diameter"), (size, "size")):
            if label is None:
                failures.append(f"the {what} result is not on the bus")
            elif label.name != "":
                failures.append(f"before a press the {what} result is named {label.name!r}")

        def role_named(role, prefix):
            return find(app, lambda n: n.getRole() == role and n.name.startswith(prefix))

        flow = role_named(pyatspi.ROLE_TEXT, "Serbest Hava Debisi")
        length = role_named(pyatspi.ROLE_TEXT, "Efektif Boru Uzunluğu")
        button = find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and "Hesapla" in n.name.replace("&", ""))
        if flow is None or length is None:
            failures.append("the inputs are not named by their captions")
        if button is None:
            failures.append("the button is not on the bus")
        if failures:
            return report(failures)

        flow.queryEditableText().setTextContents("10")
        length.queryEditableText().setTextContents("100")
        pressure = find(app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name.startswith("Giriş Basıncı"))
        if pressure is None:
            combo = find(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX)
            pressure = find(combo, lambda n: n.getRole() == pyatspi.ROLE_TEXT) if combo is not None else None
        if pressure is None:
            return report(["the pressure input is not on the bus"])
        pressure.queryEditableText().setTextContents("7")

        heard = []
        pyatspi.Registry.registerEventListener(
            lambda event: heard.append(event.any_data) if event.source == button else None,
            "object:property-change:accessible-description")
        button.queryComponent().grabFocus()
        button.queryAction().doAction(0)
        deadline = time.monotonic() + 10
        while not heard and time.monotonic() < deadline:
            while GLib.MainContext.default().iteration(False):
                pass
            time.sleep(0.05)

        separator = "," if locale.startswith("tr") else "."
        expected_diameter = f"60{separator}8"
        # Qt 6.4 puts the object, not the new text, into the event; the text is the object's description.
        if not heard:
            failures.append("no description change of the button reached the bus")
        elif not (expected_diameter in button.description and '2 1/2" (DN 65)' in button.description):
            failures.append(f"the button's new description lacks the results: {button.description!r}")
        if diameter.name != expected_diameter:
            failures.append(f"after the press the diameter result is named {diameter.name!r}")
        if size.name != '2 1/2" (DN 65)':
            failures.append(f"after the press the size result is named {size.name!r}")
        # The lists keep the names of their captions once they hold a value, never a bare value.
        for caption in ("Giriş Basıncı", "Boru"):
            if role_named(pyatspi.ROLE_COMBO_BOX, caption) is None:
                names = []
                find(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and names.append(n.name) and False)
                failures.append(f"after the press no list is named {caption!r}: {names!r}")
        return report(failures)
    finally:
        process.terminate()
        process.wait(timeout=10)


def report(failures):
    for failure in failures:
        print(failure, file=sys.stderr)
    if not failures:
        print("the screen reader hears the results")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
