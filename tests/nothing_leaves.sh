#!/usr/bin/env bash
# Nothing leaves the process: the real program under Xvfb, traced with strace,
# opens the demo export with its password, shows every tab, closes the file
# and quits. It fails on any file created, written, renamed or removed, any
# program started, and any socket but the display's (and the system's
# name-service cache, which answers the toolkit's look-up of the user).
# Usage: nothing_leaves.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE
# Exits 77 (skipped) where strace, Xvfb or xdotool is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4

source "$(dirname "$0")/support/harness.sh"
require_tools strace Xvfb xdotool
start_work
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
# What a desktop session provides: a private runtime folder, and no session
# bus to start one for (the toolkit would otherwise try to launch one).
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="disabled:"

log="$work/trace.log"
strace -f -qq -e trace=%file,%network,%process -o "$log" "$viewer" "$demo" >"$work/viewer.log" 2>&1 &
tracer=$!
pids+=($tracer)

dialog=$(wait_window 60 '^Password$') || { echo "FAIL: no password dialog"; cat "$work/viewer.log"; exit 1; }
for _ in $(seq 50); do
    xdotool windowfocus "$dialog" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && break
    sleep 0.1
done
sleep 0.3
xdotool type --delay 15 "$password"
xdotool key Return
window=$(wait_window 60 "^$title\$") || { echo "FAIL: the file did not open"; exit 1; }
sleep 1
# Every tab: Timeline, Patterns, Entries, About me, back to Overview.
for x in 118 192 262 336 40; do
    xdotool mousemove --window "$window" "$x" 32 click 1
    sleep 0.8
done
xdotool key --window "$window" ctrl+w
sleep 0.5
wait_window 10 '^Vindoro Viewer$' >/dev/null || { echo "FAIL: File > Close did not return to the welcome page"; exit 1; }
xdotool key --window "$window" ctrl+q
for _ in $(seq 100); do kill -0 "$tracer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$tracer" 2>/dev/null && { echo "FAIL: the program did not quit"; exit 1; }

found=$(awk '
    # Successful calls only: a look that finds nothing changes nothing. The
    # second field is the call, as in "open(" or "mkdir(".
    / = -1 / { next }
    { call = $2; sub(/\(.*/, "", call) }
    call == "execve" && !/vindoro-viewer"/ { print "program started: " $0; next }
    (call == "open" || call == "openat" || call == "creat") && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/ \
        && !/"\/dev\/null"/ { print "written: " $0; next }
    call ~ /^(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|utimensat|mknod|mknodat)$/ \
        { print "changed: " $0; next }
    call == "socket" && !/AF_UNIX/ { print "socket: " $0; next }
    (call == "connect" || call == "sendto" || call == "bind") && /AF_INET/ { print "network: " $0; next }
    (call == "connect" || call == "sendto" || call == "bind") && /AF_UNIX/ && !/X11-unix/ && !/nscd\/socket/ \
        { print "connected: " $0; next }
' "$log")
if [ -n "$found" ]; then
    echo "FAIL: the viewer reached outside the process:"
    echo "$found"
    exit 1
fi
echo "opened, showed every tab, closed and quit: nothing written, no socket but the display's"
