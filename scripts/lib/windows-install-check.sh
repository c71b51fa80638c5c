#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a fresh prefix: on a Windows older than the program's Qt
# supports (8.1) it refuses and installs nothing; on Windows 10 a silent install (/S) puts the program and its
# console companion into Program Files\Tesmiran, "Tesmiran" and "Tesmiran'ı kaldır" into the Start menu and
# the uninstaller, with the version, the publisher, the size and the icon, among the installed programs, and
# has project files (.tesmiran) open with the program for all users; the installed tesmiran.exe starts on an
# Xvfb display, shows its window and closes when asked; a project file whose folder and name have Turkish
# letters and "Ω", opened through its association as a double click opens it (start), shows its project
# window, on a Western and on the Turkish code page; the silent uninstaller then removes every file and
# registry entry the installer made, the association included.
# Run by scripts/windows-check.sh. Usage: windows-install-check.sh INSTALLER PREFIX_FOLDER LOG_FOLDER
set -euo pipefail
source "$(dirname "$0")/wine.sh"
installer=$(realpath "$1")
logs=$(realpath "$3")
version=$(basename "$installer" | sed -E 's/^tesmiran-(.*)-win64\.exe$/\1/')
fail() { echo "installer check: $*" >&2; exit 1; }
trap 'stop_virtual_display; wineserver --kill 2>/dev/null || true' EXIT

new_wine_prefix "$2"
drive=$WINEPREFIX/drive_c
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tesmiran'
files() { (cd "$drive" && find . -path './users/*/Temp' -prune -o -path './windows' -prune -o -print | sort); }
files >"$logs/files-before-install.txt"

# Windows 8.1 first: refused, with nothing installed.
wine winecfg -v win81 >/dev/null 2>&1
wineserver --wait
if wine "$installer" /S >"$logs/install-refused.log" 2>&1; then fail "the installer did not refuse Windows 8.1"; fi
wineserver --wait
[ -d "$drive/Program Files/Tesmiran" ] && fail "the installer refused Windows 8.1 but installed"
echo "refused: Windows 8.1 ($(wine cmd /c ver | tr -d '\r' | grep -o '[0-9][0-9.]*'))"
wine winecfg -v win10 >/dev/null 2>&1
wineserver --wait

wine "$installer" /S >"$logs/install.log" 2>&1 || fail "the installer failed on Windows $(wine cmd /c ver | tr -d '\r' | grep -o '[0-9][0-9.]*')"
wineserver --wait
files >"$logs/files-after-install.txt"
comm -13 "$logs/files-before-install.txt" "$logs/files-after-install.txt" >"$logs/files-installed.txt"
echo "installed:"
sed 's/^/  /' "$logs/files-installed.txt"

program="$drive/Program Files/Tesmiran/tesmiran.exe"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tesmiran/Tesmiran.lnk"
[ -f "$program" ] || fail "no tesmiran.exe in Program Files\\Tesmiran"
[ -f "$drive/Program Files/Tesmiran/tesmiran.com" ] || fail "no tesmiran.com in Program Files\\Tesmiran"
[ -f "$drive/Program Files/Tesmiran/Uninstall.exe" ] || fail "no uninstaller in Program Files\\Tesmiran"
[ -f "$shortcut" ] || fail "no Start menu entry Tesmiran for all users"
grep -qa 'tesmiran.exe' "$shortcut" || fail "the Start menu entry does not start tesmiran.exe"
[ -f "$(dirname "$shortcut")/Tesmiran'ı kaldır.lnk" ] || fail "no Start menu entry Tesmiran'ı kaldır"
registered() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
[ "$(registered DisplayVersion)" = "$version" ] || fail "the uninstaller is not registered with version $version"
[ "$(registered DisplayName)" = Tesmiran ] || fail "the uninstaller is not registered as Tesmiran"
registered DisplayIcon | grep -q 'Tesmiran\\tesmiran.exe$' || fail "the uninstaller is registered without the icon"
registered UninstallString | grep -q 'Tesmiran\\Uninstall.exe' || fail "no uninstall command registered"
[ "$(registered Publisher)" = Tesmiran ] || fail "the uninstaller is registered without the publisher"
# The size in KiB, as the installed files take it.
size=$(( $(registered EstimatedSize) ))
installed=$(du -sk "$drive/Program Files/Tesmiran" | cut -f1)
(( size > 0 && size * 10 >= installed * 9 && size * 10 <= installed * 11 )) ||
    fail "the uninstaller is registered with the size $size KiB, not about the $installed KiB installed"
