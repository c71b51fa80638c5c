#!/usr/bin/env bash
# Makes the Debian package with the package preset given, run from the source folder, into a scratch
# folder, and checks that it holds the program, its desktop entry, the type of its project files, AppStream
# data and icons, and depends on the Qt libraries it links.
#   check_debian_package.sh PACKAGE_PRESET APP_ID
set -euo pipefail
preset=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --preset "$preset" -B "$out" >/dev/null
package=$(ls "$out"/tesmiran_*.deb)
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for expected in ./usr/bin/tesmiran "./usr/share/applications/$id.desktop" "./usr/share/mime/packages/$id.xml" \
                "./usr/share/metainfo/$id.metainfo.xml" \
                "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/32x32/apps/$id.png"; do
    grep -qxF "$expected" <<<"$contents" || { echo "missing from the package: $expected" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || { echo "the package does not depend on $library: $depends" >&2; exit 1; }
done
echo "$(basename "$package"): $(wc -l <<<"$contents") entries; Depends: $depends"
