#!/usr/bin/env bash
# Runs tests/app/screen_reader_check.py for the program given in a session of its own: a private session bus,
# an Xvfb display and the accessibility bus a desktop would have, all gone when it ends.
#   screen_reader_session.sh PROGRAM LOCALE
set -euo pipefail
here=$(dirname "$0")
if [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- xvfb-run -a "$0" --inside "$@" 2> >(grep -v 'fd limit' >&2)
fi
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
sleep 1
# Debian's Python, which has the AT-SPI bindings (python3-pyatspi).
/usr/bin/python3 "$here/screen_reader_check.py" "$@"
