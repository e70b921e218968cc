#!/usr/bin/env python3
"""Drives the viewer by keys alone with Orca running and prints what Orca
says after each key, from its debug log.

Run by scripts/orca-transcript under tests/accessibility_events.sh --openbox,
which provides Xvfb, openbox and a private AT-SPI bus: Orca started here
hears only this bus. Orca is started without --replace, which would end
every Orca of the user.

Usage: orca_transcript.py VIEWER EXPORT PASSWORD
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from atspi_bus import focus, keys, pump, stop, type_text, window_id  # noqa: E402

viewer, export, password = sys.argv[1:4]
work = tempfile.mkdtemp(prefix="orca-transcript-")
log = os.path.join(work, "orca.log")
SETTLE = float(os.environ.get("ORCA_SETTLE", "3"))

orca = subprocess.Popen(["orca", "--user-prefs", os.path.join(work, "prefs"), "--debug-file", log],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
read_up_to = 0


def spoken_since():
    """The texts Orca spoke since the last call."""
    global read_up_to
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8", errors="replace") as out:
        out.seek(read_up_to)
        new = out.read()
        read_up_to = out.tell()
    # A line per text: "SPEECH OUTPUT: 'the text' {voice…}"; the keys'
    # own echo ("w ", "tab ") is left out.
    said = [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{|$)", new, re.MULTILINE | re.DOTALL)]
    return [s for s in said if not s.endswith(" ")]


def step(label, *names, text=None, fresh=True):
    if fresh:
        spoken_since()
    if text is not None:
        type_text(text)
    if names:
        keys(*names)
    time.sleep(SETTLE)
    # Orca writes what it said to its log as the next event arrives: a
    # modifier alone, which it says nothing of, brings it.
    keys("Shift_L")
    time.sleep(0.5)
    pump(0.2)
    said = [s for s in spoken_since() if s.strip()]
    # The log indents the lines after the first of a text.
    lines = [re.sub(r"\n\s*", " / ", s) for s in said]
    print(f"{label}\n    " + ("\n    ".join(lines) if lines else "(nothing)"))


try:
    end = time.monotonic() + 20
    while time.monotonic() < end and not (os.path.exists(log) and os.path.getsize(log) > 0):
        time.sleep(0.2)
    time.sleep(3)
    spoken_since()
    program = subprocess.Popen([viewer, export], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        dialog = window_id("^Password$", 60)
        focus(dialog)
        step("The password dialog opens", fresh=False)
        step("Password typed, Return", "Return", text=password)
        step("Tab: the Overview report", "Tab")
        step("Down", "Down")
        step("Down", "Down")
        step("Ctrl+Tab: the Timeline page", "ctrl+Tab")
        for _ in range(8):
            step("Tab", "Tab")
        step("Left", "Left")
        step("Home", "Home")
        step("Page Down", "Next")
        step("Ctrl+F: the filter", "ctrl+f")
        step("walk typed", text="walk")
        step("Escape: the filter emptied", "Escape")
        step("Tab: the table", "Tab")
        step("Down", "Down")
        step("Down", "Down")
        step("Right", "Right")
        step("Alt+Up: sorted", "alt+Up")
        step("Ctrl+G: go to date", "ctrl+g")
        keys("ctrl+a")
        step("yesterday typed, Return", "Return", text="yesterday")
        step("Escape", "Escape")
        step("Ctrl+W: closed", "ctrl+w")
    finally:
        stop(program)
finally:
    stop(orca)
    if os.environ.get("ORCA_KEEP_LOG"):
        print("Orca's log:", log)
    else:
        subprocess.run(["rm", "-rf", work])
