#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window under Xvfb, in the Turkish locale, after typing flow 10,
# length 100 and pressure 7 and pressing "Hesapla" from the keyboard. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/worked_example.sh

install_missing_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick openbox
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" >/dev/null

work=$(mktemp -d)
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
pids=()
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# A window manager, so that the window has its frame, title and icon, and takes the keyboard focus.
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
LC_ALL=tr_TR.UTF-8 build/release/app/tesmiran >/dev/null 2>&1 &
pids+=($!)

window=$(xdotool search --sync --name '^Tesmiran$' | head -n 1)
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null
type_worked_example
sleep 0.5

mkdir -p docs
import -window root -trim +repage docs/screenshot.png
echo "docs/screenshot.png written"
