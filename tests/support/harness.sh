# What the shell tests that run real programs share; sourced, not run.
#   require_tools TOOL...   exits 77 (skipped) at the first tool not installed
#   start_work              makes the temporary folder $work; at exit every
#                           process in $pids is stopped and $work removed
#   start_xvfb [WxH]        a private X server (1280x900 unless given); exports
#                           DISPLAY and QT_QPA_PLATFORM=xcb; fails when it did not start
#   wait_window SECONDS PATTERN
#                           prints the id of a visible window whose name
#                           matches, once there is one; fails after SECONDS
#   focus_window ID         gives the window the keyboard, once the server
#                           says it has it (or after five seconds)
#   start_openbox           the window manager on the X server, once it
#                           manages windows; fails when it did not start

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/test installs it on Debian)"
            exit 77
        fi
    done
}

start_work() {
    work=$(mktemp -d)
    pids=()
    trap stop_work EXIT
}

stop_work() {
    local pid
    # Only what is still a child of this shell: the number of a process that
    # has ended and been reaped is free again, and on a busy machine (pid_max
    # 32768, a build and seven shell tests starting processes) soon names
    # another test's process, an X server of another test, say.
    for pid in "${pids[@]}"; do
        [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ] && kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}

# -noreset: by default the server resets whenever its last client goes, and
# a client connecting meanwhile is turned away ("could not connect to
# display"); the tests' many short xdotool connections made that happen to a
# program starting alongside them (12 % of such connections, measured).
start_xvfb() {
    # A server started before in the same folder left its number there: the
    # new one's redirection truncates the file only once its process runs,
    # and the wait below could read the old number meanwhile.
    rm -f "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x900}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
}

wait_window() {
    local seconds=$1 pattern=$2 id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

focus_window() {
    for _ in $(seq 50); do
        xdotool windowfocus "$1" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && break
        sleep 0.1
    done
    sleep 0.3
}

# Openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it manages
# windows: a window mapped in between is never mapped at all. The client list
# and the desktop names come last in its start.
start_openbox() {
    local root
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        root=$(xprop -root 2>/dev/null)
        grep -q '^_NET_CLIENT_LIST(' <<<"$root" && grep -q '^_NET_DESKTOP_NAMES(' <<<"$root" && return 0
        sleep 0.05
    done
    return 1
}
