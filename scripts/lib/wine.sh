# Private Wine prefixes and a virtual X display for running the Windows program and its tests.
# Sourced by the Windows scripts in scripts/.

# Wine's own chatter off; no offer to install Mono or Gecko, which the program does not use; no menu entries
# on the Linux desktop for the shortcuts an installer makes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

# new_wine_prefix FOLDER
# Makes a fresh 64-bit Wine prefix in FOLDER and selects it (WINEPREFIX). It gets Debian's Tahoma (and Marlett, for
# the symbols of the title bars), which Wine
# uses only from the prefix's own font folder (else the window is drawn in a serif font), and the environment
# Qt needs there: Wine does not hand on the Linux variables whose names begin with QT_, and Qt Test writes to
# the Windows debug channel, which nobody reads, unless told to write to the standard error.
new_wine_prefix() {
    rm -rf "$1"
    mkdir -p "$1"
    export WINEPREFIX
    WINEPREFIX=$(realpath "$1")
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /t REG_SZ /d 1 /f >/dev/null 2>&1
    wineserver --wait
}

# start_virtual_display LOG
# Starts Xvfb on a free display and exports DISPLAY; XVFB_PID is its process, for stop_virtual_display.
start_virtual_display() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>"$1" &
    XVFB_PID=$!
    local _
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] || { echo "Xvfb did not start; see $1" >&2; return 1; }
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

# A Turkish locale for Wine (the program's own language: decimal comma, Qt's Turkish texts), compiled
# into FOLDER with localedef and found through LOCPATH, so that the machine's locales stay as they are.
# Prints the variables to run a command with.
turkish_locale_environment() {
    local folder=$1
    if [ ! -d "$folder/tr_TR.UTF-8" ]; then
        mkdir -p "$folder"
        localedef -i tr_TR -f UTF-8 "$folder/tr_TR.UTF-8" >/dev/null 2>&1 || [ -d "$folder/tr_TR.UTF-8" ]
    fi
    echo "LOCPATH=$(realpath "$folder") LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8"
}
