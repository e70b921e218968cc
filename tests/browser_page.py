#!/usr/bin/env python3
"""Opens protected pages from file:// in headless Chromium and Firefox ESR, as
readers would.

  browser_page.py PROTECTED_PAGE_TOOL INDEPENDENT_WRITER WORK_DIR

The pages are written by the protected-page tool (the operations reached by
name). Chromium is driven through its driver with Selenium, Firefox through
its own remote protocol, Marionette, with the small client below (Debian has
no geckodriver). A missing browser is skipped with a message; exits 77 when
neither can run.
"""
import base64
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unicodedata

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


HAVE_SELENIUM = find_selenium()

TOOL, INDEPENDENT, WORK = sys.argv[1:4]
PASSWORD = "amber-kite-44"
TITLE = "Alex <Example> & co"
ENTER = "\ue007"
failures = []
passes = []


def check(condition, message):
    if condition:
        passes.append(message)
        print("PASS  " + message)
    else:
        print("FAIL  " + message)
        failures.append(message)


def write_page(content, name, title=TITLE, lang=None, password=PASSWORD):
    content_file = os.path.join(WORK, name + ".content")
    with open(content_file, "w", encoding="utf-8") as f:
        f.write(content)
    env = dict(os.environ, TMPDIR=WORK)
    if lang:
        env.update(LANG=lang, LC_ALL=lang, LANGUAGE="")
    out = subprocess.run([TOOL, "write", title, content_file, password, name + ".html"], env=env,
                         stdout=subprocess.PIPE, check=True)
    return out.stdout.decode("utf-8").strip()


def root():
    return hasattr(os, "geteuid") and os.geteuid() == 0


class Chromium:
    """Headless Chromium through its driver."""
    name = "Chromium"

    @staticmethod
    def available():
        return HAVE_SELENIUM and (shutil.which("chromium") or shutil.which("chromium-browser")) \
            and shutil.which("chromedriver")

    def __init__(self, script_enabled=True):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or shutil.which("chromium-browser")
        for argument in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--disable-quic",
                         "--user-data-dir=" + tempfile.mkdtemp(dir=WORK, prefix="chromium-"),
                         "--window-size=1200,900"):
            options.add_argument(argument)
        if not script_enabled:
            options.add_argument("--blink-settings=scriptEnabled=false")
        if root():
            options.add_argument("--no-sandbox")
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)

    def get(self, url):
        self.driver.get(url)

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def title(self):
        return self.driver.title

    def send_keys(self, element_id, text):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.ID, element_id).send_keys(text)

    def click_in_frame(self, css):
        from selenium.webdriver.common.by import By
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "frame"))
        try:
            found = self.driver.find_elements(By.CSS_SELECTOR, css)
            if found:
                found[0].click()
            return bool(found)
        finally:
            self.driver.switch_to.default_content()

    def enter_frame(self, css):
        from selenium.webdriver.common.by import By
        self.driver.switch_to.frame(self.driver.find_element(By.CSS_SELECTOR, css))

    def leave_frame(self):
        self.driver.switch_to.default_content()

    def print_pdf(self):
        return base64.b64decode(self.driver.print_page())

    def window_size(self, width, height):
        self.driver.set_window_size(width, height)

    def press_ctrl(self, key):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def press(self, key):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(key).perform()

    def back(self):
        self.driver.back()

    def accessibility_tree(self):
        """Headings, headings with a name, and the characters of text that
        the content frame's accessibility tree holds."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        tree = self.driver.execute_cdp_cmd("Page.getFrameTree", {})
        frames = tree["frameTree"].get("childFrames", [])
        if not frames:
            return [0, 0, 0]
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree",
                                            {"frameId": frames[0]["frame"]["id"]})["nodes"]
        headings = [n for n in nodes if n.get("role", {}).get("value") == "heading" and not n.get("ignored")]
        named = [n for n in headings if n.get("name", {}).get("value")]
        text = sum(len(n.get("name", {}).get("value", "")) for n in nodes
                   if n.get("role", {}).get("value") == "StaticText" and not n.get("ignored"))
        return [len(headings), len(named), text]

    def dark(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})

    def forced_colors(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "forced-colors", "value": "active"}]})

    def plain_colors(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def hide_web_crypto(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(window.crypto, 'subtle', {value: undefined});"})

    def quit(self):
        self.driver.quit()


class Firefox:
    """Headless Firefox ESR through Marionette: JSON messages over a local
    socket, each sent as its length, a colon and the text."""
    name = "Firefox"
    ELEMENT = "element-6066-11e4-a52e-4f735466cecf"

    @staticmethod
    def available():
        return shutil.which("firefox-esr") or shutil.which("firefox")

    def __init__(self, dark=False, forced=False, headless=True):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        profile = tempfile.mkdtemp(dir=WORK, prefix="firefox-")
        prefs = {
            "marionette.port": port,
            "browser.shell.checkDefaultBrowser": False, "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False, "toolkit.telemetry.enabled": False,
            "app.update.disabledForTesting": True, "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False, "browser.safebrowsing.malware.enabled": False,
            "browser.safebrowsing.phishing.enabled": False, "extensions.update.enabled": False,
            "browser.newtabpage.enabled": False, "browser.startup.page": 0, "print.always_print_silent": True,
            "remote.prefs.recommended": True,
        }
        if dark:
            # The content's colour scheme as a dark desktop gives it (0 = dark).
            prefs["layout.css.prefers-color-scheme.content-override"] = 0
        if forced:
            # The reader's own colours over every page's (Settings, Colours,
            # "Override the colours specified by the page": Always), which
            # makes the page's forced-colors media query match.
            prefs["browser.display.document_color_use"] = 2
        with open(os.path.join(profile, "user.js"), "w") as f:
            for key, value in prefs.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))
        binary = shutil.which("firefox-esr") or shutil.which("firefox")
        env = dict(os.environ, MOZ_HEADLESS_WIDTH="1200", MOZ_HEADLESS_HEIGHT="900")
        if headless:
            env["MOZ_HEADLESS"] = "1"
        else:
            # On a display, as a screen reader's reader runs it: accessibility
            # on from the start, as the desktop switches it on for Orca.
            env["GNOME_ACCESSIBILITY"] = "1"
        # System access lets the test read the accessibility service's tree,
        # what a screen reader gets from this browser.
        self.process = subprocess.Popen([binary] + (["--headless"] if headless else [])
                                        + ["--marionette", "--no-remote", "-profile", profile,
                                           "-remote-allow-system-access"],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while True:
            try:
                self.socket = socket.create_connection(("127.0.0.1", port), timeout=120)
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("Firefox's remote protocol did not answer")
                time.sleep(0.2)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # the greeting
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})

    def receive(self):
        while b":" not in self.buffer:
            self.buffer += self.socket.recv(65536)
        length, rest = self.buffer.split(b":", 1)
        length = int(length)
        while len(rest) < length:
            rest += self.socket.recv(max(65536, length - len(rest)))
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def command(self, name, parameters=None):
        self.next_id += 1
        message = json.dumps([0, self.next_id, name, parameters or {}]).encode("utf-8")
        self.socket.sendall(str(len(message)).encode("ascii") + b":" + message)
        while True:
            reply = self.receive()
            if reply[0] == 1 and reply[1] == self.next_id:
                break
        if reply[2]:
            raise RuntimeError("%s: %s" % (name, reply[2].get("message", reply[2])))
        result = reply[3]
        return result.get("value") if isinstance(result, dict) else result

    def get(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def script(self, source, *args):
        return self.command("WebDriver:ExecuteScript", {"script": source, "args": list(args)})

    def title(self):
        return self.command("WebDriver:GetTitle")

    def element(self, css):
        return self.command("WebDriver:FindElement", {"using": "css selector", "value": css})[self.ELEMENT]

    def send_keys(self, element_id, text):
        self.command("WebDriver:ElementSendKeys", {"id": self.element("#" + element_id), "text": text})

    def click_in_frame(self, css):
        self.command("WebDriver:SwitchToFrame", {"element": self.element("#frame")})
        try:
            found = self.command("WebDriver:FindElements", {"using": "css selector", "value": css})
            if found:
                self.command("WebDriver:ElementClick", {"id": found[0][self.ELEMENT]})
            return bool(found)
        finally:
            self.command("WebDriver:SwitchToFrame", {"id": None})

    def enter_frame(self, css):
        self.command("WebDriver:SwitchToFrame", {"element": self.element(css)})

    def leave_frame(self):
        self.command("WebDriver:SwitchToFrame", {"id": None})

    def print_pdf(self):
        return base64.b64decode(self.command("WebDriver:Print", {}))

    def window_size(self, width, height):
        self.command("WebDriver:SetWindowRect", {"width": width, "height": height})

    def press_ctrl(self, key):
        control = "\ue009"
        self.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keys", "actions": [
            {"type": "keyDown", "value": control}, {"type": "keyDown", "value": key},
            {"type": "keyUp", "value": key}, {"type": "keyUp", "value": control}]}]})
        self.command("WebDriver:ReleaseActions")

    def press(self, key):
        self.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keys", "actions": [
            {"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]}]})
        self.command("WebDriver:ReleaseActions")

    def back(self):
        self.command("WebDriver:Back")

    def accessibility_tree(self):
        """Headings, headings with a name, and the characters of text that
        the accessibility service's tree of the content frame holds."""
        self.command("Marionette:SetContext", {"value": "chrome"})
        try:
            return self.script(ACCESSIBLE_FRAME)
        finally:
            self.command("Marionette:SetContext", {"value": "content"})

    def quit(self):
        try:
            self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except Exception:  # noqa: BLE001 - the browser may already be gone
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()


