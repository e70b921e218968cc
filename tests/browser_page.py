#!/usr/bin/env python3
"""Opens protected pages in headless Chromium from file://, as a reader would.

  browser_page.py PROTECTED_PAGE_TOOL INDEPENDENT_WRITER WORK_DIR

The pages are written by the protected-page tool (the operations reached by
name). Exits 77 when Chromium, its driver or Selenium is missing.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77


def find_selenium():
    try:
        import selenium  # noqa: F401
        return True
    except ImportError:
        pass
    # Debian's python3-selenium belongs to the system interpreter, which need
    # not be the first python3 on PATH.
    system = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system) \
            and os.environ.get("BROWSER_PAGE_REEXEC") != "1":
        os.environ["BROWSER_PAGE_REEXEC"] = "1"
        os.execv(system, [system] + sys.argv)
    return False


if not find_selenium():
    print("SKIP: Selenium for Python is not installed (Debian: python3-selenium)")
    sys.exit(SKIP)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

TOOL, INDEPENDENT, WORK = sys.argv[1:4]
PASSWORD = "amber-kite-44"
TITLE = "Alex <Example> & co"
failures = []
passes = []


def check(condition, message):
    if condition:
        passes.append(message)
        print("PASS  " + message)
    else:
        print("FAIL  " + message)
        failures.append(message)


def write_page(content, name):
    content_file = os.path.join(WORK, name + ".content")
    with open(content_file, "w", encoding="utf-8") as f:
        f.write(content)
    env = dict(os.environ, TMPDIR=WORK)
    out = subprocess.run([TOOL, "write", TITLE, content_file, PASSWORD, name + ".html"], env=env,
                         stdout=subprocess.PIPE, check=True)
    return out.stdout.decode("utf-8").strip()


def start_browser(extra_arguments=()):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    driver_path = shutil.which("chromedriver")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for argument in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-quic",
                     "--user-data-dir=" + os.path.join(WORK, "profile-%d" % time.monotonic_ns()),
                     "--window-size=1200,900") + tuple(extra_arguments):
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(driver_path), options=options)


def state(driver):
    return driver.execute_script("return document.body.getAttribute('data-state')")


def wait_for_state(driver, wanted, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        current = state(driver)
        if current in wanted:
            return current
        time.sleep(0.005)
    return state(driver)


def visible(driver, element_id):
    return driver.find_element(By.ID, element_id).is_displayed()


def wait_frame_loaded(driver, timeout=30):
    """The content's frame loads its srcdoc on its own time, after the page has opened."""
    deadline = time.monotonic() + timeout
    script = ("var d = document.getElementById('frame').contentDocument;"
              "return !!d && d.URL === 'about:srcdoc' && d.readyState === 'complete';")
    while time.monotonic() < deadline and not driver.execute_script(script):
        time.sleep(0.005)


def frame_text(driver):
    wait_frame_loaded(driver)
    driver.switch_to.frame(driver.find_element(By.ID, "frame"))
    try:
        return driver.find_element(By.TAG_NAME, "body").text, driver.execute_script("return document.title")
    finally:
        driver.switch_to.default_content()


def type_and_open(driver, password):
    field = driver.find_element(By.ID, "password")
    field.clear()
    field.send_keys(password)
    started = time.monotonic()
    field.send_keys(Keys.ENTER)
    result = wait_for_state(driver, ("open", "wrong"))
    return result, time.monotonic() - started


