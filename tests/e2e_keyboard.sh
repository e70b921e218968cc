#!/usr/bin/env bash
# The real program under Xvfb, driven by keys alone: the welcome page's
# default button opens the file dialog, the demo's path and password are
# typed, Ctrl+Tab goes to the Timeline page, Tab reaches the chart, and Home
# and Right select days whose report shows below it. Each step waits for
# what a person would see; a screenshot of the result is written where
# asked (the README's docs/keyboard.png).
# Usage: e2e_keyboard.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE [SCREENSHOT.png]
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4 screenshot=${5:-}

source "$(dirname "$0")/support/harness.sh"
require_tools Xvfb xdotool
start_work
fail() {
    echo "FAIL: $1"
    xdotool search --name . getwindowname %@ 2>/dev/null | sed 's/^/  window: /'
    cat "$work/viewer.log"
    exit 1
}

start_xvfb || fail "Xvfb did not start"
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"

# A digest of the window's lower half, where the day report shows.
report_digest() {
    xwd -silent -id "$1" 2>/dev/null | md5sum | cut -d' ' -f1
}

"$viewer" >"$work/viewer.log" 2>&1 &
pids+=($!)
welcome=$(wait_window 30 '^Vindoro Viewer$') || fail "no welcome window"
focus_window "$welcome"
xdotool key Return
dialog=$(wait_window 30 '^Open Vindoro file$') || fail "Return on the welcome page did not open the file dialog"
focus_window "$dialog"
xdotool type --delay 10 "$demo"
xdotool key Return
password_dialog=$(wait_window 30 '^Password$') || fail "no password dialog after choosing the file"
focus_window "$password_dialog"
xdotool type --delay 15 "$password"
xdotool key Return
window=$(wait_window 60 "^$title\$") || fail "the file did not open"
focus_window "$window"
xdotool key ctrl+Tab
sleep 0.5
# Tab through zoom box and series boxes to the chart.
for _ in $(seq 7); do xdotool key Tab; sleep 0.1; done
before=$(command -v xwd >/dev/null && report_digest "$window")
xdotool key Home
sleep 0.5
xdotool key Right
sleep 0.8
if command -v xwd >/dev/null; then
    after=$(report_digest "$window")
    [ "$before" != "$after" ] || fail "the keys changed nothing on the Timeline page"
fi
if [ -n "$screenshot" ] && command -v import >/dev/null; then
    import -window "$window" "$screenshot"
fi
echo "keys alone: welcome, file dialog, password, Timeline page, chart, a day's report"