# Firefox's accessibility service, started if it is not, walked from the
# window to the content frame's document (the frame's title is the page's):
# its headings and the text of its text leaves, once two walks agree.
ACCESSIBLE_FRAME = """
const service = Cc["@mozilla.org/accessibilityService;1"].getService(Ci.nsIAccessibilityService);
const window = Services.wm.getMostRecentWindow("navigator:browser");
const roles = Ci.nsIAccessibleRole;
function count() {
  const top = service.getAccessibleFor(window.document);
  if (!top) return [0, 0, 0];
  const documents = [];
  (function find(a) {
    if (a.role === roles.ROLE_DOCUMENT || a.role === roles.ROLE_INTERNAL_FRAME) documents.push(a);
    for (let c = a.firstChild; c; c = c.nextSibling) find(c);
  })(top);
  // The innermost document: the frame's, inside the page's.
  const frame = documents[documents.length - 1];
  if (!frame) return [0, 0, 0];
  let headings = 0, named = 0, text = 0;
  (function walk(a) {
    if (a.role === roles.ROLE_HEADING) { ++headings; if (a.name) ++named; }
    if (a.role === roles.ROLE_TEXT_LEAF) text += (a.name || "").length;
    for (let c = a.firstChild; c; c = c.nextSibling) walk(c);
  })(frame);
  return [headings, named, text];
}
return new Promise(resolve => {
  let last = null, tries = 0;
  (function again() {
    const now = JSON.stringify(count());
    if ((now === last && now !== "[0,0,0]") || ++tries > 40) { resolve(JSON.parse(now)); return; }
    last = now;
    window.setTimeout(again, 250);
  })();
});
"""


def test_accessibility_tree(browser, name, written):
    """What a screen reader gets: every heading of a report named, and the
    whole of a 500,000-character text."""
    browser.get("file://" + written["headings"])
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    time.sleep(0.5)
    headings, named, _ = browser.accessibility_tree()
    check(result == "open" and headings == 18 and named == 18,
          name + ": the accessibility tree has the report's 18 headings, %d of %d named" % (named, headings))
    path, text = written["long text"]
    browser.get("file://" + path)
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    time.sleep(0.5)
    _, _, exposed = browser.accessibility_tree()
    # Line breaks are the tree's own structure, not characters of its text.
    wanted = len(text) - text.count("\n")
    check(result == "open" and exposed >= wanted,
          name + ": the accessibility tree holds the whole text, %d of %d characters" % (exposed, wanted))


