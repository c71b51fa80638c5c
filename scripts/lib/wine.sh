# Private Wine prefixes and a Turkish locale for running the Windows program and its tests, and the virtual
# X display they are shown on. Sourced by the Windows scripts in scripts/.

source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

# Wine's own chatter off; no offer to install Mono or Gecko, which the program does not use; no menu entries
# on the Linux desktop for the shortcuts an installer makes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
# Wine names files on the Linux side in the charset of the Linux locale: under C or POSIX (a bare root shell,
# a minimal system) a Windows file name with a letter outside ASCII, such as the tests' "yazdırılan.pdf",
# cannot be made at all. Debian's C library has C.UTF-8 built in.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
fi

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

# turkish_locale FOLDER
# A Turkish locale for Wine (the program's own language: decimal comma, Qt's Turkish texts), compiled
# into FOLDER with localedef and found through LOCPATH, so that the machine's locales stay as they are.
# Sets TURKISH_LOCALE to the variables to run a command with: env "${TURKISH_LOCALE[@]}" COMMAND.
turkish_locale() {
    local folder=$1
    if [ ! -d "$folder/tr_TR.UTF-8" ]; then
        mkdir -p "$folder"
        localedef -i tr_TR -f UTF-8 "$folder/tr_TR.UTF-8" >/dev/null 2>&1 || [ -d "$folder/tr_TR.UTF-8" ]
    fi
    TURKISH_LOCALE=("LOCPATH=$(realpath "$folder")" LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8)
}
