#!/usr/bin/env python3
"""What a screen reader gets from the tables, the text fields and the
dialogs of the real program over the AT-SPI bus.

Run by accessibility_events.sh --openbox, which provides Xvfb with a window
manager, a private session bus and the AT-SPI bus. Fails when:
- a message box opens without its text, a dialog's message or the password
  dialog is not heard;
- a text field does not answer for a character, word, sentence or line at,
  before or after any offset within a second, or reads back other than typed;
- a table's focused cell is not the cell the keyboard is on, after Ctrl+Home,
  moves and Ctrl+End;
- walking the window's accessible tree with a 30-year export open visits
  more objects or takes longer than a screenful of every part should, or the
  memory stays up after the file is closed.

Usage: accessibility_entries.py VIEWER MAKE_EXPORT DEMO_FILE PASSWORD EXPECTED_TITLE
Exits 77 (skipped) where pyatspi or xdotool is missing.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspi_bus import (PAUSE, check, events, failures, focus, focused, keys, listen, name_of,  # noqa: E402
                       pump, pyatspi, role_of, stop, type_text, viewer_application, wait_for, window_id)

viewer, make_export, demo, password, title = sys.argv[1:6]
work = tempfile.mkdtemp(prefix="accessibility-entries-")

# A walk of the whole tree may visit no more than this, in no more time: a
# screenful of each table's cells and the rest of the window. Measured with
# the 30-year export at 1280×1024: about 1,100 objects in 3 s; before the
# tables exposed only what shows, the walk did not end in 120 s.
WALK_MOST_OBJECTS = 4000
WALK_MOST_SECONDS = 30
# What a closed 30-year export may leave in the program's memory.
CLOSE_MOST_MIB = 40

listen("object:state-changed:focused", "focus:", "object:property-change:accessible-description")
# Every text change of the whole run, for the document's own marks.
changes = []
pyatspi.Registry.registerEventListener(
    lambda event: changes.append(event.any_data if isinstance(event.any_data, str) else ""), "object:text-changed")


def last_focused(role):
    found = focused(role)
    return found[-1]["source"] if found else None


def row_of(table, cell, first, column):
    """The row at or below first whose cell in the column is this one."""
    cells = table.queryTable()
    for row in range(first, cells.nRows):
        if cells.getAccessibleAt(row, column) == cell:
            return row, column
    return first, column


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def open_main_window(program_file, secret, expected_title):
    program = subprocess.Popen([viewer, program_file], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    dialog = window_id("^Password$", 60)
    if not check("the password dialog opens", dialog is not None):
        return program, None
    focus(dialog)
    type_text(secret)
    keys("Return")
    main = window_id("^" + expected_title + "$", 120)
    check("the file opens", main is not None)
    if main is not None:
        focus(main)
    return program, main


# Boundaries a screen reader asks for, by its own names.
BOUNDARIES = {
    "character": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def every_boundary_answers(name, field, typed):
    """Every part at, before and after every offset, each within a second."""
    text = field.queryText()
    whole = text.getText(0, -1)
    check(f"{name}: reads back as typed", whole == typed, repr(whole))
    slowest, asked = 0.0, 0
    for offset in range(len(typed) + 1):
        for boundary_name, boundary in BOUNDARIES.items():
            for ask in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                started = time.monotonic()
                try:
                    part, start, end = ask(offset, boundary)
                except Exception as error:  # a field that hangs times the call out
                    check(f"{name}: {ask.__name__} {boundary_name} at {offset} answers", False, str(error))
                    return
                took = time.monotonic() - started
                slowest = max(slowest, took)
                asked += 1
                if took > 1 or part != whole[start:end]:
                    check(f"{name}: {ask.__name__} {boundary_name} at {offset}", False,
                          f"{took:.2f} s, {part!r} for {start}..{end}")
                    return
    print(f"  {name}: {asked} questions, the slowest {slowest * 1000:.0f} ms")
    check(f"{name}: every boundary at every offset answers", True)
    last_word, _, end = text.getTextAtOffset(len(typed), pyatspi.TEXT_BOUNDARY_WORD_START)
    check(f"{name}: the word at the end is the last word", last_word.strip() == typed.split()[-1].strip(".")
          or last_word.strip() == typed.split()[-1], repr(last_word))
    character = text.getTextAtOffset(len(typed), pyatspi.TEXT_BOUNDARY_CHAR)[0]
    check(f"{name}: no character after the end", character == "", repr(character))


try:
    # A message box says its message with the button that has the keyboard.
    not_export = os.path.join(work, "notes.vindoro")
    with open(not_export, "w") as out:
        out.write("only a note\n")
    program = subprocess.Popen([viewer, not_export], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        # What it is shows only once it is opened with a password.
        asked = window_id("^Password$", 60)
        if asked is not None:
            focus(asked)
            type_text("any")
            keys("Return")
        box = window_id("^Open file$", 60)
        check("the message box opens", box is not None)
        wait_for(lambda: viewer_application() is not None, 10)
        said = lambda: [e for e in focused("push button") if "This is not a Vindoro file." in e["description"]]
        wait_for(said, 5)
        check("the message box is heard with its text", bool(said()),
              repr([(e["role"], e["name"], e["description"]) for e in events if "focus" in e["type"]]))
    finally:
        stop(program)

    # The password dialog is heard each time a file is chosen by typing its
    # name and Return in the open dialog; a name that is no file is said.
    program = subprocess.Popen([viewer], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        welcome = window_id("^Vindoro Viewer$", 60)
        focus(welcome)
        wait_for(lambda: viewer_application() is not None, 10)
        keys("ctrl+o")
        chooser = window_id("^Open Vindoro file$", 10)
        check("the open dialog opens", chooser is not None)
        events.clear()
        type_text(os.path.join(work, "nothing-here.vindoro"))
        keys("Return")
        said = lambda: [e for e in focused("text") if "There is no file" in e["description"]]
        wait_for(said, 5)
        check("the open dialog's message is heard", bool(said()),
              repr([(e["role"], e["description"]) for e in events if "focus" in e["type"]][-4:]))
        heard_password = 0
        for attempt in range(4):
            events.clear()
            keys("ctrl+a")
            type_text(demo)
            keys("Return")
            if window_id("^Password$", 10) and wait_for(lambda: focused("password text"), 3):
                heard_password += 1
            keys("Escape")
            wait_for(lambda: window_id("^Password$", 0.1) is None, 5)
            keys("ctrl+o")
            window_id("^Open Vindoro file$", 10)
            pump(0.5)
        check("the password dialog is heard every time", heard_password == 4, f"{heard_password} of 4")
        keys("Escape")
    finally:
        stop(program)

    program, main = open_main_window(demo, password, title)
    try:
        if main is None:
            sys.exit(1)
        # The filter field answers for every part of its text.
        keys("ctrl+f")
        wait_for(lambda: focused("text"), 5)
        typed = "walk in the park. Then tea"
        type_text(typed)
        pump(1)
        field = last_focused("text")
        if check("the filter field has the keyboard", field is not None):
            every_boundary_answers("the filter field", field, typed)
        # Escape empties the field and says that every entry is back.
        events.clear()
        keys("Escape")
        said = lambda: [e for e in focused("text") if re.fullmatch(r"All [\d,]+ entries", e["description"])]
        wait_for(said, 4)
        check("Escape in the filter says every entry is shown", bool(said()),
              repr([(e["role"], e["description"]) for e in focused("text")]))

        # The focused cell is the cell the keyboard is on.
        events.clear()
        keys("Tab")
        wait_for(lambda: focused("table cell"), 3)
        table = next((a for a in (last_focused("table cell"),) if a is not None), None)
        table = table.parent if table is not None else None
        if check("Tab reaches a cell of the table", table is not None and role_of(table) == "table"):
            rows, columns = table.queryTable().nRows, table.queryTable().nColumns
            check("the table is Moods", name_of(table) == "Moods", repr(name_of(table)))
            # Where each key brings the keyboard from where it was; Page Down
            # anywhere further down.
            moves = [("Down", lambda r, c: (r + 1, c)), ("ctrl+Home", lambda r, c: (0, 0)),
                     ("Down", lambda r, c: (r + 1, c)), ("Down", lambda r, c: (r + 1, c)),
                     ("Right", lambda r, c: (r, c + 1)), ("Right", lambda r, c: (r, c + 1)),
                     ("Page_Down", None), ("Up", lambda r, c: (r - 1, c)),
                     ("ctrl+End", lambda r, c: (rows - 1, columns - 1)), ("Left", lambda r, c: (r, c - 1)),
                     ("Up", lambda r, c: (r - 1, c))]
            row, column = 0, 0
            for key, rule in moves:
                events.clear()
                keys(key)
                wait_for(lambda: focused("table cell"), 3)
                cell = last_focused("table cell")
                if rule is not None:
                    where = rule(row, column)
                else:
                    where = row_of(table, cell, row + 1, column)
                truth = table.queryTable().getAccessibleAt(*where)
                check(f"{key}: the cell heard is the cell at {where}", cell is not None and cell == truth,
                      f"heard {name_of(cell)!r}, the cell there is {name_of(truth)!r}")
                if cell is not None:
                    index = cell.getIndexInParent()
                    check(f"{key}: the cell is its table's child", index >= 0
                          and name_of(table.getChildAtIndex(index)) == name_of(cell), f"index {index}")
                row, column = where

        # The parts of the window as a screen reader walks them.
        objects = []

        def gather(node, depth=0):
            if node is None or depth > 40:
                return
            objects.append(node)
            for i in range(node.childCount):
                gather(node.getChildAtIndex(i), depth + 1)

        gather(viewer_application())
        roles = [role_of(o) for o in objects]
        check("no layered pane is named at a focus move", "layered pane" not in roles)
        unnamed = [role_of(o) for o in objects if o.getState().contains(pyatspi.STATE_FOCUSABLE)
                   and role_of(o) in ("filler", "push button", "panel") and not name_of(o)]
        check("nothing that takes the keyboard is unnamed", not unnamed, repr(unnamed))
        tab_lists = [o for o in objects if role_of(o) == "page tab list"]
        check("page tab lists hold their tabs alone", tab_lists and all(
            role_of(t.getChildAtIndex(i)) == "page tab" for t in tab_lists for i in range(t.childCount)),
            repr([[role_of(t.getChildAtIndex(i)) for i in range(t.childCount)] for t in tab_lists]))
        zoom = next((o for o in objects if role_of(o) == "combo box" and name_of(o).startswith("Zoom: ")), None)
        choices = zoom.getChildAtIndex(0) if zoom is not None and zoom.childCount else None
        check("the zoom box lists its choices", choices is not None and choices.childCount == 4,
              repr(role_of(choices) if choices is not None else None))
        # A report is a document of headings and tables, each table with the
        # names of its columns.
        report = next((o for o in objects if role_of(o) == "document frame" and name_of(o) == "Overview report"), None)
        parts = [report.getChildAtIndex(i) for i in range(report.childCount)] if report is not None else []
        headings = [name_of(p) for p in parts if role_of(p) == "heading"]
        tables = [p for p in parts if role_of(p) == "table"]
        check("the report's headings are headings", "Moods" in headings and "Triggers" in headings, repr(headings))
        check("the report's tables are tables", len(tables) >= 3, repr([role_of(p) for p in parts]))
        if tables:
            moods = tables[0].queryTable()
            columns = [moods.getColumnDescription(c) for c in range(moods.nColumns)]
            check("a report table names its columns", "Average" in columns, repr(columns))
            check("a report table's cell holds its value", "%" in name_of(moods.getAccessibleAt(1, 1)),
                  repr(name_of(moods.getAccessibleAt(1, 1))))
        if table is not None:
            day = name_of(table.queryTable().getAccessibleAt(0, 0))
            check("a day is said as the table shows it", day != "" and not re.fullmatch(r"\d{4}-\d\d-\d\d", day),
                  repr(day))

        # Go to date says why a typed text is not a day, and its field
        # answers for every part of its text.
        keys("ctrl+g")
        dialog = window_id("^Go to date$", 10)
        if check("the go-to-date dialog opens", dialog is not None):
            events.clear()
            keys("ctrl+a")
            type_text("yesterday")
            keys("Return")
            said = lambda: [e for e in focused("text") if "is not a date" in e["description"]]
            wait_for(said, 5)
            check("go to date's message is heard", bool(said()),
                  repr([(e["role"], e["description"]) for e in events if "focus" in e["type"]][-4:]))
            field = last_focused("text")
            if field is not None:
                every_boundary_answers("the go-to-date field", field, "yesterday")
            keys("Escape")
        marks = [c[:40] for c in changes if "\u2029" in c or "\ufdd0" in c or "\ufdd1" in c]
        check("no text change carries the document's own marks", changes and not marks,
              f"{len(changes)} changes: {marks[:3]!r}")
    finally:
        stop(program)

    # A note longer than the day report shows: Tab in the report reaches
    # the link to the whole text, which is heard as a link.
    note_content = os.path.join(work, "long-note.json")
    with open(note_content, "w") as out:
        json.dump({"format": 1, "name": "Kim", "from": "2026-03-02", "to": "2026-03-05",
                   "moods": [{"stamp": "2026-03-05T08:00:00", "emotion": 1, "energy": 60,
                              "notes": "A walk by the river. " * 25000}]}, out)
    note_file = os.path.join(work, "long-note.vindoro")
    subprocess.run([make_export, note_content, "note password", note_file, "--iterations", "1000"], check=True)
    program, main = open_main_window(note_file, "note password", "Vindoro Viewer – Kim")
    try:
        if main is not None:
            keys("ctrl+Tab")
            events.clear()
            reached = None
            for _ in range(14):
                keys("Tab")
                if wait_for(lambda: focused("document frame"), 1):
                    break
            # Once the report has the keyboard, Tab moves to its link.
            pump(1)
            keys("Tab")
            if wait_for(lambda: focused("link"), 2):
                reached = focused("link")[-1]
            check("Tab reaches the day report's link, heard as a link", reached is not None
                  and reached["name"] == "Read the whole text",
                  repr([(e["role"], e["name"][:30]) for e in events
                        if e["type"].startswith("object:state-changed:focused") and e["detail1"] == 1]))
    finally:
        stop(program)

    # A long export: the whole tree stays a walk of what shows, and its
    # memory goes when the file closes.
    long_file = os.path.join(work, "thirty-years.vindoro")
    subprocess.run([make_export, "--synthetic", "10950", "10", "--seed", "3", "thirty years of notes",
                    long_file, "--iterations", "1000"], check=True)
    program = subprocess.Popen([viewer], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        welcome = window_id("^Vindoro Viewer$", 60)
        focus(welcome)
        wait_for(lambda: viewer_application() is not None, 10)
        pump(1)
        before = resident_mib(program.pid)
        stop(program)
        program, main = open_main_window(long_file, "thirty years of notes", "Vindoro Viewer – .*")
        if main is None:
            sys.exit(1)
        keys("ctrl+f")
        application = viewer_application()
        tables_ready = lambda: any(e["role"] == "text" for e in focused("text"))
        wait_for(tables_ready, 60)
        pump(3)
        visited = 0
        started = time.monotonic()
        stack = [application]
        while stack and visited < 50000 and time.monotonic() - started < 120:
            node = stack.pop()
            visited += 1
            try:
                stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
            except Exception:
                pass
        took = time.monotonic() - started
        print(f"  the walk: {visited} objects in {took:.1f} s")
        check("the whole tree is a short walk", visited <= WALK_MOST_OBJECTS and took <= WALK_MOST_SECONDS,
              f"{visited} objects in {took:.1f} s")
        walked = resident_mib(program.pid)
        keys("ctrl+w")
        pump(3)
        closed = resident_mib(program.pid)
        print(f"  memory: {before:.0f} MiB at the start, {walked:.0f} MiB after the walk, {closed:.0f} MiB closed")
        # A sanitizer keeps freed memory aside on purpose: nothing to measure.
        if "ASAN_OPTIONS" in os.environ:
            print("  memory not measured under AddressSanitizer")
        else:
            check("the memory goes with the file", closed - before <= CLOSE_MOST_MIB,
                  f"{closed - before:.0f} MiB more than at the start")
    finally:
        stop(program)
finally:
    subprocess.run(["rm", "-rf", work])

sys.exit(1 if failures else 0)
