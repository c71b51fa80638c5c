#!/usr/bin/env bash
# Builds the program (optimised) and starts it. Installs any Debian package that is missing first.
# Arguments are passed on to the program (Qt's own, such as -platform, among them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

# qt6-translations-l10n: Qt's own texts in Turkish (the inputs' context menu).
install_missing_packages "${BUILD_PACKAGES[@]}" qt6-translations-l10n

cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/bin/tesmiran "$@"
