# Builds Qt for 64-bit Windows once per machine: a static, release qtbase cross-compiled with mingw-w64 from
# Debian's source package of the host Qt's version, whose tools (moc, uic, rcc) it uses. Only what the program
# and its tests need: Core, Gui, Widgets, PrintSupport (the report), Test, the Windows platform plugin and the
# windowsvista style.
# The result lives in a cache folder outside the work tree, keyed by the Qt version and a hash of everything
# that goes into the build, so that a later run finds it at once. Sourced by scripts/windows-check.sh.

source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

# The configure options: the modules the program does not use are left out, which keeps the build short on
# a small machine. SQL and the tablet events are off also because Debian's repack of the source lacks the
# bundled SQLite and the tablet headers; OpenGL is off since the program paints with the raster engine.
# (Qt 6.4's Windows platform plugin does not link without its Direct2D feature, which its DirectWrite
# font database needs: that one stays on.) Qt's precompiled headers stay on too: they take a third off the
# build's compile time.
WINDOWS_QT_CONFIGURE_OPTIONS=(
    -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -nomake tests -nomake examples
    -no-dbus -no-opengl -no-feature-vulkan -no-icu
    -no-feature-sql -no-feature-tabletevent -no-feature-network -no-feature-concurrent -no-feature-xml
)

# ensure_windows_qt TOOLCHAIN_FILE JOBS
# Sets WINDOWS_QT_PREFIX to an installed static Qt for Windows, building it first when the cache lacks it.
ensure_windows_qt() {
    local toolchain jobs=$2
    toolchain=$(realpath "$1")
    local package_version upstream_version
    package_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    upstream_version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev)
    upstream_version=${upstream_version%%+*}

    # Whatever changes the built Qt changes the key: the options, the toolchain file, the cross compiler.
    local key
    key=$({ printf '%s\n' "${WINDOWS_QT_CONFIGURE_OPTIONS[@]}"; cat "$toolchain"
            x86_64-w64-mingw32-g++-posix --version | head -n 1; } | sha256sum | cut -c1-16)
    local cache=${TESMIRAN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tesmiran}/qt-windows/${upstream_version}-${key}
    WINDOWS_QT_PREFIX=$cache/install
    if [ -f "$cache/complete" ]; then
        echo "Qt $upstream_version for Windows: cached in $cache"
        return 0
    fi

    echo "Qt $upstream_version for Windows: not cached, building into $cache (log: $cache/build.log)"
    rm -rf "$cache"
    mkdir -p "$cache"
    local started=$SECONDS
    fetch_debian_source qt6-base "$package_version" "$upstream_version" "$cache/source"
    mkdir "$cache/build"
    if ! (cd "$cache/build" &&
          "$cache/source/configure" -prefix "$WINDOWS_QT_PREFIX" "${WINDOWS_QT_CONFIGURE_OPTIONS[@]}" -- \
              -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
              -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
          cmake --build . --parallel "$jobs" &&
          cmake --install .) >"$cache/build.log" 2>&1; then
        tail -n 40 "$cache/build.log" >&2
        echo "Building Qt for Windows failed; the whole log is $cache/build.log" >&2
        return 1
    fi
    rm -rf "$cache/source" "$cache/build"
    touch "$cache/complete"
    echo "Qt $upstream_version for Windows: built in $((SECONDS - started)) s"
}
