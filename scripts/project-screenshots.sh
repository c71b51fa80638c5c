#!/usr/bin/env bash
# Makes the pictures of the project window in docs/: the real program under Xvfb with openbox, in the
# Turkish locale, opened on the worked example (tests/project/worked_example.tesmiran) from the command line:
#   docs/project-window.png           the worked example
#   docs/project-window-warning.png   Pres 1's length typed as 0 from the keyboard: its warning row
#   docs/project-settings.png         "Hesap Ayarları", opened from the menu with Alt+P, H
#   docs/project-window-2x.png        the worked example at twice the scale (QT_SCALE_FACTOR=2)
#   docs/project-window-dark.png      the worked example in a dark palette (tests/window/project_window_example)
#   docs/project-report.png           the network's landscape page of its report (tesmiran --pdf, pdftoppm)
# Nothing of the user's: settings and recovery copies go to a scratch folder. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/virtual-display.sh

install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" xvfb xdotool imagemagick openbox poppler-utils
cmake --preset dev >/dev/null
cmake --build --preset dev --target tesmiran project_window_example >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The Turkish locale, compiled here where the system has none of its own.
if localedef -i tr_TR -f UTF-8 "$work/tr_TR.UTF-8" 2>/dev/null; then export LOCPATH="$work"; fi
export LC_ALL=tr_TR.UTF-8
project=tests/project/worked_example.tesmiran
title='^worked_example\.tesmiran.* — Tesmiran$'
mkdir -p docs

start_virtual_display /dev/null 2600x1500
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Starts `$@`, waits for its window, makes it WIDTHxHEIGHT ($size) and gives it the keyboard.
show() {
    "$@" >/dev/null 2>&1 &
    pids+=($!)
    window=$(xdotool search --sync --name "$title" | head -n 1)
    xdotool windowsize --sync "$window" $size 2>/dev/null || true
    xdotool windowactivate --sync "$window" 2>/dev/null
    sleep 1
}
shoot() {
    import -window root -trim +repage "docs/$1"
    echo "docs/$1 written"
}
close() {
    kill "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
    sleep 0.5
}

size="1900 400"
show build/dev/bin/tesmiran "$project"
shoot project-window.png
# Down to Pres 1 (the network, Ana hat, A holü, Pres 1), right to its length, 0 and Return; the pointer on
# its name for the tooltip that says why it has no pipe.
xdotool key Down Down Down Right Right Right Right F2
xdotool type --delay 50 "0"
xdotool key Return
xdotool mousemove --window "$window" 140 96
sleep 2
shoot project-window-warning.png
xdotool mousemove --window "$window" 5 300
xdotool key alt+p h
sleep 1
import -window "$(xdotool getactivewindow)" docs/project-settings.png
echo "docs/project-settings.png written"
xdotool key Escape
close

size="2500 760"
show env QT_SCALE_FACTOR=2 build/dev/bin/tesmiran "$project"
shoot project-window-2x.png
close

size="1900 400"
show build/dev/bin/project_window_example "$project"
shoot project-window-dark.png
close

build/dev/bin/tesmiran --pdf "$project" "$work/report.pdf"
pdftoppm -png -r 70 -f 2 -l 2 -singlefile "$work/report.pdf" docs/project-report
echo "docs/project-report.png written"
