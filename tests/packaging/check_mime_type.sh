#!/usr/bin/env bash
# Checks the type of a project file as a desktop learns it: update-mime-database takes the package file
# without a word; the type is then known by its glob, as a kind of JSON, with its English and Turkish
# comments; and the desktop entry opens it with the program.
#   check_mime_type.sh MIME_PACKAGE_XML DESKTOP_ENTRY
set -euo pipefail
package=$1
desktop=$2
type=application/x-tesmiran-project
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

mkdir -p "$data/mime/packages"
cp "$package" "$data/mime/packages/"
said=$(XDG_DATA_HOME="$data" XDG_DATA_DIRS="$data" update-mime-database "$data/mime" 2>&1)
[ -z "$said" ] || { echo "update-mime-database: $said" >&2; exit 1; }
fail() { echo "$*" >&2; exit 1; }
grep -qE "^[0-9]+:$type:\*\.tesmiran$" "$data/mime/globs2" || fail "no glob *.tesmiran for $type"
grep -qxF "$type application/json" "$data/mime/subclasses" || fail "$type is not a kind of application/json"
made="$data/mime/${type}.xml"
grep -qF '<comment>Tesmiran project</comment>' "$made" || fail "no English comment"
grep -qF '<comment xml:lang="tr">Tesmiran projesi</comment>' "$made" || fail "no Turkish comment"
grep -qxF "MimeType=$type;" "$desktop" || fail "the desktop entry does not name $type"
grep -qE '^Exec=tesmiran %f$' "$desktop" || fail "the desktop entry does not pass the file (%f)"
echo "$type: *.tesmiran, a kind of application/json, opened by $(basename "$desktop")"
