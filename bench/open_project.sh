#!/usr/bin/env bash
# Opening a project from the command line, to the project window's first appearance, against a bare Qt window
# of the same size (bench/bare_window.cpp), in one run of alternating launches under Xvfb: generated plants
# (bench/generated_plant.h) of 1,000 and 10,000 segments. The project window shows only once it holds the
# project's rows, so its mapping is when they are painted. Prints the medians and the ratios to the bare
# window (goal at 1,000: at most 2).
#   bench/open_project.sh [LAUNCHES] [PROGRAM]     (default 15 of each; the program built here)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/virtual-display.sh

launches=${1:-15}
program=${2:-build/dev/bin/tesmiran}
install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb
cmake --preset dev >/dev/null
cmake --build --preset dev --target tesmiran bare_window launch_until_mapped write_plant >/dev/null

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"

launch=build/dev/bin/launch_until_mapped
settle_ms=100
sizes=(1000 10000)
for segments in "${sizes[@]}"; do build/dev/bin/write_plant "$segments" "$work/plant$segments.tesmiran"; done

read -r _ width height _ < <($launch $settle_ms "$program" "$work/plant1000.tesmiran" | tr '=' ' ' | awk '{print $1, $4, $6, $8}')
echo "window size ${width}x${height}; ${launches} launches of each, alternating"
for i in $(seq "$launches"); do
    for segments in "${sizes[@]}"; do $launch $settle_ms "$program" "$work/plant$segments.tesmiran" >>"$work/open$segments"; done
    $launch $settle_ms build/dev/bin/bare_window "$width" "$height" >>"$work/bare"
done

median() {  # median of field $2 (name) in file $1
    sed -n "s/.*$2=\([0-9]*\).*/\1/p" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'
}
bare=$(median "$work/bare" startup_us)
echo "bare window: ${bare} us to the mapped window (median)"
for segments in "${sizes[@]}"; do
    t=$(median "$work/open$segments" startup_us)
    awk -v t="$t" -v b="$bare" -v n="$segments" \
        'BEGIN { printf "%6d segments: %d us to the mapped window with its rows, %.2f x the bare window\n", n, t, t / b }'
done
