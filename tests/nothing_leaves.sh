#!/usr/bin/env bash
# Nothing leaves the process: the real program under Xvfb, traced with strace,
# opens the demo export named on the command line with its password, shows
# every tab and closes the file; then File > Open, cancelled; File > Open
# again, the demo chosen in the dialog, its password, closed; quit. It fails
# on any file created, written, renamed or removed, any program started, and
# any socket but the display's (and the system's name-service cache, which
# answers the toolkit's look-up of the user).
# Usage: nothing_leaves.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE [THEME_PLUGIN]
#   THEME_PLUGIN  a platform theme plugin file (the GTK one, say) to run under;
#                 skipped (77) when it is not installed
# Exits 77 (skipped) where strace, Xvfb or xdotool is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4 theme_plugin=${5:-}

source "$(dirname "$0")/support/harness.sh"
require_tools strace Xvfb xdotool
if [ -n "$theme_plugin" ] && [ ! -f "$theme_plugin" ]; then
    echo "SKIP: the platform theme $theme_plugin is not installed (scripts/test installs it on Debian)"
    exit 77
fi
start_work
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
# What a desktop session provides: a home of its own, a private runtime
# folder, and no session bus to start one for (the toolkit would otherwise
# try to launch one).
mkdir -m 700 "$work/runtime" "$work/home" "$work/home/Downloads"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="disabled:"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME QT_QPA_PLATFORMTHEME
if [ -n "$theme_plugin" ]; then
    name=$(basename "$theme_plugin" .so)
    export QT_QPA_PLATFORMTHEME=${name#libq}
fi
# The export to choose in the dialog, at a path typed whole.
cp "$demo" "$work/home/Downloads/demo.vindoro"

# One trace file per thread (-ff): with all threads in one file, a call that
# another thread interrupts is split into "<unfinished ...>" and "resumed>"
# lines, and the half without its result looked like a call that succeeded.
trace="$work/trace"
strace -ff -qq -e trace=%file,%network,%process -o "$trace" "$viewer" "$demo" >"$work/viewer.log" 2>&1 &
tracer=$!
pids+=($tracer)

enter_password() {
    local dialog
    dialog=$(wait_window 60 '^Password$') || { echo "FAIL: no password dialog ($1)"; cat "$work/viewer.log"; exit 1; }
    focus_window "$dialog"
    xdotool type --delay 15 "$password"
    xdotool key Return
    window=$(wait_window 60 "^$title\$") || { echo "FAIL: the file did not open ($1)"; exit 1; }
    sleep 1
}

close_file() {
    focus_window "$window"
    xdotool key --window "$window" ctrl+w
    sleep 0.5
    wait_window 10 '^Vindoro Viewer$' >/dev/null || { echo "FAIL: File > Close did not return to the welcome page"; exit 1; }
}

open_dialog() {
    local welcome
    # Under the tracer a key sent while the window is still settling after a
    # close can go astray: the window is found and asked again.
    for _ in 1 2 3; do
        welcome=$(wait_window 10 '^Vindoro Viewer$') || { echo "FAIL: no welcome page"; exit 1; }
        focus_window "$welcome"
        xdotool key --window "$welcome" ctrl+o
        chooser=$(wait_window 10 '^Open Vindoro file$') && break
    done
    [ -n "${chooser:-}" ] && xdotool search --onlyvisible --name '^Open Vindoro file$' >/dev/null 2>&1 || { echo "FAIL: File > Open showed no dialog"; xdotool search --name . getwindowname %@ 2>/dev/null | sed "s/^/  window: /"; tail -5 "$work/viewer.log"; exit 1; }
    focus_window "$chooser"
}

gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

enter_password "command line"
# Every tab: Timeline, Patterns, Entries, About me, back to Overview.
for x in 118 192 262 336 40; do
    xdotool mousemove --window "$window" "$x" 32 click 1
    sleep 0.8
done
close_file

open_dialog
xdotool key Escape
gone '^Open Vindoro file$' || { echo "FAIL: Escape did not cancel the file dialog"; exit 1; }

open_dialog
# The dialog starts in the Downloads folder, its file name field has the
# keyboard. Typing under the tracer may lose a key, and a Return may only
# close the completion's list: typed again until the dialog takes it.
for _ in $(seq 4); do
    xdotool search --onlyvisible --name '^Open Vindoro file$' >/dev/null 2>&1 || break
    focus_window "$chooser"
    xdotool key ctrl+a
    xdotool type --delay 40 "demo.vindoro"
    sleep 0.7
    xdotool key Return
    sleep 0.7
    xdotool search --onlyvisible --name '^Open Vindoro file$' >/dev/null 2>&1 && xdotool key Return
    sleep 1
done
gone '^Open Vindoro file$' || { echo "FAIL: the dialog did not take the export in Downloads"; exit 1; }
enter_password "file dialog"
close_file

xdotool key --window "$window" ctrl+q
for _ in $(seq 100); do kill -0 "$tracer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$tracer" 2>/dev/null && { echo "FAIL: the program did not quit"; exit 1; }

found=$(awk '
    # Successful calls only: a look that finds nothing changes nothing. The
    # first field is the call, as in "open(" or "mkdir(".
    / = -1 / { next }
    { call = $1; sub(/\(.*/, "", call) }
    call == "execve" && !/vindoro-viewer"/ { print "program started: " $0; next }
    (call == "open" || call == "openat" || call == "creat") && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/ \
        && !/"\/dev\/null"/ { print "written: " $0; next }
    call ~ /^(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|utimensat|mknod|mknodat)$/ \
        { print "changed: " $0; next }
    call == "socket" && !/AF_UNIX/ { print "socket: " $0; next }
    (call == "connect" || call == "sendto" || call == "bind") && /AF_INET/ { print "network: " $0; next }
    (call == "connect" || call == "sendto" || call == "bind") && /AF_UNIX/ && !/X11-unix/ && !/nscd\/socket/ \
        { print "connected: " $0; next }
' "$trace".*)
# What the home holds now: the export copied in, and nothing the viewer made.
left=$(cd "$HOME" && find . -mindepth 1 ! -path ./Downloads ! -path ./Downloads/demo.vindoro)
if [ -n "$found" ] || [ -n "$left" ]; then
    echo "FAIL: the viewer reached outside the process${QT_QPA_PLATFORMTHEME:+ (theme $QT_QPA_PLATFORMTHEME)}:"
    echo "$found"
    [ -n "$left" ] && echo "left in the home folder: $left"
    exit 1
fi
opened=$(cat "$trace".* | grep -c 'openat([^)]*demo.vindoro", O_RDONLY')
[ "$opened" -ge 2 ] || { echo "FAIL: the export was read $opened time(s), not through the dialog too"; exit 1; }
echo "${QT_QPA_PLATFORMTHEME:-default theme}: opened from the command line and through the dialog (cancelled once)," \
    "showed every tab, closed and quit: nothing written, no socket but the display's"