def independent_page(page_path):
    """Our page with its payload replaced by one the independent writer sealed."""
    content = "<p>Grüße vom unabhängigen Schreiber</p>"
    sealed = subprocess.run([sys.executable, INDEPENDENT, "seal", "pass word ß", "1000"],
                            input=content.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    page = re.sub(r'(<script type="application/json" id="payload">).*?(</script>)',
                  lambda m: m.group(1) + "\n" + sealed.decode("ascii") + "\n" + m.group(2), page, flags=re.S)
    path = os.path.join(WORK, "independent.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write(page)
    return path


def print_text(driver):
    pdf = base64.b64decode(driver.print_page())
    return subprocess.run(["pdftotext", "-", "-"], input=pdf, stdout=subprocess.PIPE, check=True).stdout.decode()


def words(size):
    line = "Slept badly, walked by the river, felt calmer in the evening. Tired but fine.\n"
    return (line * (size // len(line) + 1))[:size]


def main():
    if not (shutil.which("chromium") or shutil.which("chromium-browser")) or not shutil.which("chromedriver"):
        print("SKIP: Chromium or its driver is not installed (Debian: chromium, chromium-driver)")
        return SKIP
    os.makedirs(WORK, exist_ok=True)

    report = write_page("<h2>Week 12</h2><p>Slept <b>well</b> &amp; walked.</p>", "report")
    hostile = write_page('<p>hostile</p><script>parent.document.title="pwned";document.title="pwned"</script>'
                         '<img src="x.png" onerror="parent.document.title=\'pwned\'">'
                         '<svg onload="parent.document.title=\'pwned\'"></svg>'
                         '<a href="javascript:parent.document.title=\'pwned\'" id="link">link</a>', "hostile")
    plain_text = "line one\nline two <b>not bold</b>\n\n" + "".join("line %d\n" % n for n in range(3, 301))
    plain = write_page(plain_text, "plain")
    big = {size: write_page(words(size), "words-%d" % size) for size in (1 << 20, 20 << 20)}
    independent = independent_page(report)

    driver = start_browser()
    try:
        driver.get("file://" + report)
        check(driver.title == TITLE, "the title is the page's title, unescaped once: " + driver.title)
        check(driver.find_element(By.TAG_NAME, "h1").text == TITLE, "the headline shows the title")
        check(driver.execute_script("return document.activeElement.id") == "password", "the password field has focus")
        check(visible(driver, "unlock") and not visible(driver, "wrong"), "the form shows, no error yet")
        check(not visible(driver, "unsupported"), "a current browser is not told it is unsupported")
        check("Nothing is uploaded." in driver.find_element(By.TAG_NAME, "body").text, "the privacy line shows")
        check("not a diagnosis" in driver.find_element(By.TAG_NAME, "footer").text, "the footer shows")

        result, _ = type_and_open(driver, "amber-kite-45")
        check(result == "wrong", "a wrong password is refused")
        check(visible(driver, "wrong") and driver.find_element(By.ID, "wrong").text
              == "The password is not correct or the file is damaged.", "the wrong-password text shows")
        check(driver.find_element(By.ID, "password").is_enabled(), "the reader can try again")
        result, _ = type_and_open(driver, PASSWORD)
        check(result == "open", "the right password opens the page after a wrong one")
        text, _ = frame_text(driver)
        check("Week 12" in text and "Slept well & walked." in text, "the content shows: " + text.replace("\n", " | "))
        check(not visible(driver, "lock") and visible(driver, "print"), "the form gives way to the content")

        # Printing: the content alone, not the page's own texts.
        if shutil.which("pdftotext"):
            printed = print_text(driver)
            check("Week 12" in printed and "Nothing is uploaded" not in printed and "Print" not in printed,
                  "printing gives the content alone: " + printed.strip().replace("\n", " | "))
        else:
            print("SKIP  printing (pdftotext is missing)")

        driver.get("file://" + hostile)
        result, _ = type_and_open(driver, PASSWORD)
        check(result == "open", "a hostile content opens")
        try:
            driver.switch_to.frame(driver.find_element(By.ID, "frame"))
            driver.find_element(By.ID, "link").click()
        finally:
            driver.switch_to.default_content()
        time.sleep(0.5)
        text, inner_title = frame_text(driver)
        check("hostile" in text, "its harmless part shows")
        check(driver.title == TITLE and inner_title != "pwned", "its script, handlers and links ran nothing")
        loaded = driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
        check(not loaded, "nothing was loaded from anywhere: %r" % loaded)

        driver.get("file://" + plain)
        result, _ = type_and_open(driver, PASSWORD)
        wait_frame_loaded(driver)
        text = driver.execute_script("return document.getElementById('frame').contentDocument.body.innerText")
        check(result == "open" and text.rstrip("\n") == plain_text.rstrip("\n"),
              "plain text keeps its line breaks and shows markup as text: %r" % text[:60])
        if shutil.which("pdftotext"):
            printed = print_text(driver)
            check("line one" in printed and "line 300" in printed and "Print" not in printed,
                  "printing gives the whole of a long content, from the first line to the last")

        driver.get("file://" + independent)
        result, _ = type_and_open(driver, "pass word ß")
        text, _ = frame_text(driver)
        check(result == "open" and "Grüße vom unabhängigen Schreiber" in text,
              "a payload sealed by the independent writer opens")

        for size, path in sorted(big.items()):
            driver.get("file://" + path)
            result, seconds = type_and_open(driver, PASSWORD)
            wait_frame_loaded(driver)
            length = driver.execute_script(
                "return document.getElementById('frame').contentDocument.body.textContent.length")
            label = "%d MiB" % (size >> 20)
            print("TIME  Enter to content shown, %s: %.3f s" % (label, seconds))
            check(result == "open" and length == size, "the %s content opens whole (%s characters)" % (label, length))
            check(seconds < (1.0 if size == 1 << 20 else 4.0), "the %s content opens in time" % label)
    finally:
        driver.quit()

    # Without script the page says that it needs it; without Web Crypto that
    # the browser cannot open it.
    driver = start_browser(["--blink-settings=scriptEnabled=false"])
    try:
        driver.get("file://" + report)
        body = driver.find_element(By.TAG_NAME, "body").text
        check("Please allow JavaScript to open this file." in body and not visible(driver, "unlock"),
              "without script the page asks for it")
    finally:
        driver.quit()
    driver = start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(window.crypto, 'subtle', {value: undefined});"})
        driver.get("file://" + report)
        check(visible(driver, "unsupported") and not visible(driver, "unlock"),
              "a browser without Web Crypto is told so")
    finally:
        driver.quit()

    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
