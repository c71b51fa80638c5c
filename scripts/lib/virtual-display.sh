# The virtual X display (Xvfb) of the scripts that need a screen: the screenshots, the start-up benchmark,
# the Windows program under Wine. Sourced by them.

# start_virtual_display [LOG [WIDTHxHEIGHT]]
# Starts Xvfb on a free display (1024x768 unless given), exports DISPLAY and returns once the server takes
# connections: Xvfb writes the display's number only then. XVFB_PID is its process, for
# stop_virtual_display. With -noreset, because Xvfb otherwise resets when its last client goes, and a
# program started at that moment finds no display.
start_virtual_display() {
    local log=${1:-/dev/null} size=${2:-1024x768}
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" 2>"$log" &
    XVFB_PID=$!
    local _
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        rm -f "$display_file"
        echo "Xvfb did not start; see $log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$display_file")"
    rm -f "$display_file"
}

stop_virtual_display() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}
