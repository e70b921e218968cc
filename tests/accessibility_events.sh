#!/usr/bin/env bash
# Runs a command where an assistive technology listens: the real AT-SPI bus
# (at-spi-bus-launcher on a private session bus) and the X11 platform under
# Xvfb. The toolkit hands accessibility events on only while such a bus is
# active, so what a screen reader would hear can be read there.
# Usage: accessibility_events.sh [--openbox] COMMAND [ARGUMENT...]
#   --openbox  windows framed and activated by a window manager, as on a
#              desktop: a dialog that opens as another closes is given the
#              keyboard by it, not by the program
# Exits 77 (skipped) where Xvfb, dbus-daemon, the AT-SPI bus or openbox is missing.
set -u
openbox=0
if [ "$1" = "--openbox" ]; then
    openbox=1
    shift
fi
test=$1
shift
launcher=/usr/libexec/at-spi-bus-launcher
source "$(dirname "$0")/support/harness.sh"
require_tools Xvfb dbus-daemon "$launcher"
[ "$openbox" = 1 ] && require_tools openbox xprop
start_work
fail() {
    echo "FAIL: $1"
    cat "$work"/*.log
    exit 1
}

mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"

start_xvfb || fail "Xvfb did not start"
if [ "$openbox" = 1 ]; then
    start_openbox || fail "openbox did not start"
fi
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

# The launcher's own bus daemon and the registry go when the launcher does.
"$launcher" >"$work/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

# Accessibility on as a screen reader would switch it on, without the
# desktop's settings service that this machine does not run.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$test" "$@"
