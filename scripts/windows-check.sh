#!/usr/bin/env bash
# Builds, tests and packages the Windows program, unattended, on Debian:
#  1. Qt for Windows: a static qtbase cross-compiled with mingw-w64 from Debian's source package of the host
#     Qt's version, once per machine (cached outside the work tree; see scripts/lib/windows-qt.sh);
#  2. the program (one static tesmiran.exe), the core tests and the window tests, built for Windows (by
#     the presets named "windows"), and the core for Linux to compare with (the preset "core");
#  3. every test run under Wine in a private prefix, the window tests with Qt's Windows platform plugin on
#     an Xvfb display (a static Windows Qt has no other platform); then what the core computes on Windows
#     compared with what it computes on Linux, line by line, for a few hundred thousand inputs; the project's
#     report as the Windows program writes it, read with the Linux PDF tools (Wine has none); and the
#     console companion in Wine's cmd, its output before the prompt and its exit status in %errorlevel%;
#  4. the installer (NSIS) and the portable zip, by the package preset "windows", left in build/windows; the
#     installer checked in fresh prefixes (scripts/lib/windows-install-check.sh): refusing an old Windows,
#     installing silently, the installed program started until its window shows, a project file opened
#     through its association, and the uninstaller removing what the installer put in place.
# Installs the Debian packages it needs first. Prints a summary, and the time of each stage for the table of
# scripts/test.sh (scripts/lib/stage-times.sh); exits non-zero on any failure.
# Usage: scripts/windows-check.sh [number of inputs to compare, 200000 unless given]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/windows-qt.sh
source scripts/lib/wine.sh
# The table of stage times is scripts/test.sh's when it runs this; else this prints its own.
own_stage_table=$([ -n "${TESMIRAN_STAGE_TIMES:-}" ] && echo 0 || echo 1)
source scripts/lib/stage-times.sh

started=$SECONDS
stage_begin "packages for Windows"
install_missing_packages "${BUILD_PACKAGES[@]}" libgtest-dev googletest qt6-translations-l10n ninja-build \
    dpkg-dev g++-mingw-w64-x86-64-posix wine wine64 nsis fonts-wine xvfb xdotool locales unzip poppler-utils
stage_end

# Qt's own build, which is no preset's, takes every core; the presets take the number of jobs they name.
jobs=$(nproc)
toolchain=cmake/toolchains/mingw-w64-x86_64.cmake
linux=build/core
windows=build/windows
logs=$PWD/build/windows-logs
rm -rf "$logs"
mkdir -p "$logs"
summary=()
# A step of this check, also a stage of the run's table.
step() {
    echo "== $1 =="
    stage_begin "$1"
}
done_step() {
    summary+=("$(printf '%-44s %5d s  %s' "$1" $((SECONDS - stage_started)) "${2:-}")")
    stage_name=$1
    stage_end
}
# Runs a command with its output in a log, shown only when it fails.
quietly() {
    local log=$1
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "failed: $*; the whole log is $log" >&2
        return 1
    fi
}
cleanup() {
    stop_virtual_display
    local prefix
    for prefix in build/wine-tests build/wine-install; do
        [ -d "$prefix" ] && WINEPREFIX=$PWD/$prefix wineserver --kill 2>/dev/null || true
    done
}
trap cleanup EXIT

step "Qt for Windows"
ensure_windows_qt "$toolchain" "$jobs"
done_step "Qt for Windows (static, mingw-w64)" "$WINDOWS_QT_PREFIX"

step "Linux build of the core"
quietly "$logs/linux-build.log" cmake --workflow --preset core
done_step "Linux build of the core"

step "Windows build: program, core tests, window tests"
# Qt's toolchain file (what its qt-cmake passes) finds the cross-built Qt and the host Qt's tools; it
# chain-loads the project's toolchain.
export TESMIRAN_WINDOWS_QT_PREFIX=$WINDOWS_QT_PREFIX
quietly "$logs/windows-configure.log" cmake --preset windows
quietly "$logs/windows-build.log" cmake --build --preset windows
program=$windows/bin/tesmiran.exe
imports=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ { print $3 }')
core_results=$windows/bin/tesmiran_core_results.exe
done_step "Windows build" "tesmiran.exe $(du -h "$program" | cut -f1)"

