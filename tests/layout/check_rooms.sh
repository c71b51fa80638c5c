#!/usr/bin/env bash
# Checks that each room of the source includes only rooms below it, and that the numeric core includes no
# Qt header: app -> window -> report -> project -> texts -> sizing -> runtime. Prints every include that
# points up and exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/../.."

rooms=(runtime sizing texts project report window app)
status=0
for i in "${!rooms[@]}"; do
    room=${rooms[$i]}
    above=("${rooms[@]:$((i + 1))}")
    for other in "${above[@]}"; do
        if grep -rnE "#include \"$other/" "$room" --include='*.h' --include='*.cpp' --include='*.in'; then
            echo "$room includes $other, a room above it" >&2
            status=1
        fi
    done
done
for room in runtime sizing; do
    if grep -rnE '#include <Q|#include "Q' "$room"; then
        echo "$room includes Qt" >&2
        status=1
    fi
done
exit $status