def state(browser):
    return browser.script("return document.body.getAttribute('data-state')")


def wait_for(browser, source, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = browser.script(source)
        if value:
            return value
        time.sleep(0.01)
    return browser.script(source)


def type_and_open(browser, password):
    browser.script("var f = document.getElementById('password'); f.value = ''; f.focus();")
    browser.send_keys("password", password)
    started = time.monotonic()
    browser.send_keys("password", ENTER)
    result = wait_for(browser, "var s = document.body.getAttribute('data-state');"
                      "return s === 'open' || s === 'wrong' ? s : null;")
    return result, started


# The text itself, not what is laid out of it: blocks far from the view are
# not laid out until scrolled near.
FRAME_TEXT = ("var d = document.getElementById('frame').contentDocument;"
              "return d && d.URL === 'about:srcdoc' && d.body.hasAttribute('data-complete') ? d.body.textContent : null;")


def frame_text(browser):
    return wait_for(browser, FRAME_TEXT, 30) or ""


def visible(browser, element_id):
    return browser.script("var e = document.getElementById(arguments[0]);"
                          "return !!e && e.getClientRects().length > 0;", element_id)


def print_text(browser):
    return subprocess.run(["pdftotext", "-", "-"], input=browser.print_pdf(),
                          stdout=subprocess.PIPE, check=True).stdout.decode()


def sealed_page(page_path, password, content, name):
    """The page with its payload replaced by one the independent writer sealed."""
    sealed = subprocess.run([sys.executable, INDEPENDENT, "seal", password, "1000"],
                            input=content.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    page = re.sub(r'(<script type="application/json" id="payload">).*?(</script>)',
                  lambda m: m.group(1) + "\n" + sealed.decode("ascii") + "\n" + m.group(2), page, flags=re.S)
    path = os.path.join(WORK, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(page)
    return path


def independent_page(page_path):
    """Our page with its payload replaced by one the independent writer sealed."""
    return sealed_page(page_path, "pass word ß", "<p>Grüße vom unabhängigen Schreiber</p>", "independent.html")


def words(size, line_breaks=True):
    line = ("Slept badly, walked by the river, felt calmer. Tired but fine. Гуляли у реки. 散歩した 😀 "
            "טיילנו ליד הנהר. مشينا بجانب النهر.")
    line += "\n" if line_breaks else " "
    text = line * (size // len(line) + 1)
    return text[:size]


def start_ticks(browser):
    """The longest the page's thread is kept from answering, from now on:
    the largest gap between ticks of a 10 ms timer (read with longest_tick)."""
    browser.script("window.__gaps = [0]; var last = performance.now();"
                   "window.__ticks = setInterval(function () { var now = performance.now();"
                   " window.__gaps.push(now - last); last = now; }, 10);")


def longest_tick(browser):
    return browser.script("clearInterval(window.__ticks); return Math.max.apply(null, window.__gaps);")


# Whether every block is in, without reading the text: reading 20 MiB of it
# back would itself keep the page from answering for a while.
COMPLETE = ("var d = document.getElementById('frame').contentDocument;"
            "return !!d && d.URL === 'about:srcdoc' && d.body.hasAttribute('data-complete');")
COMPLETE_LENGTH = ("var d = document.getElementById('frame').contentDocument;"
                   "return d && d.URL === 'about:srcdoc' && d.body.hasAttribute('data-complete')"
                   " ? d.body.textContent.length : null;")


def js_length(text):
    """The length of a text as the browser counts it, in UTF-16 code units."""
    return len(text.encode("utf-16-le")) // 2


class Listener:
    """Counts the connections anything makes to a port on this machine."""

    def __init__(self):
        self.server = socket.socket()
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(16)
        self.server.settimeout(0.2)
        self.port = self.server.getsockname()[1]
        self.connections = 0
        self.running = True
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        while self.running:
            try:
                connection, _ = self.server.accept()
            except OSError:
                continue
            self.connections += 1
            connection.close()

    def stop(self):
        self.running = False
        self.thread.join()
        self.server.close()


# A report table of 13 columns of whole words, long enough to span pages.
WIDE_HEADER = ["Weekday", "Morning", "Afternoon", "Evening", "Sleeping", "Walking", "Reading", "Cooking",
               "Gardening", "Swimming", "Painting", "Shopping", "Resting"]
WIDE_REPORT = ("<h2>A wide report</h2><table><tr>" + "".join("<th>%s</th>" % h for h in WIDE_HEADER) + "</tr>"
               + "".join("<tr><td>Wednesday</td>" + "".join("<td>Breakfast together %d</td>" % (n * 13 + c)
                                                            for c in range(12)) + "</tr>" for n in range(120))
               + "</table>")
# Dates, times and numbers in cells, beside a note that must wrap.
DATES_REPORT = ("<h2>Days</h2><table><tr><th>Day</th><th>Time</th><th class=\"n\">Energy</th><th>Note</th></tr>"
                + "".join("<tr><td>2026-01-%02d</td><td>10:%02d</td><td class=\"n\">1,558.%d</td>"
                          "<td>slept well after a long walk by the river and a quiet evening</td></tr>"
                          % (d, d, d % 10) for d in range(1, 21))
                + "</table><p class=\"muted\">Shared by the person themselves.</p>")

# Every date, time and number in the cells on one line.
NUMBERS_WHOLE = """
var d = document.getElementById('frame').contentDocument;
var walker = d.createTreeWalker(d.querySelector('table'), NodeFilter.SHOW_TEXT);
var broken = [], seen = 0, node;
while ((node = walker.nextNode())) {
  var re = /\\d+(?:[-.,:]\\d+)+/g, m;
  while ((m = re.exec(node.nodeValue))) {
    ++seen;
    var range = d.createRange();
    range.setStart(node, m.index);
    range.setEnd(node, m.index + m[0].length);
    var lines = {}, rects = range.getClientRects();
    for (var k = 0; k < rects.length; ++k) if (rects[k].width > 0) lines[Math.round(rects[k].top)] = 1;
    if (Object.keys(lines).length > 1) broken.push(m[0]);
  }
}
return {seen: seen, broken: broken.slice(0, 5)};
"""

# The contrast of the password field's edge against the page (WCAG 2.x).
FIELD_EDGE_CONTRAST = """
function rgb(text) { return text.match(/[\\d.]+/g).slice(0, 3).map(Number); }
function luminance(c) {
  var l = c.map(function (v) { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); });
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
var edge = luminance(rgb(getComputedStyle(document.getElementById('password')).borderTopColor));
var page = luminance(rgb(getComputedStyle(document.documentElement).backgroundColor));
return (Math.max(edge, page) + 0.05) / (Math.min(edge, page) + 0.05);
"""

# A text of over 500,000 characters in 6,000 lines: "read all" to its end.
LONG_TEXT = "".join("Day %d: %s\n" % (n, "slept well, walked by the river, " * 3) for n in range(1, 6001))

# One line of 50,000 characters, far longer than a block of the frame.
LONG_LINE = "".join("word%05d " % n for n in range(5000))


UNICODE_PASSWORD = "Grüße Café 123"


def unicode_pages():
    """A page the tool made with the password composed (it derives from that
    form), and one the independent writer sealed with it decomposed."""
    composed = write_page("<p>Grüße</p>", "unicode-nfc", password=unicodedata.normalize("NFC", UNICODE_PASSWORD))
    path = sealed_page(composed, unicodedata.normalize("NFD", UNICODE_PASSWORD), "<p>Grüße</p>", "unicode-nfd.html")
    return [("NFC", composed), ("NFD", path)]


def pages(listener):
    base = "http://127.0.0.1:%d" % listener.port
    hostile = ('<p>hostile</p><script>parent.document.title="pwned";document.title="pwned"</script>'
               '<img src="%s/img.png" onerror="parent.document.title=\'pwned\'">'
               '<svg onload="parent.document.title=\'pwned\'"><image href="%s/svg.png"/></svg>'
               '<iframe src="file:///etc/hostname"></iframe><iframe src="%s/frame.html"></iframe>'
               '<object data="%s/object"></object><embed src="%s/embed">'
               '<video src="%s/video.mp4" autoplay></video><audio src="%s/audio.mp3" autoplay></audio>'
               '<link rel="stylesheet" href="%s/style.css"><style>p{background:url(%s/bg.png)}</style>'
               '<p style="background:url(%s/inline.png)">styled</p>'
               '<form action="%s/form"><input name="q" value="x"></form><base href="%s/">'
               '<meta http-equiv="refresh" content="0;url=%s/refresh">'
               '<p><a href="%s/link" class="link-text">the link text</a></p>'
               '<table><tr><td colspan="2" class="n">cell</td></tr></table>').replace("%s", base)
    plain = "<keine Einträge>\n<!-- note to self -->\n<b>not bold</b>\n\n" + "".join(
        "line %d\n" % n for n in range(4, 6001))
    return {
        "report": write_page("<h2>Week 12</h2><p>Slept <b>well</b> &amp; walked.</p>", "report"),
        "hostile": write_page(hostile, "hostile"),
        "plain": (write_page(plain, "plain"), plain),
        "placeholder": write_page("<p>a</p>", "placeholder", title="{{PAYLOAD}} {{PRINT}}"),
        "wide report": write_page(WIDE_REPORT, "wide-report"),
        "long line": (write_page(LONG_LINE, "long-line"), LONG_LINE),
        "long report": write_page("<h2>A long report</h2>" + "".join(
            "<p>paragraph %d of the report</p>" % n for n in range(1, 4001)), "long-report"),
        "unicode": unicode_pages(),
        "dates": write_page(DATES_REPORT, "dates-report"),
        "headings": write_page("<h2>Week 12</h2>" + "".join("<h3>Day %d</h3><p>Slept well on day %d.</p>" % (n, n)
                                                            for n in range(1, 18)), "headings"),
        "long text": (write_page(LONG_TEXT, "long-text"), LONG_TEXT),
        "sizes": [(label, size, breaks, write_page(words(size, breaks), "words-%s-%s" % (label, breaks)))
                  for label, size in (("1 MiB", 1 << 20), ("20 MiB", 20 << 20)) for breaks in (True, False)],
    }


# Each word of the first rows' cells on one line: a word broken inside has
# more than one box. The frame's page never scrolls sideways; a table wider
# than the view scrolls in its own box.
WORDS_WHOLE = """
var d = document.getElementById('frame').contentDocument;
var broken = [];
var cells = d.querySelectorAll('tr:nth-child(-n+3) > th, tr:nth-child(-n+3) > td');
for (var i = 0; i < cells.length; ++i) {
  var node = cells[i].firstChild;
  if (!node || node.nodeType !== 3) continue;
  var text = node.nodeValue, re = /\\S+/g, m;
  while ((m = re.exec(text))) {
    var range = d.createRange();
    range.setStart(node, m.index);
    range.setEnd(node, m.index + m[0].length);
    var lines = {};
    var rects = range.getClientRects();
    for (var k = 0; k < rects.length; ++k) if (rects[k].width > 0) lines[Math.round(rects[k].top)] = 1;
    if (Object.keys(lines).length > 1) broken.push(m[0]);
  }
}
var wide = d.querySelector('.wide');
return {broken: broken.slice(0, 5), cells: cells.length,
        pageScrolls: d.documentElement.scrollWidth > d.documentElement.clientWidth + 1
                     || document.documentElement.scrollWidth > document.documentElement.clientWidth + 1,
        boxScrolls: !!wide && wide.scrollWidth > wide.clientWidth,
        head: d.querySelectorAll('thead th').length};
"""

# The whole text selected in the frame, which has the keyboard.
SELECT_ALL_TEXT = """
var frame = document.getElementById('frame');
var d = frame.contentDocument;
frame.focus();
var range = d.createRange();
range.selectNodeContents(d.querySelector('.text'));
var selection = d.getSelection();
selection.removeAllRanges();
selection.addRange(range);
"""

# A field of the page itself, with the keyboard, to paste into.
PASTE_FIELD = """
var field = document.createElement('textarea');
field.id = 'pasted';
document.body.appendChild(field);
field.focus();
"""


def copied_as_pasted(browser):
    """What Ctrl+C copies of the selected text, as Ctrl+V pastes it."""
    browser.script(SELECT_ALL_TEXT)
    browser.press_ctrl("c")
    browser.script(PASTE_FIELD)
    browser.press_ctrl("v")
    return wait_for(browser, "var f = document.getElementById('pasted'); return f && f.value;", 10) or ""


def set_viewport(browser, width, height):
    """The page's viewport at the size: the window grown by what its frame takes."""
    browser.window_size(width, height)
    inner = browser.script("return [window.innerWidth, window.innerHeight];")
    if inner != [width, height]:
        browser.window_size(width + width - inner[0], height + height - inner[1])
    return browser.script("return [window.innerWidth, window.innerHeight];")


def test_reading(browser, name, written):
    """Words whole on a phone, a tablet and a desktop and on paper, the
    message in view with an on-screen keyboard up, locked after Back, a long
    line copied as typed, no copy of the content until it prints."""
    browser.get("file://" + written["wide report"])
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    check(browser.script("return document.getElementById('printout').childNodes.length") == 0,
          name + ": no copy of the content outside the frame before printing")
    check(browser.script("var boxes = document.getElementById('frame').contentDocument.querySelectorAll('.wide');"
                         "return boxes.length > 0 && Array.prototype.every.call(boxes, function (b) {"
                         " return b.getAttribute('role') === 'region' && b.tabIndex === 0"
                         " && b.getAttribute('aria-label') === 'Table, scrolls sideways'; });"),
          name + ": a table's box, a Tab stop, is a named region")
    for width, height in ((360, 640), (768, 1024), (1200, 900)):
        set_viewport(browser, width, height)
        time.sleep(0.3)
        seen = browser.script(WORDS_WHOLE)
        check(result == "open" and seen["cells"] >= 26 and not seen["broken"] and not seen["pageScrolls"]
              and seen["head"] == 13 and (seen["boxScrolls"] or width > 1000),
              name + ": at %d px words stay whole and only the table's box scrolls: %r" % (width, seen))
    set_viewport(browser, 1200, 900)
    if shutil.which("pdftotext"):
        pdf = browser.print_pdf()
        printed = subprocess.run(["pdftotext", "-layout", "-", "-"], input=pdf, stdout=subprocess.PIPE,
                                 check=True).stdout.decode()
        sheets = [page for page in printed.split("\f") if page.strip()]
        headed = [page for page in sheets if all(h in page for h in ("Weekday", "Gardening", "Resting"))]
        whole = printed.count("Wednesday")
        check(len(sheets) > 1 and len(headed) == len(sheets) and whole == 120 and "1558" in printed,
              name + ": printed, the wide table's words are whole (%d of 120) and its header is on all %d pages (%d)"
              % (whole, len(sheets), len(headed)))
        check(browser.script("return document.getElementById('printout').childNodes.length") == 0,
              name + ": the copy for printing is gone once printed")

    # A wrong password with an on-screen keyboard up: 360 x 300 left.
    browser.get("file://" + written["report"])
    set_viewport(browser, 360, 300)
    result, _ = type_and_open(browser, "amber-kite-45")
    time.sleep(0.3)
    box = browser.script("var r = document.getElementById('wrong').getBoundingClientRect();"
                         "var f = document.getElementById('password').getBoundingClientRect();"
                         "return [r.top, r.bottom, f.top, f.bottom, window.innerHeight];")
    check(result == "wrong" and box[0] >= -1 and box[1] <= box[4] + 1 and box[2] >= -1 and box[3] <= box[4] + 1,
          name + ": at 360 x 300 the message and the field are in view: %r" % box)
    set_viewport(browser, 1200, 900)

    # Back after leaving: locked, nothing of the content, an empty field.
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    browser.get("file://" + written["placeholder"])
    browser.back()
    wait_for(browser, "return document.readyState === 'complete' && document.getElementById('password') ? 1 : 0;")
    time.sleep(0.3)
    after = browser.script("var d = document.getElementById('frame').contentDocument;"
                           "return [document.body.getAttribute('data-state'), d && d.body ? d.body.textContent : '',"
                           " document.getElementById('password').value,"
                           " document.getElementById('printout').textContent,"
                           " document.getElementById('content').hidden];")
    check(result == "open" and after[0] == "locked" and after[1] == "" and after[2] == "" and after[3] == ""
          and after[4] is True, name + ": Back to the page finds it locked: %r" % (after[:1] + [len(after[1])] + after[2:]))
    browser.send_keys("password", "amber-kite")
    browser.get("file://" + written["placeholder"])
    browser.back()
    wait_for(browser, "return document.readyState === 'complete' && document.getElementById('password') ? 1 : 0;")
    time.sleep(0.3)
    check(browser.script("return document.getElementById('password').value") == "",
          name + ": a half-typed password is gone after Back")

    # A line far longer than a block copies as typed.
    path, line = written["long line"]
    browser.get("file://" + path)
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    copied = copied_as_pasted(browser)
    check(result == "open" and copied == line,
          name + ": a long line copies without added breaks (%d characters, %d line breaks)"
          % (len(copied or ""), (copied or "").count("\n")))


def typed_as_is(browser, password):
    """The password put into the field as it is, in its Unicode form (a key
    press would be the browser's), and Enter pressed."""
    browser.script("var f = document.getElementById('password'); f.value = arguments[0]; f.focus();", password)
    browser.send_keys("password", ENTER)
    return wait_for(browser, "var s = document.body.getAttribute('data-state');"
                    "return s === 'open' || s === 'wrong' ? s : null;")


# Every character of the frame's document selected, as Ctrl+A does there.
SELECT_WHOLE_FRAME = """
var frame = document.getElementById('frame');
var d = frame.contentDocument;
frame.focus();
d.getSelection().selectAllChildren(d.body);
"""


def test_ways_in(browser, name, written):
    """The field not invalid before use, the content in the page's language,
    the keyboard kept on the field while it opens, the password in either
    Unicode form, all of a text copied after select-all."""
    browser.get("file://" + written["report"])
    check(browser.script("var f = document.getElementById('password');"
                         "return !f.required && !f.matches(':invalid') && f.getAttribute('aria-invalid') === 'false';"),
          name + ": the field is not invalid before anything is typed")
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    check(result == "open" and browser.script(
        "return document.getElementById('frame').contentDocument.documentElement.lang"
        " === document.documentElement.lang && document.documentElement.lang !== '';"),
        name + ": the content's document has the page's language")

    # The 20 MiB text takes a while: the keyboard stays on the field meanwhile.
    label, size, breaks, path = written["sizes"][-1]
    browser.get("file://" + path)
    browser.script("var f = document.getElementById('password'); f.value = arguments[0]; f.focus();"
                   "window.__focusLeft = 0; window.__working = 0;"
                   "var watch = function () { var s = document.body.getAttribute('data-state');"
                   " if (s === 'working') { ++window.__working;"
                   "  var a = document.activeElement; if (!a || a === document.body) ++window.__focusLeft; }"
                   " if (s !== 'open') window.setTimeout(watch, 5); };"
                   "window.setTimeout(watch, 0);", PASSWORD)
    browser.send_keys("password", ENTER)
    wait_for(browser, COMPLETE)
    seen = browser.script("return [window.__working, window.__focusLeft];")
    check(seen[0] > 0 and seen[1] == 0,
          name + ": while it opens the keyboard never falls to the document (%d looks, %d there)" % tuple(seen))

    for made, path in written["unicode"]:
        for typed_form in ("NFC", "NFD"):
            browser.get("file://" + path)
            typed = unicodedata.normalize(typed_form, UNICODE_PASSWORD)
            result = typed_as_is(browser, typed)
            check(result == "open" and "Grüße" in frame_text(browser),
                  name + ": made with the %s form, typed in the %s form, it opens" % (made, typed_form))
    browser.get("file://" + written["unicode"][0][1])
    check(typed_as_is(browser, "Grüße Café 124") == "wrong", name + ": a wrong accented password is still wrong")

    path, plain = written["plain"]
    browser.get("file://" + path)
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    browser.script(SELECT_WHOLE_FRAME)
    browser.press_ctrl("c")
    browser.script(PASTE_FIELD)
    browser.press_ctrl("v")
    copied = wait_for(browser, "var f = document.getElementById('pasted'); return f && f.value;", 10) or ""
    check(result == "open" and copied == plain,
          name + ": select-all copies the text as typed (%d of %d characters, %d of %d line breaks)"
          % (len(copied), len(plain), copied.count("\n"), plain.count("\n")))


# Without allow-scripts the page asks for scripts, as with them off (main).
def test_measures(browser, name, written):
    """WCAG 2.2 AA by measurement: the field's edge, text that grows with the
    reader's default size, the footer a landmark, the kept classes styled,
    dates and numbers whole in narrow cells."""
    browser.get("file://" + written["dates"])
    contrast = browser.script(FIELD_EDGE_CONTRAST)
    check(contrast >= 3, name + ": the field's edge has %.2f:1 against the page in light" % contrast)
    if hasattr(browser, "dark"):
        browser.dark()
        browser.get("file://" + written["dates"])
        contrast = browser.script(FIELD_EDGE_CONTRAST)
        check(contrast >= 3, name + ": the field's edge has %.2f:1 against the page in dark" % contrast)
        browser.forced_colors()
        browser.get("file://" + written["dates"])
        contrast = browser.script(FIELD_EDGE_CONTRAST)
        check(contrast >= 3, name + ": the field's edge has %.2f:1 against the page in forced colours" % contrast)
        browser.plain_colors()
        browser.get("file://" + written["dates"])
    check(browser.script("return !document.querySelector('main footer') && !!document.querySelector('body > footer');"),
          name + ": the footer is a landmark of its own, outside main")
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    sizes = browser.script("var d = document.getElementById('frame').contentDocument;"
                           "document.documentElement.style.fontSize = '32px';"
                           "d.documentElement.style.fontSize = '32px';"
                           "var s = [getComputedStyle(document.body).fontSize,"
                           " getComputedStyle(d.body).fontSize, getComputedStyle(document.querySelector('footer')).fontSize];"
                           "document.documentElement.style.fontSize = ''; d.documentElement.style.fontSize = '';"
                           "return s;")
    check(result == "open" and sizes == ["32px", "30px", "28.8px"],
          name + ": with a 32 px default font all text grows (page, content, footer): %r" % sizes)
    styled = browser.script("var d = document.getElementById('frame').contentDocument;"
                            "return [getComputedStyle(d.querySelector('td.n')).textAlign,"
                            " getComputedStyle(d.querySelector('.muted')).borderTopStyle];")
    check(styled == ["right", "solid"], name + ": numbers are right-aligned and the disclaimer set apart: %r" % styled)
    # At 200 % (a 1200 x 900 window's half) a long report is one scrolling
    # page, which Page Down from the content's heading scrolls.
    browser.get("file://" + written["long report"])
    set_viewport(browser, 600, 450)
    result, _ = type_and_open(browser, PASSWORD)
    frame_text(browser)
    time.sleep(0.5)
    before = browser.script("return window.scrollY;")
    browser.press("\ue00f")  # Page Down
    time.sleep(0.5)
    page = browser.script("var d = document.getElementById('frame').contentDocument;"
                          "return [d.documentElement.scrollHeight - d.documentElement.clientHeight,"
                          " document.documentElement.scrollHeight > window.innerHeight, window.scrollY];")
    check(result == "open" and page[0] <= 1 and page[1] and page[2] > before,
          name + ": at 200 %% the content is one scrolling page, Page Down scrolls it: %r" % page)
    browser.get("file://" + written["dates"])
    type_and_open(browser, PASSWORD)
    frame_text(browser)
    for width in (360, 500):
        set_viewport(browser, width, 800)
        time.sleep(0.3)
        seen = browser.script(NUMBERS_WHOLE)
        check(seen["seen"] == 60 and not seen["broken"],
              name + ": at %d px dates, times and numbers stay whole in their cells: %r" % (width, seen))
    set_viewport(browser, 1200, 900)


SANDBOXES = ("allow-scripts", "allow-scripts allow-same-origin", "allow-scripts allow-forms",
             "allow-scripts allow-forms allow-same-origin")


def test_previews(browser, name, written):
    """The page as a mail client previews an attachment, in a sandboxed frame
    that runs scripts: Enter either opens it or a message says what to do."""
    for sandbox in SANDBOXES:
        wrapper = os.path.join(WORK, "preview-%s.html" % sandbox.replace(" ", "-"))
        with open(wrapper, "w", encoding="utf-8") as f:
            f.write('<!DOCTYPE html><title>preview</title><iframe id="preview" sandbox="%s" src="%s" '
                    'style="width:1000px;height:800px"></iframe>' % (sandbox, os.path.basename(written["report"])))
        browser.get("file://" + wrapper)
        time.sleep(0.5)
        browser.enter_frame("#preview")
        try:
            wait_for(browser, "return document.readyState === 'complete' && document.getElementById('password');", 20)
            browser.script("var f = document.getElementById('password'); f.value = arguments[0]; f.focus();",
                           PASSWORD)
            browser.send_keys("password", ENTER)
            outcome = wait_for(browser, "var s = document.body.getAttribute('data-state');"
                               "var d = document.getElementById('frame').contentDocument;"
                               "if (s === 'open' && d && d.body && d.body.hasAttribute('data-complete')) return 'open';"
                               "if (s === 'noframe' && !document.getElementById('noframe').hidden) return 'noframe';"
                               "if (s === 'insecure' && !document.getElementById('insecure').hidden) return 'insecure';"
                               "if (s === 'unsupported') return 'unsupported';"
                               "return null;", 30)
            check(outcome in ("open", "noframe", "insecure"),
                  name + ": in a preview sandboxed with \"%s\", Enter opens it or says what to do: %r"
                  % (sandbox, outcome or browser.script("return document.body.getAttribute('data-state')")))
        finally:
            browser.leave_frame()


def outside_address():
    """An address of this machine that is not a loopback one, or None."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))
        address = probe.getsockname()[0]
    except OSError:
        return None
    finally:
        probe.close()
    return None if address.startswith("127.") else address


def test_plain_http(browser, name, written):
    """Over plain http from a host name that is not the reader's own machine
    there is no secure context: the page says so, not that the browser is old."""
    address = outside_address()
    if not address:
        print("SKIP  %s: this machine has no address but loopback" % name)
        return
    import http.server
    import functools
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=WORK)
    handler.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer((address, 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        browser.get("http://%s:%d/%s" % (address, server.server_address[1], os.path.basename(written["report"])))
        wait_for(browser, "return document.readyState === 'complete';", 20)
        check(visible(browser, "insecure") and not visible(browser, "unsupported") and not visible(browser, "unlock"),
              name + ": over http://%s the page says the connection is not secure" % address)
    finally:
        server.shutdown()
        server.server_close()


def test_browser(kind, written, listener, independent):
    name = kind.name
    browser = kind()
    try:
        report = written["report"]
        browser.get("file://" + report)
        check(browser.title() == TITLE, name + ": the title is the page's title, unescaped once: " + browser.title())
        check(browser.script("return document.querySelector('h1').textContent") == TITLE,
              name + ": the headline shows the title")
        check(browser.script("return document.activeElement.id") == "password", name + ": the password field has focus")
        check(visible(browser, "unlock") and not visible(browser, "wrong"), name + ": the form shows, no error yet")
        check(not visible(browser, "unsupported"), name + ": a current browser is not told it is unsupported")

        result, _ = type_and_open(browser, "amber-kite-45")
        check(result == "wrong", name + ": a wrong password is refused")
        check(browser.script("var f = document.getElementById('password');"
                             "return f.getAttribute('aria-describedby') + ' ' + f.getAttribute('aria-invalid');")
              == "wrong true", name + ": the field points to the error message")
        result, _ = type_and_open(browser, PASSWORD)
        check(result == "open", name + ": the right password opens the page after a wrong one")
        text = frame_text(browser)
        check("Week 12" in text and "Slept well & walked." in text and browser.script(
            "return document.getElementById('frame').contentDocument.querySelectorAll('h2, b').length") == 2,
            name + ": the report shows formatted: " + text.replace("\n", " | "))
        check(browser.script("var d = document.getElementById('frame').contentDocument;"
                             "return document.activeElement.id === 'frame' && d.activeElement.tagName === 'H2';"),
              name + ": the keyboard is on the content's heading")
        check(browser.script("return document.getElementById('shown').textContent") == "The content is shown below.",
              name + ": a status line announces the content")
        check(browser.script("return document.getElementById('password').hasAttribute('aria-describedby')") is False,
              name + ": the error is no longer pointed to")
        if shutil.which("pdftotext"):
            printed = print_text(browser)
            check(TITLE in printed and "Week 12" in printed and "not a diagnosis" in printed
                  and "Nothing is uploaded" not in printed and "Print" not in printed,
                  name + ": printing gives the title, the content and the footer: "
                  + printed.strip().replace("\n", " | "))

        browser.get("file://" + written["hostile"])
        result, _ = type_and_open(browser, PASSWORD)
        check(result == "open", name + ": a hostile content opens")
        clicked = browser.click_in_frame("span, p")
        time.sleep(1.0)
        text = frame_text(browser)
        check("hostile" in text and "the link text" in text and "cell" in text,
              name + ": its harmless part shows, links keep their text")
        inside = browser.script(
            "var d = document.getElementById('frame').contentDocument;"
            "return d.body.querySelectorAll('iframe,img,svg,object,embed,video,audio,link,style,form,input,base,meta,"
            "script,a,[style],[onerror],[onload],[href],[src]').length;")
        check(inside == 0 and clicked, name + ": nothing but the report's elements is left (%r)" % inside)
        check(browser.title() == TITLE and "pwned" not in (browser.script(
            "return document.getElementById('frame').contentDocument.title") or ""),
            name + ": its script, handlers and links ran nothing")
        check(listener.connections == 0, name + ": nothing connected anywhere (%d connections)" % listener.connections)

        path, plain = written["plain"]
        browser.get("file://" + path)
        result, _ = type_and_open(browser, PASSWORD)
        text = frame_text(browser)
        check(result == "open" and text == plain,
              name + ": plain text that starts with \"<\" stays text, every character: %r" % text[:50])
        if shutil.which("pdftotext"):
            printed = print_text(browser)
            check("<keine Einträge>" in printed and "line 6000" in printed and "not a diagnosis" in printed
                  and TITLE in printed and "Print" not in printed,
                  name + ": printing gives the whole of a long text, the title and the footer")

        if shutil.which("pdftotext"):
            browser.get("file://" + written["long report"])
            result, _ = type_and_open(browser, PASSWORD)
            frame_text(browser)
            printed = print_text(browser)
            check(result == "open" and "A long report" in printed and "paragraph 4000 of the report" in printed
                  and "not a diagnosis" in printed,
                  name + ": a long formatted content prints whole, its last paragraph and the footer")

        browser.get("file://" + written["placeholder"])
        check(browser.title() == "{{PAYLOAD}} {{PRINT}}", name + ": a title with placeholders shows as typed: "
              + browser.title()[:60])

        browser.get("file://" + independent)
        result, _ = type_and_open(browser, "pass word ß")
        check(result == "open" and "Grüße vom unabhängigen Schreiber" in frame_text(browser),
              name + ": a payload sealed by the independent writer opens")

        test_reading(browser, name, written)
        test_ways_in(browser, name, written)
        test_measures(browser, name, written)
        test_accessibility_tree(browser, name, written)
        test_previews(browser, name, written)
        test_plain_http(browser, name, written)

        for label, size, breaks, path in written["sizes"]:
            browser.get("file://" + path)
            start_ticks(browser)
            result, started = type_and_open(browser, PASSWORD)
            wait_for(browser, COMPLETE)
            seconds = time.monotonic() - started
            longest = longest_tick(browser)
            shown = wait_for(browser, COMPLETE_LENGTH)
            shape = "in lines" if breaks else "without a line break"
            # Figures, not checks: the machine's load decides them (bench/bench_page.py
            # measures them against a reference taken in the same run).
            print("TIME  %s: Enter to content shown, %s %s: %.2f s; longest time without an answer: %.0f ms"
                  % (name, label, shape, seconds, longest))
            check(result == "open" and shown == js_length(words(size, breaks)),
                  "%s: the %s content %s opens whole (%s characters)" % (name, label, shape, shown))
    finally:
        browser.quit()



def main():
    os.makedirs(WORK, exist_ok=True)
    listener = Listener()
    try:
        written = pages(listener)
        independent = independent_page(written["report"])

        # The page's language follows the locale, with its texts.
        with open(write_page("x", "german", lang="de_DE.UTF-8"), encoding="utf-8") as f:
            german = f.read()
        check('<html lang="de">' in german and ">Passwort</label>" in german and ">Drucken</button>" in german,
              "under a German locale the page is German, labels and all")
        with open(write_page("x", "c-locale", lang="C"), encoding="utf-8") as f:
            check('<html lang="en">' in f.read(), "under the C locale the page is English, lang=\"en\"")

        browsers = [kind for kind in (Chromium, Firefox) if kind.available()]
        for kind in (Chromium, Firefox):
            if kind not in browsers:
                print("SKIP  %s is not installed (Debian: %s)" % (
                    kind.name, "chromium, chromium-driver, python3-selenium" if kind is Chromium else "firefox-esr"))
        if not browsers:
            return SKIP
        for kind in browsers:
            test_browser(kind, written, listener, independent)

        if Firefox in browsers:
            browser = Firefox(dark=True)
            try:
                browser.get("file://" + written["dates"])
                contrast = browser.script(FIELD_EDGE_CONTRAST)
                check(contrast >= 3, "Firefox: the field's edge has %.2f:1 against the page in dark" % contrast)
            finally:
                browser.quit()
            browser = Firefox(forced=True)
            try:
                browser.get("file://" + written["dates"])
                forced = browser.script("return matchMedia('(forced-colors: active)').matches;")
                contrast = browser.script(FIELD_EDGE_CONTRAST)
                check(forced and contrast >= 3,
                      "Firefox: the field's edge has %.2f:1 against the page in forced colours (forced: %r)"
                      % (contrast, forced))
            finally:
                browser.quit()
        if Chromium in browsers:
            browser = Chromium(script_enabled=False)
            try:
                browser.get("file://" + written["report"])
                body = browser.script("return document.body.innerText")
                check("Please allow JavaScript to open this file." in body and not visible(browser, "unlock"),
                      "Chromium: without script the page asks for it")
            finally:
                browser.quit()
            browser = Chromium()
            try:
                browser.hide_web_crypto()
                browser.get("file://" + written["report"])
                check(visible(browser, "unsupported") and not visible(browser, "unlock"),
                      "Chromium: a browser without Web Crypto is told so")
            finally:
                browser.quit()
    finally:
        listener.stop()

    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
