#!/usr/bin/env python3
"""What a screen reader receives from the real program over the AT-SPI bus.

Run by accessibility_events.sh, which provides Xvfb, a private session bus
and the AT-SPI bus. Starts the viewer on the demo export, listens on the bus
as a screen reader does (pyatspi), types the password with xdotool and then
moves through the chart by keys. Fails when a typed character of the
password reaches the bus, when the password field's text reads back
unmasked, or when a move of the chart's selected day says nothing.

Usage: accessibility_bus.py VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE
Exits 77 (skipped) where pyatspi or xdotool is missing.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspi_bus import (PAUSE, check, events, failures, find, focus, focused, keys, listen, name_of,  # noqa: E402
                       pump, pyatspi, role_of, stop, viewer_application, wait_for, window_id)

viewer, demo, password, title = sys.argv[1:5]


listen(
    "object:text-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:value-changed",
    "focus:",
    "object:announcement",
    "object:text-caret-moved",
)

# The welcome page: its texts come with the button that has the keyboard.
program = subprocess.Popen([viewer], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
try:
    welcome = window_id("^Vindoro Viewer$", 60)
    check("the welcome page opens", welcome is not None)
    wait_for(lambda: viewer_application() is not None, 10)
    button = find(viewer_application(), lambda a: role_of(a) == "push button" and name_of(a) == "Open file...")
    description = button.description if button is not None else ""
    check("the open button reads the introduction and the notice with it",
          "You need the password" in description and "not change or save" in description
          and "drag a .vindoro file" in description and "entries the person made" in description,
          repr(description))
finally:
    stop(program)

program = subprocess.Popen([viewer, demo], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
try:
    dialog = window_id("^Password$", 60)
    check("the password dialog opens", dialog is not None)
    if dialog is None:
        sys.exit(1)
    focus(dialog)
    wait_for(lambda: viewer_application() is not None, 10)
    field = find(viewer_application(), lambda a: role_of(a) == "password text")
    check("the password field is on the bus as a password text", field is not None)

    events.clear()
    subprocess.run(["xdotool", "type", "--delay", "40", password], check=True)
    wait_for(lambda: sum(1 for e in events if e["type"].startswith("object:text-changed:insert")) >= len(password), 5)
    pump(0.5)
    inserted = [e for e in events if e["type"].startswith("object:text-changed:insert") and e["role"] == "password text"]
    check(
        "every typed character raised a text change",
        len(inserted) >= len(password),
        f"{len(inserted)} insertions for {len(password)} characters",
    )
    carried = sorted({c for e in events for c in e["data"] if c in password})
    check("no event carries a typed character", not carried, f"characters {''.join(carried)!r} were on the bus")
    field = find(viewer_application(), lambda a: role_of(a) == "password text")
    if field is not None:
        # Read back as a screen reader reads a field: masked, or nothing.
        text = field.queryText().getText(0, field.queryText().characterCount)
        check("the field's text reads back masked", not set(text) & set(password), repr(text))
    keys("Return")
    main = window_id("^" + title + "$", 60)
    check("the file opens", main is not None)
    if main is None:
        sys.exit(1)
    focus(main)

    # The Timeline page, then Tab until the chart has the keyboard.
    keys("ctrl+Tab")
    pump(0.5)

    def tab_until(reached, most):
        """Tab, key by key, until what is reached has the focus."""
        events.clear()
        for _ in range(most):
            keys("Tab")
            if wait_for(reached, 1):
                return True
        return bool(reached())

    check("Tab reaches the chart", tab_until(lambda: focused("list") or focused("list item"), 12))
    chart = find(viewer_application(), lambda a: role_of(a) == "list" and name_of(a) == "Timeline chart")
    check("the chart is a list of days, named, with its keys", chart is not None
          and "Left and Right" in chart.description, repr(chart.description if chart is not None else None))
    wait_for(lambda: focused("list item"), 2)
    check("the chart's selected day has the focus with it", bool(focused("list item")),
          f"{[e for e in events if 'focus' in e['type']]}")

    # Every move of the selected day is a new focus with the day's words.
    spoken = []
    for key in ("Home", "Right", "Right", "End", "Page_Up", "Left"):
        events.clear()
        keys(key)
        wait_for(lambda: focused("list item"), 3)
        names = [e["name"] for e in focused("list item")]
        check(f"{key} on the chart is heard", bool(names), "no focus event of a day")
        if names:
            spoken.append(names[-1])
            # The tooltip's words: the long date first, then the day's values.
            first, _, rest = names[-1].partition("\n")
            check(f"{key}: the day is spoken with its values",
                  any(year in first for year in ("2025", "2026", "2027")) and rest != "", repr(names[-1]))
    print("  heard:", " | ".join(s.replace("\n", " / ") for s in spoken[:3]))
    check("each move names another day", len(set(spoken)) == len(spoken), repr(spoken))

    # A zoom step on the chart is said there; the zoom box names its choice.
    for key, zoom in (("minus", "Months"), ("plus", "Weeks")):
        events.clear()
        keys(key)
        said = lambda: [n for n in (e["name"] for e in focused("list item")) if n.startswith("Zoom: ")]
        wait_for(said, 3)
        check(f"{key} on the chart says the new zoom", any(d.startswith(f"Zoom: {zoom}\n") for d in said()),
              repr(said()))

    # The zoom box says its choice, not only its label.
    box = find(viewer_application(), lambda a: role_of(a) == "combo box")
    check("the zoom box is named with its choice", box is not None and name_of(box) == "Zoom: Weeks",
          repr(name_of(box) if box is not None else None))

    # A new choice in the box, by keys, is said.
    events.clear()
    for _ in range(8):
        keys("shift+Tab")
        if wait_for(lambda: focused("combo box"), 1):
            break
    events.clear()
    keys("Down")
    wait_for(lambda: [e for e in focused("combo box") if e["name"] == "Zoom: Months"], 3)
    check("Down in the zoom box says the new choice",
          [e["name"] for e in focused("combo box")][-1:] == ["Zoom: Months"],
          repr([(e["role"], e["name"]) for e in events if "focus" in e["type"]]))
    keys("Up")

    # Ctrl+Tab names the page it brings.
    events.clear()
    keys("ctrl+Tab")
    # The tab bar speaks for its current tab; nothing inside the page is
    # focused on the way.
    tabs_focused = lambda: focused("page tab") + focused("page tab list")
    wait_for(tabs_focused, 3)
    pump(0.5)
    check("Ctrl+Tab names the next page", [e["name"] for e in tabs_focused()][-1:] == ["Patterns"],
          repr([(e["role"], e["name"]) for e in events if "focus" in e["type"]]))
    check("Ctrl+Tab goes to the page's tab only", not focused("document frame"),
          repr([(e["role"], e["name"]) for e in events if "focus" in e["type"]]))

    # A report is a document named for what it shows, read line by line,
    # with a table's cells apart and its rows on lines of their own.
    keys("ctrl+shift+Tab", "ctrl+shift+Tab")
    events.clear()
    keys("Tab")
    wait_for(lambda: focused("document frame"), 3)
    reports = focused("document frame")
    check("Tab brings the Overview report, named", [e["name"] for e in reports][-1:] == ["Overview report"],
          repr([(e["role"], e["name"]) for e in events if "focus" in e["type"]]))
    report = find(viewer_application(), lambda a: role_of(a) == "document frame" and name_of(a) == "Overview report")
    if report is not None:
        text = report.queryText()
        whole = text.getText(0, -1)
        check("the report's text has no marks of its own", "\ufdd0" not in whole and "\ufdd1" not in whole
              and "\u2029" not in whole, repr(whole[:200]))
        tab = whole.find("\t")
        check("a table's cells are apart by tabs", tab > 0, repr(whole[:300]))
        if tab > 0:
            line, start, end = text.getTextAtOffset(tab, pyatspi.TEXT_BOUNDARY_LINE_START)
            check("a table's row is one line", line.count("\t") >= 1 and line.endswith("\n")
                  and whole[start:end] == line, repr(line))
        events.clear()
        keys("Down")
        wait_for(lambda: any(e["type"] == "object:text-caret-moved" and e["role"] == "document frame"
                             for e in events), 3)
        check("Down moves the report's caret", any(e["type"] == "object:text-caret-moved" for e in events),
              repr(events[-5:]))

    # The filter's count is said once typing pauses, with the field.
    keys("ctrl+f")
    events.clear()
    subprocess.run(["xdotool", "type", "--delay", "60", "a"], check=True)
    said = lambda: [e["description"] for e in focused("text")
                    if re.search(r"\d+ of [\d,]+ entries|No entries match", e["description"])]
    wait_for(said, 4)
    check("the filter's count is said", bool(said()), repr([(e["role"], e["description"]) for e in focused("text")]))
    print("  heard:", said()[-1:] if said() else None)
    count_said = (said() or [""])[-1]
    # A screen reader run alongside has its time to say it before the next key.
    pump(PAUSE)

    # Tab from the filter into the table, which has the rows the filter
    # shows, and out of it again at once.
    check("Tab reaches a table", tab_until(lambda: focused("table") or focused("table cell"), 4))
    shown = re.search(r"(\d+) of", count_said)
    table = find(viewer_application(), lambda a: role_of(a) == "table" and name_of(a) == "Moods")
    check("the filtered table is on the bus", table is not None and shown is not None, repr(count_said))
    if table is not None and shown:
        rows = table.queryTable().nRows
        check("the filtered table has the shown rows", rows == int(shown.group(1)), f"{rows} rows, {shown.group(0)}")
    # Sorted by keys: the new order is said with the table.
    events.clear()
    keys("alt+Up")
    wait_for(lambda: any("ascending" in e["description"] for e in focused("table")), 3)
    check("Alt+Up sorts and says so", any("ascending" in e["description"] for e in focused("table")),
          repr([(e["role"], e["name"], e["description"]) for e in events if "focus" in e["type"]]))
    events.clear()
    keys("Tab")
    wait_for(lambda: [e for e in events if "focused" in e["type"] and e["detail1"] == 1], 2)
    left = [e["role"] for e in events if "focused" in e["type"] and e["detail1"] == 1]
    check("Tab leaves the table at once", bool(left) and left[-1] not in ("table", "table cell"), repr(left))
finally:
    stop(program)

sys.exit(1 if failures else 0)
