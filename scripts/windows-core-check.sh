#!/usr/bin/env bash
# Cross-builds the Qt-free core (runtime/, sizing/) and its tests for 64-bit Windows with mingw-w64, runs
# every core test under Wine, and compares what the core computes on Windows with what it computes on
# Linux, line by line, for a few hundred thousand inputs. Not part of the default test run (Wine is large).
# Installs what it needs first. Exits non-zero on any failing test or any difference.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_missing_packages g++ make cmake libgtest-dev googletest g++-mingw-w64-x86-64 wine wine64

jobs=$(nproc)
linux=build/core-linux
windows=build/core-windows
common=(-DCMAKE_BUILD_TYPE=Release -DTESMIRAN_WINDOW=OFF -DTESMIRAN_TESTS=ON -DTESMIRAN_WERROR=ON)

echo "== Linux build of the core =="
cmake -S . -B "$linux" "${common[@]}" >/dev/null
cmake --build "$linux" --parallel "$jobs" >/dev/null

echo "== Windows build of the core (mingw-w64) =="
cmake -S . -B "$windows" "${common[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DTESMIRAN_GTEST_SOURCE_DIR=/usr/src/googletest/googletest >/dev/null
cmake --build "$windows" --parallel "$jobs" >/dev/null

export WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$PWD/build/wine}"
wineboot --init >/dev/null 2>&1 || true

echo "== core tests under Wine =="
ctest --test-dir "$windows" --output-on-failure --parallel "$jobs"

echo "== results on Windows against Linux =="
count=${1:-200000}
"$linux/tests/tools/tesmiran_core_results" "$count" >"$linux/core_results.txt"
wine "$windows/tests/tools/tesmiran_core_results.exe" "$count" | tr -d '\r' >"$windows/core_results.txt"
lines=$(wc -l <"$linux/core_results.txt")
if diff -q "$linux/core_results.txt" "$windows/core_results.txt" >/dev/null; then
    echo "the same ${lines} results on both"
else
    diff "$linux/core_results.txt" "$windows/core_results.txt" | head -n 20 >&2
    echo "$(diff "$linux/core_results.txt" "$windows/core_results.txt" | grep -c '^<') of ${lines} results differ" >&2
    exit 1
fi