step "every test under Wine (window tests on Xvfb)"
new_wine_prefix build/wine-tests
# One executable, nothing beside it: every library it loads is one of Windows' own (or one of its API sets,
# which Windows resolves itself).
for dll in $imports; do
    if [[ ! -f "$WINEPREFIX/drive_c/windows/system32/${dll,,}" && ! "${dll,,}" =~ ^api-ms-win- ]]; then
        echo "tesmiran.exe needs $dll, which is not part of Windows" >&2
        exit 1
    fi
done
start_virtual_display "$logs/xvfb-tests.log"
# Wine's server, its services and its desktop process outlive the program that starts them and hold on to
# its standard output: started by a test, they would keep that test's output open until the last test is
# done, and CTest would wait for it up to the test's time-out. Started here, they hold nothing of a test's.
wineserver --persistent </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1
wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
for _ in $(seq 100); do pgrep -f 'explorer.exe /desktop' >/dev/null && break; sleep 0.1; done
# The tests are CTest's: the toolchain runs each one through Wine.
ctest --preset windows | tee "$logs/ctest.log"
tests_line=$(grep -E 'tests passed' "$logs/ctest.log" | tail -n 1)
wineserver --kill || true
stop_virtual_display
done_step "tests under Wine" "$tests_line; tesmiran.exe loads Windows DLLs only"

step "results on Windows against Linux"
count=${1:-200000}
"$linux/bin/tesmiran_core_results" "$count" >"$linux/core_results.txt"
wine "$core_results" "$count" | tr -d '\r' >"$windows/core_results.txt"
lines=$(wc -l <"$linux/core_results.txt")
if ! cmp -s "$linux/core_results.txt" "$windows/core_results.txt"; then
    diff "$linux/core_results.txt" "$windows/core_results.txt" | head -n 20 >&2
    echo "$(diff "$linux/core_results.txt" "$windows/core_results.txt" | grep -c '^<') of ${lines} results differ" >&2
    exit 1
fi
done_step "core results, Windows against Linux" "the same $lines results"

step "the Windows program's report, read on Linux"
# The worked example's report, written by the Windows program in Turkish: every font embedded, the texts
# and figures there, and the pages numbered as they are counted: the head, the one network, its schematic,
# the method on two pages, as the Linux program writes it.
pdfs=$windows/pdfs
rm -rf "$pdfs"
mkdir -p "$pdfs"
turkish_locale build/locale
env "${TURKISH_LOCALE[@]}" wine "$program" --pdf tests/project/worked_example.tesmiran "$pdfs/Örnek rapor.pdf" \
    </dev/null >"$logs/pdf.log" 2>&1 || { cat "$logs/pdf.log" >&2; exit 1; }
bash scripts/lib/windows-pdf-check.sh "$pdfs/Örnek rapor.pdf" 5
done_step "the Windows program's report" "5 pages, fonts embedded, texts and figures"

step "the console companion in cmd"
bash scripts/lib/windows-console-check.sh "$windows/bin" "$logs"
done_step "the console companion in cmd" "output before the prompt, %errorlevel%"

step "installer and zip"
rm -f "$windows"/tesmiran-*-win64.*
quietly "$logs/cpack.log" cpack --preset windows
installer=$(ls "$windows"/tesmiran-*-win64.exe)
zip=$(ls "$windows"/tesmiran-*-win64.zip)
zipped=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort | tr '\n' ' ')
[ "$zipped" = "tesmiran.com tesmiran.exe " ] ||
    { echo "The zip should hold tesmiran.exe and tesmiran.com alone, not: $zipped" >&2; exit 1; }
done_step "installer and zip" "$(basename "$installer") $(du -h "$installer" | cut -f1), $(basename "$zip") $(du -h "$zip" | cut -f1)"

step "install, start, uninstall under Wine"
bash scripts/lib/windows-install-check.sh "$installer" build/wine-install "$logs"
done_step "install, start, uninstall" "in a fresh prefix"

echo
echo "== summary (${jobs} cores, $((SECONDS - started)) s in all) =="
printf '%s\n' "${summary[@]}"
if [ "$own_stage_table" = 1 ]; then
    print_stage_times "time of each stage"
    rm -f "$TESMIRAN_STAGE_TIMES"
fi
