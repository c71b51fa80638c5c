# Installs the Debian packages named as arguments that are not installed yet, with apt-get (through sudo
# when not run as root). Sourced by the scripts in scripts/.

install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Needs root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What every build of the program needs: the compiler, CMake, Qt 6 Widgets with its tools (moc, uic) and
# the platform plugins.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins)

# What the tests need besides: GoogleTest; a font for the window tests, which lay out real text offscreen
# and check that every caption fits; Qt's Turkish texts (the results' context menu); the validators of the
# desktop entry, the type of a project file and the AppStream data; dpkg-dev and file (which CPack runs to
# find the libraries the program needs) for the Debian package; a session bus, an X display, the
# accessibility bus and its Python bindings, to hear the window as a screen reader does; poppler's tools, to
# read the report's PDF back; the locales' sources, from which the program's test compiles a Turkish locale;
# LibreOffice Calc without a window, to import the results table as a spreadsheet does.
TEST_PACKAGES=(libgtest-dev fonts-dejavu-core qt6-translations-l10n desktop-file-utils shared-mime-info appstream
               dpkg-dev file dbus xvfb xdotool at-spi2-core python3-pyatspi poppler-utils locales libreoffice-calc-nogui)

# What the fuzz targets need: clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# What the benchmarks need: Google Benchmark, and Xlib for timing the start-up to the first window.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev)
