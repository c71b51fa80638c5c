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

# compiled_locale NAME FOLDER
# The locale NAME (tr_TR.UTF-8, en_US.UTF-8) for Wine, compiled into FOLDER with localedef and found through
# LOCPATH, so that the machine's locales stay as they are; Wine takes from it the Windows locale and the
# code page (tr_TR: 1254, en_US: 1252). Sets LOCALE_ENVIRONMENT to the variables to run a command with:
# env "${LOCALE_ENVIRONMENT[@]}" COMMAND.
compiled_locale() {
    local name=$1 folder=$2
    if [ ! -d "$folder/$name" ]; then
        mkdir -p "$folder"
        localedef -i "${name%%.*}" -f "${name#*.}" "$folder/$name" >/dev/null 2>&1 || [ -d "$folder/$name" ]
    fi
    LOCALE_ENVIRONMENT=("LOCPATH=$(realpath "$folder")" "LANG=$name" "LC_ALL=$name")
}

# turkish_locale FOLDER: the program's own language (decimal comma, Qt's Turkish texts, the Turkish code
# page) in TURKISH_LOCALE. western_locale FOLDER: US English, a Western code page, in WESTERN_LOCALE.
turkish_locale() {
    compiled_locale tr_TR.UTF-8 "$1"
    TURKISH_LOCALE=("${LOCALE_ENVIRONMENT[@]}")
}
western_locale() {
    compiled_locale en_US.UTF-8 "$1"
    WESTERN_LOCALE=("${LOCALE_ENVIRONMENT[@]}")
}
