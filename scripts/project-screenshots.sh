#!/usr/bin/env bash
# Makes the pictures of the project window in docs/: the real program under Xvfb with openbox, in the
# Turkish locale, opened on the worked example (tests/project/worked_example.tesmiran) from the command line:
#   docs/project-window.png           the worked example
#   docs/project-window-warning.png   Pres 1's length typed as 0 from the keyboard: its warning row
#   docs/project-settings.png         "Hesap Ayarları", opened from the menu with Alt+P, H
#   docs/project-window-2x.png        the worked example at twice the scale (QT_SCALE_FACTOR=2)
#   docs/project-window-dark.png      the worked example in a dark palette (tests/window/project_window_example)
#   docs/project-report.png           the network's landscape page of its report (tesmiran --pdf, pdftoppm)
#   docs/project-window-typed.png     a new project, a factory of 13 lines typed from the keyboard, on a
#                                     screen of 1280 × 800 (the window as it opens there)
#   docs/project-window-typed-dark.png  the same in a dark palette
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
# Down to Pres 1 (the network, Ana hat, A holü, Pres 1), right past its kind to its length, 0 and Return; the pointer on
# its name for the tooltip that says why it has no pipe.
xdotool key Down Down Down Right Right F2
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

# A screen of 1280 × 800: the window opens within it as it chooses, and a factory is typed into a new project
# from the keyboard alone: a network, then each line's name, Tab past the kind to its length and consumption.
kill "${pids[@]}" 2>/dev/null || true
pids=()
stop_virtual_display
start_virtual_display /dev/null 1280x800
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
press() { xdotool key --delay 60 "$@"; sleep 0.2; }
line() {
    xdotool type --delay 40 "$1"
    press Tab Tab
    xdotool type --delay 40 "$2"
    press Tab
    xdotool type --delay 40 "$3"
    press Return
}
type_factory() {
    "$@" "$project" >/dev/null 2>&1 &
    pids+=($!)
    window=$(xdotool search --sync --name "$title" | head -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null
    sleep 1
    press ctrl+n
    press alt+z e
    xdotool type --delay 40 "Fabrika"
    press Return
    press Insert; line "Ana hat" 60 0
    press alt+Insert; line "A holü" 25 0
    press alt+Insert; line "Pres 1" 8 "1,2"
    press Insert; line "Pres 2" 10 "1,5"
    press Insert; line "Torna tezgahı 1" 12 "0,4"
    press Insert; line "Boya kabini" 15 "0,8"
    press Home alt+Insert; line "B holü" 40 0
    press alt+Insert; line "Kumlama" 6 2
    press Insert; line "Montaj hattı, uzun adlı bir makine" 20 "0,6"
    press Insert; line "Kompresör odası çıkışı" 5 "0,3"
    press Insert; line "Paketleme" 9 "0,5"
    press Insert; line "Test standı" 7 "0,9"
    press Insert; line "Depo" 30 "0,2"
    sleep 1
}
type_factory build/dev/bin/tesmiran
import -window root docs/project-window-typed.png
echo "docs/project-window-typed.png written"
close
type_factory build/dev/bin/project_window_example
import -window root docs/project-window-typed-dark.png
echo "docs/project-window-typed-dark.png written"
close
