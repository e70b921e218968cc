#!/usr/bin/env bash
# The window under a real window manager (openbox in Xvfb), on the screens and
# with the settings people have: the whole framed window, title bar and frame
# included, lies inside the screen's work area, on the welcome page, its open
# dialog too, and with a file open. The frame is read from the window manager (_NET_FRAME_EXTENTS)
# and the window's place from the X server (xwininfo).
# Usage: window_manager.sh VIEWER DEMO_FILE PASSWORD EXPECTED_TITLE [SCREENSHOT_DIR]
# Exits 77 (skipped) where Xvfb, openbox, xdotool, xprop or xwininfo is missing.
set -u
viewer=$1 demo=$2 password=$3 title=$4 shots=${5:-}

source "$(dirname "$0")/support/harness.sh"
require_tools Xvfb openbox xdotool xprop xwininfo
start_work
failures=0

# "x y width height" of the framed window, from its client window's id.
framed_geometry() {
    local id=$1 extents left right top bottom x y width height
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
    width=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The same geometry twice in a row: the window manager and the program are done.
settled_geometry() {
    local id=$1 last="" now
    for _ in $(seq 40); do
        now=$(framed_geometry "$id") || { sleep 0.1; continue; }
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.25
    done
    [ -n "$last" ] && echo "$last"
}

check_inside() {
    local what=$1 id=$2 geometry workarea fx fy fw fh ax ay aw ah
    geometry=$(settled_geometry "$id")
    workarea=$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ' | cut -d, -f1-4)
    if [ -z "$geometry" ] || [ -z "$workarea" ]; then
        echo "FAIL  $what: no frame or work area from the window manager"
        failures=$((failures + 1))
        return
    fi
    read -r fx fy fw fh <<<"$geometry"
    IFS=, read -r ax ay aw ah <<<"$workarea"
    if [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] && [ $((fy + fh)) -le $((ay + ah)) ]; then
        echo "PASS  $what: frame ${fw}x${fh} at $fx,$fy in ${aw}x${ah} at $ax,$ay"
    else
        echo "FAIL  $what: frame ${fw}x${fh} at $fx,$fy runs out of ${aw}x${ah} at $ax,$ay"
        failures=$((failures + 1))
    fi
}

# The whole screen, where a folder for screenshots was given.
screenshot() {
    { [ -n "$shots" ] && command -v import >/dev/null; } || return 0
    sleep 0.5
    import -window root "$shots/$1.png" 2>/dev/null
}

# A screen of the size with openbox on it; false, and said, where either fails.
start_screen() {
    local name=$1 screen=$2
    start_xvfb "$screen" || { echo "FAIL  $name: Xvfb did not start"; failures=$((failures + 1)); return 1; }
    start_openbox || { echo "FAIL  $name: openbox did not start"; failures=$((failures + 1)); return 1; }
}

run_case() {
    local name=$1 screen=$2
    shift 2
    start_screen "$name" "$screen" || return

    env "$@" "$viewer" >"$work/viewer.log" 2>&1 &
    local viewer_pid=$!
    pids+=($viewer_pid)
    local id dialog
    if id=$(wait_window 30 '^Vindoro Viewer$'); then
        check_inside "$name, welcome page" "$id"
        # The open dialog too: the whole of it, buttons and fields, inside.
        focus_window "$id"
        xdotool key ctrl+o
        if dialog=$(wait_window 30 '^Open Vindoro file$'); then
            check_inside "$name, open dialog" "$dialog"
            screenshot "open-dialog-$name"
        else
            echo "FAIL  $name: no open dialog"
            failures=$((failures + 1))
        fi
    else
        echo "FAIL  $name: no welcome page"
        xdotool search --name . getwindowname %@ 2>&1 | sed 's/^/  window: /'
        cat "$work/viewer.log" "$work/openbox.log"
        failures=$((failures + 1))
    fi
    kill "$viewer_pid" 2>/dev/null
    wait "$viewer_pid" 2>/dev/null

    env "$@" "$viewer" "$demo" >"$work/viewer.log" 2>&1 &
    viewer_pid=$!
    pids+=($viewer_pid)
    if dialog=$(wait_window 30 '^Password$'); then
        focus_window "$dialog"
        xdotool type --delay 15 "$password"
        xdotool key Return
    fi
    if id=$(wait_window 60 "^$title\$"); then
        check_inside "$name, a file open" "$id"
        screenshot "window-$name"
    else
        echo "FAIL  $name: the file did not open"
        cat "$work/viewer.log"
        failures=$((failures + 1))
    fi
    kill "$viewer_pid" 2>/dev/null
    wait "$viewer_pid" 2>/dev/null
    stop_work
    start_work
}

# A small screen at a large scale: the open dialog ran off it once.
run_case 1366x768-scale-2 1366x768 QT_SCALE_FACTOR=2
run_case 1280x720-scale-1.5 1280x720 QT_SCALE_FACTOR=1.5
run_case 1280x720 1280x720 QT_SCALE_FACTOR=1
run_case 1366x768 1366x768 QT_SCALE_FACTOR=1
run_case scale-1.25 1366x768 QT_SCALE_FACTOR=1.25
run_case scale-1.5 1366x768 QT_SCALE_FACTOR=1.5
run_case large-font 1366x768 QT_FONT_DPI=144
run_case scale-2-large-font 2732x1536 QT_SCALE_FACTOR=2 QT_FONT_DPI=120

[ "$failures" -eq 0 ] || exit 1
