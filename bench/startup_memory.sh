#!/usr/bin/env bash
# Start-up time to the first visible window and peak resident memory of tesmiran against a bare Qt window
# of the same size holding one control of each kind the program uses, in one run of alternating launches
# under Xvfb. Prints the medians and the two ratios (goal: each at most 1.15).
#   bench/startup_memory.sh [LAUNCHES]     (default 30 of each)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/virtual-display.sh

launches=${1:-30}
install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb
cmake --preset dev >/dev/null
cmake --build --preset dev --target tesmiran bare_window launch_until_mapped >/dev/null

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

launch=build/dev/bin/launch_until_mapped
settle_ms=500  # time after the window appears, for the memory to reach what the shown window needs

# The program's window first, to learn its size; the bare window is made as large.
read -r _ width height _ < <($launch $settle_ms build/dev/bin/tesmiran | tr '=' ' ' | awk '{print $1, $4, $6, $8}')
echo "window size ${width}x${height}; ${launches} launches of each, alternating"

for i in $(seq "$launches"); do
    $launch $settle_ms build/dev/bin/tesmiran >>"$work/tesmiran"
    $launch $settle_ms build/dev/bin/bare_window "$width" "$height" >>"$work/bare"
done

median() {  # median of field $2 (name) in file $1
    sed -n "s/.*$2=\([0-9]*\).*/\1/p" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'
}
t_app=$(median "$work/tesmiran" startup_us); t_bare=$(median "$work/bare" startup_us)
m_app=$(median "$work/tesmiran" peak_rss_kib); m_bare=$(median "$work/bare" peak_rss_kib)
echo "start-up to the mapped window (median): tesmiran ${t_app} us, bare window ${t_bare} us"
echo "peak resident memory (median):          tesmiran ${m_app} KiB, bare window ${m_bare} KiB"
awk -v a="$t_app" -v b="$t_bare" -v c="$m_app" -v d="$m_bare" \
    'BEGIN { printf "start-up ratio %.3f, memory ratio %.3f (goal: each at most 1.15)\n", a / b, c / d }'
