#!/usr/bin/env bash
# Makes the pictures of the Windows program under Wine, each in a Wine desktop (which draws the window's
# frame as Windows does) on Xvfb, in the Turkish locale, with Tahoma as on Windows:
#   docs/screenshot-windows.png      the calculation window after typing flow 10, length 100 and pressure 7
#                                    and pressing "Hesapla" from the keyboard
#   docs/project-window-windows.png  the project window of the worked example (tests/project/worked_example.tesmiran),
#                                    opened from the command line, the whole window in the Wine desktop
# Uses the tesmiran.exe that scripts/windows-check.sh builds (run that first).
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
start_virtual_display /dev/null 2000x900
turkish_locale build/locale
mkdir -p docs

# Shoots the screen into docs/NAME, the Wine desktop cut away around the window: twice, the screen around
# the desktop, then the desktop around the window.
shoot() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -fuzz 5% -trim +repage -fuzz 5% -trim +repage "docs/$1"
    echo "docs/$1 written"
}
# Ends the program and its Wine desktop.
close() {
    wineserver --kill 2>/dev/null || true
    sleep 1
}

env "${TURKISH_LOCALE[@]}" wine explorer /desktop=Tesmiran,760x460 "$program" >/dev/null 2>&1 &
sleep 1
timeout 60 xdotool search --sync --name '^Tesmiran' >/dev/null
sleep 3  # until the window inside the Wine desktop is up and has the keyboard focus
type_worked_example
sleep 1
shoot screenshot-windows.png
close

cp tests/project/worked_example.tesmiran "$work/"
env "${TURKISH_LOCALE[@]}" wine explorer /desktop=Tesmiran,1500x700 "$program" "$(winepath -w "$work/worked_example.tesmiran")" \
    >/dev/null 2>&1 &
sleep 1
timeout 60 xdotool search --sync --name '^Tesmiran' >/dev/null
sleep 4  # until the project window inside the Wine desktop is up and drawn
shoot project-window-windows.png
close
