#!/usr/bin/env python3
"""Opening protected pages of 1 and 20 MiB, in lines and without a line break,
in headless Chromium and Firefox ESR: the time from Enter to every block of the
text in the frame, and the longest time the page did not answer meanwhile.
Beside each browser's figures, in the same run, the reference: the same
browser's bare key derivation (Web Crypto PBKDF2-HMAC-SHA-256 at the page's
310,000 iterations), which every opening waits for.

  bench/bench_page.py build/protected-page [RUNS]     (default 3 runs, the median)

Not run by the test suite; the browsers and the client are those of
tests/browser_page.py.
"""
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "build/protected-page"
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 3
WORK = tempfile.mkdtemp(prefix="bench-page-")
# tests/browser_page.py reads its tool, writer and work folder from the command line.
sys.argv = [sys.argv[0], TOOL, os.path.join(HERE, "..", "tests", "data", "independent_export.py"), WORK]
os.environ["BROWSER_PAGE_REEXEC"] = "1"
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
import browser_page as page  # noqa: E402

# Started by a synchronous script; its result is polled, under a name of its
# own for each run (Firefox's remote protocol keeps what an earlier run left).
REFERENCE = """
window.__ref = null;
var subtle = window.crypto.subtle;
var started = performance.now();
subtle.importKey("raw", new TextEncoder().encode("amber-kite-44"), "PBKDF2", false, ["deriveBits"]).then(function (key) {
  return subtle.deriveBits({name: "PBKDF2", hash: "SHA-256", salt: new Uint8Array(16), iterations: 310000}, key, 512);
}).then(function () { window.__ref = performance.now() - started; });
"""


RUN = [0]


def reference(browser):
    RUN[0] += 1
    name = "__ref%d" % RUN[0]
    browser.script(REFERENCE.replace("__ref", name))
    return page.wait_for(browser, "return window.%s;" % name) / 1000.0


def main():
    pages = [(label, size, breaks, page.write_page(page.words(size, breaks), "bench-%d-%s" % (size, breaks)))
             for label, size in (("1 MiB", 1 << 20), ("20 MiB", 20 << 20)) for breaks in (True, False)]
    for kind in (page.Chromium, page.Firefox):
        if not kind.available():
            print("%s: not installed" % kind.name)
            continue
        browser = kind()
        try:
            browser.get("file://" + pages[0][3])
            floor = statistics.median(reference(browser) for _ in range(RUNS))
            print("%s: bare key derivation (reference): %.2f s" % (kind.name, floor))
            for label, size, breaks, path in pages:
                times, waits = [], []
                for _ in range(RUNS):
                    browser.get("file://" + path)
                    page.start_ticks(browser)
                    _, started = page.type_and_open(browser, page.PASSWORD)
                    page.wait_for(browser, page.COMPLETE)
                    times.append(time.monotonic() - started)
                    waits.append(page.longest_tick(browser))
                shape = "in lines" if breaks else "without a line break"
                opened = statistics.median(times)
                print("%s: %s %s: %.2f s = %.1fx the reference; longest time without an answer %.0f ms"
                      % (kind.name, label, shape, opened, opened / floor, statistics.median(waits)))
        finally:
            browser.quit()


if __name__ == "__main__":
    main()
