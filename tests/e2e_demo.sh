#!/usr/bin/env bash
# Drives the real program under Xvfb as a person would: opens the demo export,
# types the password and waits for the window title that names the person;
# then types a wrong password and waits for the password dialog to return.
# Usage: e2e_demo.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4

source "$(dirname "$0")/support/harness.sh"
require_tools Xvfb xdotool
start_work
start_xvfb || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# Types into the password dialog and confirms it.
answer() {
    local dialog=$1 text=$2
    focus_window "$dialog"
    xdotool type --delay 15 "$text"
    xdotool key Return
}

start_viewer() {
    "$viewer" "$demo" >"$work/viewer.log" 2>&1 &
    pids+=($!)
}

fail() {
    echo "FAIL: $1"
    # What became of the display: seen dying between the two parts on a
    # busy machine, with "could not connect to display" from the program.
    echo "X server on $DISPLAY alive: $(xdotool getdisplaygeometry >/dev/null 2>&1 && echo yes || echo no)"
    cat "$work/xvfb.log"
    xdotool search --name . getwindowname %@ 2>/dev/null | sed 's/^/  window: /'
    cat "$work/viewer.log"
    exit 1
}

# The right password opens the file.
start_viewer
dialog=$(wait_window 30 '^Password$') || fail "no password dialog after start"
answer "$dialog" "$password"
wait_window 60 "^$title\$" >/dev/null || fail "the window title did not become '$title'"
echo "opened: the title is '$title'"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null

# A wrong password brings the dialog back: with an X server of its own, so
# that this part does not depend on the first part's server outliving it.
kill "${pids[0]}" 2>/dev/null
wait "${pids[0]}" 2>/dev/null
start_xvfb || { echo "FAIL: Xvfb did not start again"; cat "$work/xvfb.log"; exit 1; }
start_viewer
dialog=$(wait_window 30 '^Password$') || fail "no password dialog after the second start"
answer "$dialog" "not-the-password"
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Password$' 2>/dev/null | grep -qx "$dialog" || break
    sleep 0.1
done
again=$(wait_window 60 '^Password$') || fail "the password dialog did not come back after a wrong password"
[ "$again" != "$dialog" ] || fail "the first password dialog never closed"
main=$(xdotool search --name '^Vindoro Viewer$' | head -n 1)
[ -n "$main" ] || fail "the window title changed although the password was wrong"
echo "wrong password: the dialog is back"
