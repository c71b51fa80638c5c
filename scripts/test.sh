#!/usr/bin/env bash
# Builds everything and runs every test: the optimised development build, then the same under
# AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer included), then each fuzz target for a
# short while, then the Windows program (cross-built, tested under Wine, packaged) unless
# TESMIRAN_SKIP_WINDOWS=1. Installs any Debian package that is missing first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

# Each a workflow of CMakePresets.json: configure, build, test.
for workflow in dev sanitize; do
    echo "== $workflow build =="
    cmake --workflow --preset "$workflow"
done

bash scripts/fuzz.sh "${TESMIRAN_FUZZ_SECONDS:-20}"

if [ "${TESMIRAN_SKIP_WINDOWS:-0}" = 1 ]; then
    echo "== Windows check skipped (TESMIRAN_SKIP_WINDOWS=1) =="
else
    bash scripts/windows-check.sh
fi
