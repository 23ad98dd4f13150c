#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program through pyatspi, as a screen reader does, and
checks what a user of one needs: every control's role and name, a name on
every container, the links (a link role, not focusable, a default action
that opens the data page), the About dialog (modal, its image named), the
edit menu that follows it (a menu in the tree while open), and that a commit
announces only the boxes whose text changed. Prints one line per check;
exits 1 if any failed."""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

DATA_PAGE = ("http://eosweb.larc.nasa.gov/PRODOCS/ceres/EBAF/Quality_Summaries/"
             "CER_EBAF_Terra_Edition1A.html")
CAPTION = "Convert temperatures and computer power"
BOXES = ["Power, W/m²", "Albedo, %", "Temperature, K", "Temperature, °C", "Temperature, °F"]
BUTTONS = ["TOA = 1,361 W/m²", "TOA / 4 = 340.25 W/m²", "Compute"]
QUANTITIES = ["power", "albedo", "temperature"]
RADIOS = [f"Change {a}, compute {b}" for a in QUANTITIES for b in QUANTITIES]
ROWS = [f"Change {a}" for a in QUANTITIES]
MATRIX = "Change and compute"
LINKS = ["Power from the sun at the Top of Atmosphere (TOA)", "= 1,361 W/m2 +/- 4.2 W/m2 (2 sigma)"]

passed = 0
failed = 0


def check(ok, what):
    global passed, failed
    print(("PASS   " if ok else "FAIL!  ") + what, flush=True)
    if ok:
        passed += 1
    else:
        failed += 1
    return ok


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(find, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(accessible):
    return set(accessible.getState().getStates())


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def center(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(accessible, button=1):
    x, y = center(accessible)
    pyatspi.Registry.generateMouseEvent(x, y, f"b{button}c")
    pump(0.3)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.2)


TAB, RETURN, ESCAPE, MENU = 0xFF09, 0xFF0D, 0xFF1B, 0xFF67


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "caldrix" and app.childCount > 0:
            return app
    return None


def main():
    app = wait_for(find_app, 20)
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    window = wait_for(lambda: next((w for w in app if w is not None and w.name == CAPTION), None))
    if not check(window is not None, f'a top-level object named "{CAPTION}"'):
        return
    check(window.getRole() == pyatspi.ROLE_FRAME, f"the main window's role is frame ({window.getRoleName()})")

    by_name = {}
    for accessible in descendants(window):
        by_name.setdefault(accessible.name, accessible)
        if accessible.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
                                    pyatspi.ROLE_LINK):
            check(accessible.name.strip() != "", f"a {accessible.getRoleName()} has a name")
    for names, role in ((BOXES, pyatspi.ROLE_TEXT), (BUTTONS, pyatspi.ROLE_PUSH_BUTTON),
                        (RADIOS, pyatspi.ROLE_RADIO_BUTTON), (LINKS, pyatspi.ROLE_LINK)):
        for name in names:
            found = by_name.get(name)
            check(found is not None and found.getRole() == role,
                  f'"{name}" is there with the role {found.getRoleName() if found else None}')
    for name in ROWS:
        check(name in by_name, f'the radio row "{name}" is named')
    check(MATRIX in by_name, f'the frame of the radio rows is named "{MATRIX}"')
    unnamed = [a.getRoleName() for a in descendants(window) if a.childCount > 0 and a.name.strip() == ""]
    check(not unnamed, f"no unnamed container ({unnamed})")

    # The links: not Tab stops, and their default action opens the page.
    opened_log = os.environ["OPENED_LOG"]
    for name in LINKS:
        link = by_name.get(name)
        if link is None:
            continue
        check(pyatspi.STATE_FOCUSABLE not in states(link), f'the link "{name}" is no Tab stop')
        actions = action_names(link)
        check(bool(actions) and actions[0].lower() in ("press", "open", "click", "jump"),
              f'the link "{name}" has a default action ({actions})')
        before = open(opened_log).read().count(DATA_PAGE) if os.path.exists(opened_log) else 0
        if actions:
            link.queryAction().doAction(0)
        opened = wait_for(lambda: os.path.exists(opened_log) and open(opened_log).read().count(DATA_PAGE) > before, 5)
        check(bool(opened), f'the link "{name}" opens the data page')

    # A commit: 20 typed into the Celsius box, then Tab. Kelvin, Celsius,
    # Fahrenheit and power change; the albedo stays and must stay silent.
    boxes = {name: by_name[name] for name in BOXES if name in by_name}
    celsius = boxes["Temperature, °C"]
    click(celsius)
    check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(celsius), 5) is not None,
          "a click focuses the Celsius box")
    celsius.queryEditableText().setTextContents("20")
    pump(0.3)
    changes = []

    def note(event):
        if event.source is not None and event.source.name in boxes:
            changes.append((event.source.name, event.type, event.any_data))

    pyatspi.Registry.registerEventListener(note, "object:text-changed")
    pump(0.5)
    changes.clear()
    key(TAB)
    pump(1.0)
    pyatspi.Registry.deregisterEventListener(note, "object:text-changed")
    changed = sorted({name for name, _, _ in changes})
    check(changed == sorted(["Power, W/m²", "Temperature, K", "Temperature, °C", "Temperature, °F"]),
          f"a commit tells of the boxes whose text changed, only those ({changed})")
    for name in changed:
        inserts = [data for box, kind, data in changes if box == name and kind.startswith("object:text-changed:insert")]
        check(len(inserts) == 1 and inserts[0] == text_of(boxes[name]),
              f'"{name}" announces its new text once ({inserts})')
    fahrenheit = boxes["Temperature, °F"]
    check(pyatspi.STATE_FOCUSED in states(fahrenheit) and text_of(fahrenheit) == "68.00",
          f"the box Tab moved to reads its new value ({text_of(fahrenheit)})")

    # The About dialog over a box, closed with OK, and the edit menu after it.
    power = boxes["Power, W/m²"]
    click(power, 3)
    dialog = wait_for(lambda: next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG
                                    and pyatspi.STATE_SHOWING in states(w)), None))
    if check(dialog is not None, "a right click opens a dialog"):
        check(dialog.name == "About", f'the dialog is named "About" ({dialog.name})')
        check(pyatspi.STATE_MODAL in states(dialog), "the About dialog is modal")
        images = [a for a in descendants(dialog) if a.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON,
                                                                      pyatspi.ROLE_LABEL) and a.name == ""]
        check(not images, f"no unnamed label or image in the About dialog ({len(images)})")
        key(RETURN)
        menu = wait_for(lambda: next((a for a in descendants(app) if a.getRole() in (pyatspi.ROLE_MENU,
                                      pyatspi.ROLE_POPUP_MENU) and pyatspi.STATE_SHOWING in states(a)), None), 5)
        check(menu is not None, "the edit menu that follows is in the tree while open")
        if menu is not None:
            items = [a.name for a in menu if a is not None]
            check("Copy" in " ".join(items) or "copy" in " ".join(items).lower(),
                  f"the menu lists its items ({items})")
        key(ESCAPE)

    # The box whose menu opened took the focus from the one before it.
    pump(0.5)
    power_focused = pyatspi.STATE_FOCUSED in states(power)
    check(power_focused, "the box whose edit menu opened has the focus")

    # The same from the keyboard (the Menu key, Enter on OK): the menu comes
    # with its first item selected, as a menu opened from the keyboard does.
    key(MENU)
    dialog = wait_for(lambda: next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG
                                    and pyatspi.STATE_SHOWING in states(w)), None))
    if check(power_focused and dialog is not None, "the Menu key in a box opens the About dialog"):
        wait_for(lambda: pyatspi.STATE_ACTIVE in states(dialog), 5)
        key(RETURN)
        menu = wait_for(lambda: next((a for a in descendants(app) if a.getRole() in (pyatspi.ROLE_MENU,
                                      pyatspi.ROLE_POPUP_MENU) and pyatspi.STATE_SHOWING in states(a)), None), 5)
        selected = [a.name for a in (menu or []) if a is not None and
                    states(a) & {pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED}]
        check(menu is not None and len(selected) == 1, f"the edit menu comes with its selected item ({selected})")
        key(ESCAPE)

    print(f"screen reader check: {passed} passed, {failed} failed", flush=True)


if __name__ == "__main__":
    main()
    sys.exit(1 if failed else 0)
