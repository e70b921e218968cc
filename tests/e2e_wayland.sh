#!/usr/bin/env bash
# The real program on a real Wayland compositor, as most desktops now run
# it: weston with its X11 back end inside Xvfb (weston's headless back end has
# no seat, without which the toolkit's Wayland client does not start). Keys
# are typed into weston's window, which hands them to the focused program;
# the program's window titles are read from its Wayland protocol log. Opens
# the demo with its password, goes through every page, closes and quits.
# Usage: e2e_wayland.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE WAYLAND_PLUGIN [KEEP_LOADED]
#   KEEP_LOADED  the library that keeps libraries loaded, for a sanitized build
# Exits 77 (skipped) where weston, Xvfb, xdotool or the toolkit's Wayland
# plugin is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4 plugin=$5 keep_loaded=${6:-}

source "$(dirname "$0")/support/harness.sh"
require_tools weston Xvfb xdotool
if [ ! -f "$plugin" ]; then
    echo "SKIP: the toolkit's Wayland plugin $plugin is not installed (scripts/test installs qt6-wayland on Debian)"
    exit 77
fi
start_work
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" DBUS_SESSION_BUS_ADDRESS="disabled:"
socket=wayland-viewer-test
weston --backend=x11-backend.so --use-pixman --width=1300 --height=900 --socket="$socket" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
pids+=($!)
compositor=
for _ in $(seq 300); do
    compositor=$(xdotool search --classname '^weston' 2>/dev/null | head -n 1)
    [ -n "$compositor" ] && break
    sleep 0.1
done
[ -n "$compositor" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
# The X keyboard to the compositor's window, once; weston hands it on to the
# Wayland surface it has activated.
focus_window "$compositor"

# In a sanitized build, nothing is unloaded before the leak check at exit
# (tests/sanitizer/keeploaded.cpp): the graphics driver the toolkit's
# Wayland client loads would otherwise be reported as a leak of its own.
preload=
asan=$(ldd "$viewer" 2>/dev/null | awk '/libasan/ { print $3 }')
[ -n "$asan" ] && [ -n "$keep_loaded" ] && preload="$asan:$keep_loaded"
log="$work/protocol.log"
LD_PRELOAD=$preload WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$viewer" "$demo" >"$log" 2>&1 &
program=$!
pids+=($program)

fail() {
    echo "FAIL: $1"
    grep -o 'set_title("[^"]*")' "$log" | sed 's/^/  /'
    grep -v '^\[' "$log" | head -20
    exit 1
}

# The title the program gave its last window, once it is the one asked for.
wait_title() {
    for _ in $(seq $(($2 * 10))); do
        [ "$(grep -o 'set_title("[^"]*")' "$log" | tail -n 1)" = "set_title(\"$1\")" ] && return 0
        kill -0 "$program" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The compositor's X window has the X keyboard from the start (the test
# gives it once, below): focusing it again before every key would make
# weston take the keyboard from the program and give it back each time.
keys() {
    xdotool key --delay 80 "$@"
}

# Until the compositor has given the keyboard to the window titled $1. Keys
# typed before that go to whichever surface had it: after the password
# dialog's title, the main window still receives the keyboard first, and the
# dialog only a moment later (on a busy machine, long enough to lose the
# password's first keys). Read from the protocol log: the surface behind the
# toplevel of that title, and the surface of the last keyboard enter.
keyboard_on() {
    awk -v title="set_title(\"$1\")" '
        # The number after the first "NAME@" in the line.
        function idof(name,    rest) {
            rest = substr($0, index($0, name "@") + length(name) + 1)
            sub(/[^0-9].*$/, "", rest)
            return rest
        }
        /get_xdg_surface\(new id xdg_surface@/ { xdg[idof("xdg_surface")] = idof("wl_surface") }
        /\.get_toplevel\(new id xdg_toplevel@/ { top[idof("xdg_toplevel")] = xdg[idof("xdg_surface")] }
        index($0, title) && /xdg_toplevel@[0-9]*\.set_title/ { wanted = top[idof("xdg_toplevel")] }
        /wl_keyboard@[0-9]*\.enter\(/ { focus = idof("wl_surface") }
        /wl_keyboard@[0-9]*\.leave\(/ { focus = "" }
        END { exit !(wanted != "" && focus == wanted) }
    ' "$log"
}

wait_keyboard() {
    for _ in $(seq 300); do
        keyboard_on "$1" && return 0
        kill -0 "$program" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

wait_title "Password" 60 || fail "no password dialog"
wait_keyboard "Password" || fail "the password dialog never got the keyboard"
xdotool type --delay 20 "$password"
keys Return
wait_title "$title" 60 || fail "the file did not open: the title is not '$title'"
echo "opened: the title is '$title'"
# Closing the dialog takes the keyboard away until the main window has it again.
wait_keyboard "$title" || fail "the main window never got the keyboard back"
# Every page, by the keys: Timeline, Patterns, Entries, About me, back to Overview.
for _ in 1 2 3 4 5; do
    keys ctrl+Tab
    sleep 0.6
done
kill -0 "$program" 2>/dev/null || fail "the program ended while showing the pages"
keys ctrl+w
wait_title "Vindoro Viewer" 20 || fail "File > Close did not return to the welcome page"
keys ctrl+q
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not quit"
wait "$program"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "on Wayland: opened, showed every page, closed and quit"
