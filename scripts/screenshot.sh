#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window under Xvfb, in the Turkish locale, after typing flow 10,
# length 100 and pressure 7 and pressing "Hesapla" from the keyboard; then docs/screenshot-fittings.png:
# the dialog "Eşdeğer Uzunluk" opened from there (Alt+P) with the worked example of the fittings.
# Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/worked_example.sh
source scripts/lib/virtual-display.sh

install_missing_packages "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick openbox
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null

cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    stop_virtual_display
}
pids=()
trap cleanup EXIT

start_virtual_display /dev/null 800x500

# A window manager, so that the window has its frame, title and icon, and takes the keyboard focus.
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
LC_ALL=tr_TR.UTF-8 build/release/bin/tesmiran >/dev/null 2>&1 &
pids+=($!)

window=$(xdotool search --sync --name '^Tesmiran$' | head -n 1)
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null
type_worked_example
sleep 0.5

mkdir -p docs
import -window root -trim +repage docs/screenshot.png
echo "docs/screenshot.png written"

xdotool key alt+p
sleep 1
type_fittings_example
sleep 0.5
import -window root -trim +repage docs/screenshot-fittings.png
echo "docs/screenshot-fittings.png written"
