#!/usr/bin/env bash
# Builds everything and runs every test, twice: the optimised Release build, and a build under
# AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer included); then, where clang is there,
# runs each fuzz target for a short while. Installs any Debian package that is missing first.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

jobs=$(nproc)
for preset in release sanitize; do
    echo "== $preset build =="
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done

if command -v clang++ >/dev/null && [ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ]; then
    bash scripts/fuzz.sh "${TESMIRAN_FUZZ_SECONDS:-20}"
else
    echo "== fuzz targets skipped: clang with libFuzzer is not installed =="
fi
