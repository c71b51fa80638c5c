#!/usr/bin/env bash
# Makes docs/report.png: the calculation report of the Turkish worked example (flow 10, length 100,
# pressure 7) written as a PDF, as "PDF Olarak Kaydet…" writes it, and rendered at 80 dpi. Installs what it
# needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset dev >/dev/null
cmake --build --preset dev --target report_example >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen build/dev/bin/report_example "$work/report.pdf"
mkdir -p docs
pdftoppm -png -r 80 -singlefile "$work/report.pdf" docs/report