echo "registered: Tesmiran $version by $(registered Publisher), $size KiB, icon $(registered DisplayIcon)"

# Project files open with the installed program, for all users: HKLM\Software\Classes, which HKCR shows.
classes='HKLM\Software\Classes'
default_value() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -nE 's/^ +.*REG_SZ +//p'; }
open_command='"C:\Program Files\Tesmiran\tesmiran.exe" "%1"'
[ "$(default_value "$classes\.tesmiran")" = Tesmiran.Project ] || fail ".tesmiran is not given the type Tesmiran.Project"
[ "$(default_value 'HKCR\.tesmiran')" = Tesmiran.Project ] || fail "HKEY_CLASSES_ROOT does not show .tesmiran"
[ "$(default_value "$classes\Tesmiran.Project\shell\open\command")" = "$open_command" ] ||
    fail "Tesmiran.Project does not open with $open_command: $(default_value "$classes\Tesmiran.Project\shell\open\command")"
default_value "$classes\Tesmiran.Project\DefaultIcon" | grep -q 'Tesmiran\\tesmiran.exe,0$' ||
    fail "Tesmiran.Project has not the program's icon"
echo "associated: .tesmiran -> Tesmiran.Project, opened with $open_command"

# The installed program, in Turkish as its users have it, until its window shows; then asked to close.
start_virtual_display "$logs/xvfb-install.log"
turkish_locale "$(dirname "$WINEPREFIX")/locale"
env "${TURKISH_LOCALE[@]}" wine "$program" >"$logs/program.log" 2>&1 &
program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tesmiran$' 2>/dev/null | head -n 1) ||
    fail "the installed program showed no window within 60 s"
echo "the installed program shows its window (X window $window)"
wine taskkill /im tesmiran.exe >/dev/null 2>&1 || true
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not close when asked"
wait "$program_pid" || fail "the program ended with status $?"

# A project file opened as a double click opens it, through the association, in a folder and under a name
# outside the code page, Western and Turkish: Wine takes the code page from the locale.
projects="$drive/users/Public/Hava tesisatı"
mkdir -p "$projects"
cp "$(dirname "$0")/../../tests/project/worked_example.tesmiran" "$projects/Şantiye çğıΩ.tesmiran"
western_locale "$(dirname "$WINEPREFIX")/locale"
for locale in WESTERN_LOCALE TURKISH_LOCALE; do
    declare -n environment=$locale
    env "${environment[@]}" wine start "$(winepath -w "$projects/Şantiye çğıΩ.tesmiran")" >"$logs/start.log" 2>&1 ||
        fail "start did not open the project file"
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Şantiye çğıΩ\.tesmiran — Tesmiran$' 2>/dev/null | head -n 1) ||
        fail "the project file opened through its association showed no project window within 60 s (${environment[-1]})"
    echo "opened through the association (${environment[-1]}): \"$(xdotool getwindowname "$window")\""
    wine taskkill /im tesmiran.exe >/dev/null 2>&1 || true
    for _ in $(seq 300); do xdotool search --name 'Tesmiran$' >/dev/null 2>&1 || break; sleep 0.1; done
    xdotool search --name 'Tesmiran$' >/dev/null 2>&1 && fail "the project window did not close when asked"
    unset -n environment
done
rm -rf "$projects"
stop_virtual_display

wine "$drive/Program Files/Tesmiran/Uninstall.exe" /S >"$logs/uninstall.log" 2>&1 || fail "the uninstaller failed"
wineserver --wait  # the uninstaller goes on from a copy of itself
files >"$logs/files-after-uninstall.txt"
left=$(comm -12 "$logs/files-installed.txt" "$logs/files-after-uninstall.txt")
[ -z "$left" ] || fail "the uninstaller left: $left"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its registration"
wine reg query 'HKLM\Software\Tesmiran\Tesmiran' >/dev/null 2>&1 && fail "the uninstaller left the installation folder's key"
for key in .tesmiran Tesmiran.Project; do
    wine reg query "$classes\\$key" >/dev/null 2>&1 && fail "the uninstaller left the association's key $key"
done
echo "uninstalled: every installed file and registry entry is gone"
