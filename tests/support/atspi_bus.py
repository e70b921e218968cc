"""What a test on the real AT-SPI bus needs: pyatspi, the events heard, keys
typed with xdotool, windows found by title and the program's accessible tree.

Imported by the scripts run through accessibility_events.sh, which provides
Xvfb, a private session bus and the AT-SPI bus. Exits 77 (skipped) where
pyatspi or xdotool is missing.
"""

import os
import shutil
import subprocess
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError):
    # Debian's python3-pyatspi belongs to the system interpreter, which need
    # not be the first python3 on PATH.
    system = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system) \
            and os.environ.get("ACCESSIBILITY_BUS_REEXEC") != "1":
        os.environ["ACCESSIBILITY_BUS_REEXEC"] = "1"
        os.execv(system, [system] + sys.argv)
    print("SKIP: pyatspi is not installed (scripts/test installs python3-pyatspi on Debian)")
    sys.exit(77)
if not shutil.which("xdotool"):
    print("SKIP: xdotool is not installed")
    sys.exit(77)

failures = []
events = []

# Seconds to wait after each key: a screen reader run alongside (Orca, for
# its debug log) needs time to speak each event before the next key.
PAUSE = float(os.environ.get("ACCESSIBILITY_BUS_PAUSE", "0"))


def check(name, passed, detail=""):
    print(("PASS  " if passed else "FAIL  ") + name + ("" if passed else f": {detail}"))
    if not passed:
        failures.append(name)
    return passed


def pump(seconds):
    """Lets the bus deliver what it has for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return True
    return False


def role_of(accessible):
    try:
        return accessible.getRoleName()
    except Exception:  # the object may be gone by now
        return ""


def name_of(accessible):
    try:
        return accessible.name or ""
    except Exception:
        return ""


def description_of(accessible):
    try:
        return accessible.description or ""
    except Exception:
        return ""


def heard(event):
    events.append(
        {
            "type": event.type,
            "source": event.source,
            "role": role_of(event.source),
            "name": name_of(event.source),
            "description": description_of(event.source),
            "data": event.any_data if isinstance(event.any_data, str) else "",
            "detail1": event.detail1,
        }
    )


def listen(*kinds):
    for kind in kinds:
        pyatspi.Registry.registerEventListener(heard, kind)


def focused(role):
    """The focus gains heard of objects of this role, in order."""
    return [e for e in events if e["type"].startswith("object:state-changed:focused") and e["detail1"] == 1
            and e["role"] == role]


def window_id(pattern, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", pattern], capture_output=True, text=True
        ).stdout.split()
        if found:
            return found[0]
        pump(0.1)
    return None


def focus(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
    pump(0.3)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    pump(PAUSE)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    pump(PAUSE)


def find(root, predicate, depth=0):
    if root is None or depth > 30:
        return None
    try:
        if predicate(root):
            return root
        for i in range(root.childCount):
            found = find(root.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def viewer_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "vindoro" in name_of(app).lower():
            return app
    return None


def stop(program):
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
