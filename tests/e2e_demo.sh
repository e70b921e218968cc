#!/usr/bin/env bash
# Drives the real program under Xvfb as a person would: opens the demo export,
# types the password and waits for the window title that names the person;
# then types a wrong password and waits for the password dialog to return.
# Usage: e2e_demo.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/test installs it on Debian)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

# Waits up to $1 seconds for a visible window whose name matches $2; prints its id.
wait_window() {
    local seconds=$1 pattern=$2 id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Types into the password dialog and confirms it.
answer() {
    local dialog=$1 text=$2
    for _ in $(seq 50); do
        xdotool windowfocus "$dialog" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && break
        sleep 0.1
    done
    sleep 0.3
    xdotool type --delay 15 "$text"
    xdotool key Return
}

start_viewer() {
    "$viewer" "$demo" >"$work/viewer.log" 2>&1 &
    pids+=($!)
}

fail() {
    echo "FAIL: $1"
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

# A wrong password brings the dialog back.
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
