#!/usr/bin/env python3
"""The protected page as a screen reader gets it on the real AT-SPI bus, in
Firefox ESR on a display (not headless) with accessibility on, as Orca has it:
a report's every heading named, and the whole of a 500,000-character text in
the frame's document. Run through accessibility_events.sh, which provides
Xvfb, a session bus and the AT-SPI bus.

  accessibility_events.sh python3 browser_page_atspi.py PROTECTED-PAGE WRITER WORK

Exits 77 (skipped) where pyatspi, xdotool or Firefox is missing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "support"))
sys.path.insert(0, HERE)
import atspi_bus as bus  # noqa: E402  (re-executes under the system's python3 where pyatspi is)

os.environ["BROWSER_PAGE_REEXEC"] = "1"
import browser_page as page  # noqa: E402

import pyatspi  # noqa: E402


def firefox_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "firefox" in bus.name_of(app).lower():
            return app
    return None


def walk(node, out, depth=0):
    """Every object below node, as a screen reader's review walks them."""
    if node is None or depth > 80:
        return out
    out.append(node)
    try:
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), out, depth + 1)
    except Exception:  # an object gone meanwhile
        pass
    return out


def content_document(app):
    """The frame's document: the innermost "document web" with the content."""
    documents = [n for n in walk(app, []) if bus.role_of(n) == "document web"]
    return documents[-1] if documents else None


def tree(app):
    """Headings, named headings, and the characters of the content's text."""
    document = content_document(app)
    if document is None:
        return 0, 0, 0
    nodes = walk(document, [])
    headings = [n for n in nodes if bus.role_of(n) == "heading"]
    named = [n for n in headings if bus.name_of(n).strip()]
    characters = 0
    for node in nodes:
        if bus.role_of(node) in ("section", "paragraph", "static"):
            try:
                text = node.queryText()
            except NotImplementedError:
                continue
            # A block's own characters, its children's (an embedded object's
            # place, U+FFFC) counted where they are.
            characters += text.characterCount - text.getText(0, -1).count("\ufffc")
    return len(headings), len(named), characters


def opened(browser, path):
    browser.get("file://" + path)
    result, _ = page.type_and_open(browser, page.PASSWORD)
    page.frame_text(browser)
    return result == "open"


def main():
    if not page.Firefox.available():
        print("SKIP  Firefox ESR is not installed (Debian: firefox-esr)")
        return page.SKIP
    os.makedirs(page.WORK, exist_ok=True)
    headings = page.write_page("<h2>Week 12</h2>" + "".join(
        "<h3>Day %d</h3><p>Slept well on day %d.</p>" % (n, n) for n in range(1, 18)), "atspi-headings")
    text_page = page.write_page(page.LONG_TEXT, "atspi-long-text")
    browser = page.Firefox(headless=False)
    try:
        if not bus.check("Firefox is on the accessibility bus", bus.wait_for(firefox_application, 30)):
            return 1
        app = firefox_application()
        ok = opened(browser, headings)
        bus.wait_for(lambda: tree(app)[1] >= 18, 20)
        report = tree(app)
        bus.check("Firefox: a screen reader gets the report's 18 headings, %d of %d named" % (report[1], report[0]),
                  ok and report[0] == 18 and report[1] == 18)
        ok = opened(browser, text_page)
        # Line breaks are the tree's own structure, not characters of its text.
        wanted = len(page.LONG_TEXT) - page.LONG_TEXT.count("\n")
        bus.wait_for(lambda: tree(app)[2] >= wanted, 30)
        text = tree(app)
        bus.check("Firefox: a screen reader gets the whole text, %d of %d characters" % (text[2], wanted),
                  ok and text[2] >= wanted)
    finally:
        browser.quit()
    return 1 if bus.failures else 0


if __name__ == "__main__":
    sys.exit(main())
