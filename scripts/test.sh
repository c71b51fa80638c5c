#!/usr/bin/env bash
# Builds everything and runs every test: the optimised development build, then the same under
# AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer included), then each fuzz target for a
# short while, then the Windows program (cross-built, tested under Wine, packaged) unless
# TESMIRAN_SKIP_WINDOWS=1. Installs any Debian package that is missing first. Ends with a table of the time
# each stage took (scripts/lib/stage-times.sh), also after a failure; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/stage-times.sh
started=$SECONDS
trap 'print_stage_times "time of each stage, $((SECONDS - started)) s in all"; rm -f "$TESMIRAN_STAGE_TIMES"' EXIT

stage_begin "packages"
install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
stage_end

# The workflows of CMakePresets.json (configure, build, test), a step at a time, so that the build and the
# tests are timed apart.
for preset in dev sanitize; do
    echo "== $preset build =="
    stage_begin "$preset build"
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    stage_end
    stage_begin "$preset tests"
    ctest --preset "$preset"
    stage_end
done

stage_begin "fuzz (build and runs)"
bash scripts/fuzz.sh "${TESMIRAN_FUZZ_SECONDS:-20}"
stage_end

if [ "${TESMIRAN_SKIP_WINDOWS:-0}" = 1 ]; then
    echo "== Windows check skipped (TESMIRAN_SKIP_WINDOWS=1) =="
else
    bash scripts/windows-check.sh
fi
