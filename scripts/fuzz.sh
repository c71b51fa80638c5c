#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (default 60), starting from the seed corpus in
# fuzz/corpus/. New inputs go to a scratch folder, not into the repository; a crash leaves its input in
# build/fuzz/artifacts/. Exits non-zero when a target fails. Installs clang and its runtime if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

seconds=${1:-60}
install_missing_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake --workflow --preset fuzz >/dev/null

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for target in read_number sizing network project_file; do
    scratch=$(mktemp -d)
    echo "== fuzz_$target for ${seconds} s =="
    # The words of a target's input, where it has a dictionary of them.
    dictionary=()
    [ -f "fuzz/$target.dict" ] && dictionary=(-dict="fuzz/$target.dict")
    status=0
    build/fuzz/bin/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 "${dictionary[@]}" \
        -artifact_prefix="$artifacts/$target-" "$scratch" "fuzz/corpus/$target" 2>"$scratch.log" || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+[[:space:]]+DONE)' "$scratch.log" || true
    rm -rf "$scratch"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$scratch.log" >&2
        rm -f "$scratch.log"
        echo "fuzz_$target failed" >&2
        exit 1
    fi
    rm -f "$scratch.log"
done
