#!/usr/bin/env bash
# Makes docs/screenshot-windows.png: the Windows program under Wine, in a Wine desktop (which draws the
# window's frame as Windows does) on Xvfb, in the Turkish locale, with Tahoma as on Windows, after typing flow
# 10, length 100 and pressure 7 and pressing "Hesapla" from the keyboard. Uses the tesmiran.exe that
# scripts/windows-check.sh builds (run that first).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/worked_example.sh
source scripts/lib/wine.sh

install_missing_packages wine wine64 fonts-wine xvfb xdotool imagemagick locales
program=build/windows/bin/tesmiran.exe
[ -f "$program" ] || { echo "No $program: run scripts/windows-check.sh first" >&2; exit 1; }

work=$(mktemp -d)
trap 'stop_virtual_display; wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT
new_wine_prefix build/wine-screenshot
start_virtual_display
turkish_locale build/locale
env "${TURKISH_LOCALE[@]}" wine explorer /desktop=Tesmiran,760x460 "$program" >/dev/null 2>&1 &
sleep 1
timeout 60 xdotool search --sync --name '^Tesmiran' >/dev/null
sleep 3  # until the window inside the Wine desktop is up and has the keyboard focus
type_worked_example
sleep 1

mkdir -p docs
# Cut away the Wine desktop around the window.
import -window root "$work/screen.png"
# Twice: the screen around the Wine desktop, then the desktop around the window.
convert "$work/screen.png" -fuzz 5% -trim +repage -fuzz 5% -trim +repage docs/screenshot-windows.png
echo "docs/screenshot-windows.png written"
