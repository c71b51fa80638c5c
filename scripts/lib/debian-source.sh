# Fetches and unpacks the source of one Debian package, in the version given, with apt-get source, without
# touching the machine's apt configuration: a private sources list (the machine's own archives, as deb-src)
# and a private state and cache folder serve that one download. apt checks the archive's signature and the
# files' hashes against the signed index; dpkg-source checks them again against the .dsc as it unpacks.
# Sourced by the scripts in scripts/.

# Prints the machine's archives as deb-src entries in deb822 form, read from its own apt sources (both the
# deb822 .sources files and the one-line sources.list), so that no archive is named here.
machine_deb_src_entries() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # Each stanza keeps its URIs, suites, components and key; only its type changes.
        awk 'BEGIN { RS = ""; FS = "\n" }
             /(^|\n)Types:[^\n]*deb/ {
                 out = "Types: deb-src"
                 for (i = 1; i <= NF; i++)
                     if ($i ~ /^(URIs|Suites|Components|Signed-By|Trusted):/) out = out "\n" $i
                 print out "\n"
             }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI suite components...
        awk '$1 == "deb" {
                 options = ""; i = 2
                 if ($2 ~ /^\[/) { while ($i !~ /\]$/) { options = options " " $i; i++ }; options = options " " $i; i++ }
                 signed = ""
                 if (match(options, /signed-by=[^] ]+/)) signed = substr(options, RSTART + 10, RLENGTH - 10)
                 printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                 for (j = i + 2; j <= NF; j++) printf " %s", $j
                 printf "\n"
                 if (signed != "") printf "Signed-By: %s\n", signed
                 printf "\n"
             }' "$file"
    done
}

# fetch_debian_source PACKAGE VERSION UPSTREAM_VERSION DESTINATION
# Unpacks PACKAGE's source into DESTINATION (which must not exist). Takes exactly VERSION where the archive
# still has it, otherwise the newest one of the same upstream version.
fetch_debian_source() {
    local package=$1 version=$2 upstream=$3 destination=$4
    local work
    work=$(mktemp -d "${destination}.apt.XXXXXX")
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts" "$work/download"
    machine_deb_src_entries >"$work/sources.sources"
    if ! grep -q '^URIs:' "$work/sources.sources"; then
        echo "No Debian archive found in the machine's apt sources" >&2
        return 1
    fi
    local apt=(apt-get -q
        -o Dir::Etc::SourceList="$work/sources.list"
        -o Dir::Etc::SourceParts="$work/parts"
        -o Dir::State::Lists="$work/lists"
        -o Dir::Cache="$work/cache"
        -o APT::Sandbox::User=root)
    mv "$work/sources.sources" "$work/parts/sources.sources"
    : >"$work/sources.list"
    "${apt[@]}" update >"$work/update.log" 2>&1 || { cat "$work/update.log" >&2; return 1; }

    local chosen=$version
    if ! "${apt[@]}" source --download-only --print-uris "$package=$version" >/dev/null 2>&1; then
        chosen=$(apt-cache -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/parts" \
                     -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" showsrc "$package" \
                 | awk '/^Version:/ { print $2 }' | grep -F "$upstream" | sort -V | tail -n 1)
        [ -n "$chosen" ] || { echo "No source of $package $upstream in the archive" >&2; return 1; }
        echo "Source $package $version is no longer in the archive; using $chosen of the same Qt version"
    fi
    # apt-get source checks each file against the hashes of the signed Sources index.
    (cd "$work/download" && "${apt[@]}" source --download-only "$package=$chosen") >"$work/source.log" 2>&1 \
        || { cat "$work/source.log" >&2; return 1; }
    # dpkg-source checks the files against the hashes in the .dsc while unpacking.
    dpkg-source --no-copy -x "$work/download/"*.dsc "$destination" >"$work/unpack.log" 2>&1 \
        || { cat "$work/unpack.log" >&2; return 1; }
    rm -rf "$work"
}
