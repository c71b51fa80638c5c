#!/usr/bin/env bash
# Runs tests/app/screen_reader_check.py (or the check named with --check) for the program given in a session
# of its own: a private session bus, an Xvfb display and the accessibility bus a desktop would have, all gone
# when it ends.
#   screen_reader_session.sh [--check CHECK.py] PROGRAM LOCALE [ARGUMENT…]
set -euo pipefail
here=$(dirname "$0")
if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- "$0" --inside "$@" 2> >(grep -v 'fd limit' >&2)
fi
shift
check=screen_reader_check.py
if [ "${1:-}" = --check ]; then
    check=$2
    shift 2
fi
source "$here/../../scripts/lib/virtual-display.sh"
start_virtual_display
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true; stop_virtual_display' EXIT
# Until the launcher holds its name on the session bus (asked of the bus itself, which starts nothing); then
# its answer with the accessibility bus's address, which it gives once that bus is up.
launcher_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do launcher_is_up && break; sleep 0.1; done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    { echo "the accessibility bus did not start" >&2; exit 1; }
# Debian's Python, which has the AT-SPI bindings (python3-pyatspi).
/usr/bin/python3 "$here/$check" "$@"
