#!/usr/bin/env bash
# Builds the libraries of the browser version as static WebAssembly libraries:
#   tools/web/deps.sh
# Installs what is missing (Debian's emscripten 3.1.6 and the build tools; root or sudo), adds a deb-src
# entry for the machine's own Debian 12 mirror if there is none, fetches Debian's source packages with
# `apt-get source` into build/web-deps/src and builds each with `emcmake cmake` into the prefix
# build/web-deps/prefix, whose CMake config packages the game's build finds:
#   SDL2 2.26.5 (libsdl2)            no threads, no dynamic loading: Emscripten's defaults
#   freetype 2.12.1 (freetype)       none of its optional libraries; gzip fonts through its own inflate
#   SDL2_ttf 2.20.1 (libsdl2-ttf)    against that freetype, no harfbuzz
#   SDL2_image 2.6.3 (libsdl2-image) PNG through stb_image, SVG through its bundled nanosvg, nothing else
#   SDL2_mixer 2.6.2 (libsdl2-mixer) WAV, and Ogg Vorbis through stb_vorbis; no other codec
#   Box2D 2.4.1 (box2d)
# Emscripten's own ports download their sources at build time, which cannot work offline.
# The installed configs get two corrections: SDL2_image's asks for no libpng, and SDL2_ttf, SDL2_image
# and SDL2_mixer also answer to their plain target names (SDL2_image::SDL2_image ...), as SDL2's does.
#
# Cache: a library is built again only when its stamp in build/web-deps/stamps changes: its source
# package version, the emscripten package version, this script's checksum (its options) and the stamps
# of the libraries it is built against. Its CMake build folder stays for the same source and emscripten
# version, so SDL2's configure checks (about 3.5 minutes, one emcc run each) run once; a changed option
# costs seconds. Times on 15 cores: cold (installing emscripten, fetching everything) 4 to 5 minutes,
# nearly all of it SDL2's configure; cached 1.5 to 2.5 seconds.
#
# The game's build: Emscripten's toolchain file searches only below its find roots, so the prefix is both
# a prefix and a root (with the prefix alone, find_package(SDL2) quietly takes Emscripten's own SDL2
# config, a port that downloads); emcc's optimising link needs NODE_PATH (below) at build time too:
#   export NODE_PATH=/usr/share/nodejs
#   emcmake cmake -DCMAKE_PREFIX_PATH=PREFIX -DCMAKE_FIND_ROOT_PATH=PREFIX ... && cmake --build ...
# and SDL's audio calls two JavaScript helpers the link leaves out unless told, through an @file since
# CMake mangles a `$`: -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DEPS="$ROOT/build/web-deps"
SRC="$DEPS/src"
PREFIX="$DEPS/prefix"
STAMPS="$DEPS/stamps"
# Debian's emscripten needs Debian's node-acorn, which the machine's node may not see by itself.
export NODE_PATH=/usr/share/nodejs

TOOLS=(emscripten cmake ninja-build dpkg-dev xz-utils patch)
SOURCE_LIST=/etc/apt/sources.list.d/sharkpack-web-src.sources

# Source packages in build order, each with the ones it is built against and its CMake options.
LIBRARIES=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d)
declare -A BUILT_AGAINST=([libsdl2-ttf]="libsdl2 freetype" [libsdl2-image]=libsdl2 [libsdl2-mixer]=libsdl2)
declare -A OPTIONS=(
    [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_CCACHE=OFF"
    [freetype]="-DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
    [libsdl2-ttf]="-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF"
    [libsdl2-image]="-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
    [libsdl2-mixer]="-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF"
    [box2d]="-DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
        -DBOX2D_BUILD_DOCS=OFF"
)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; return; fi
    command -v sudo >/dev/null || { echo "error: need root or sudo for: $*" >&2; return 1; }
    sudo "$@"
}

apt_get() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -q "$@"; }

install_tools() {
    local missing=() pkg
    for pkg in "${TOOLS[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} = 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"
}

# Debian 12's suites of one entry type as the machine's own entries name them: "URI SUITE" lines.
debian_suites() {
    apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)' |
        awk -v type="$1" '$1 == type && $3 ~ /^bookworm(-updates|-security)?$/ { print $2, $3 }' | sort -u
}

# apt-get source needs a deb-src entry; it reuses the mirrors the machine already trusts.
ensure_source_entries() {
    [ -n "$(debian_suites deb-src)" ] && return 0
    local entries uri
    entries="$(debian_suites deb)"
    [ -n "$entries" ] || { echo "error: no Debian 12 (bookworm) entry in the apt sources" >&2; return 1; }
    echo "Adding deb-src entries to $SOURCE_LIST"
    for uri in $(echo "$entries" | cut -d' ' -f1 | sort -u); do
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' \
            "$uri" "$(echo "$entries" | awk -v uri="$uri" '$1 == uri { printf "%s ", $2 }' | sed 's/ $//')"
        [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] &&
            echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
        echo
    done | as_root tee "$SOURCE_LIST" >/dev/null
    apt_get update
}

# "NAME VERSION" for each source package, as apt-get source would fetch it now; no download. Run from
# an empty folder, since apt leaves out what the current folder already holds.
source_versions() {
    (cd "$(mktemp -d)" && apt-get source --print-uris "${LIBRARIES[@]}" 2>/dev/null; rmdir "$PWD") |
        awk '{ print $2 }' | sed -n 's/^\([^_]*\)_\(.*\)\.dsc$/\1 \2/p'
}

# The same, with the package lists refreshed once when they lack a source package.
wanted_versions() {
    local versions
    versions="$(source_versions)"
    if [ "$(echo "$versions" | grep -c .)" != ${#LIBRARIES[@]} ]; then
        apt_get update >/dev/null
        versions="$(source_versions)"
    fi
    [ "$(echo "$versions" | grep -c .)" = ${#LIBRARIES[@]} ] ||
        { echo "error: apt finds no Debian source package for some of: ${LIBRARIES[*]}" >&2; return 1; }
    echo "$versions"
}

# quietly NAME LOG COMMAND...: the command's output goes to LOG, shown only when it fails.
quietly() {
    local name="$1" log="$2"
    shift 2
    "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "error: $name failed, log: $log" >&2; return 1; }
}

fetch_source() {
    local name="$1" version="$2"
    [ -d "$SRC/${name}_$version" ] && return 0
    echo "Fetching the Debian source of $name $version"
    mkdir -p "$SRC"
    (cd "$SRC" && quietly "apt-get source $name" "$SRC/${name}_$version.fetch.log" \
        apt-get source --download-only "$name=$version")
    # Unpacked aside first, so that a broken-off run leaves no half source tree behind.
    rm -rf "$SRC/${name}_$version.partial"
    quietly "unpacking $name" "$SRC/${name}_$version.unpack.log" \
        dpkg-source -x "$SRC/${name}_$version.dsc" "$SRC/${name}_$version.partial"
    mv "$SRC/${name}_$version.partial" "$SRC/${name}_$version"
}

# The CMake package each source package installs, where its config needs correcting.
declare -A CONFIG_PACKAGE=([libsdl2-ttf]=SDL2_ttf [libsdl2-image]=SDL2_image [libsdl2-mixer]=SDL2_mixer)

# A static-only install defines only PACKAGE::PACKAGE-static; give it the plain name that the desktop's
# packages define, as SDL2's own config does.
add_plain_target_name() {
    local package="$1" config="$PREFIX/lib/cmake/$1/$1Config.cmake"
    grep -q "add_library($package::$package ALIAS" "$config" && return 0
    printf '\nif(TARGET %s::%s-static AND NOT TARGET %s::%s)\n  add_library(%s::%s ALIAS %s::%s-static)\nendif()\n' \
        "$package" "$package" "$package" "$package" "$package" "$package" "$package" "$package" >>"$config"
}

# SDL2_image's installed config asks for libpng whenever PNG is on, though stb_image decodes it here.
drop_libpng_dependency() {
    local config="$PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
    local guard='if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED'
    grep -qF "$guard AND NOT SDL2IMAGE_BACKEND_STB" "$config" && return 0
    grep -qF "$guard AND NOT TARGET PNG::PNG)" "$config" ||
        { echo "error: $config no longer has the libpng check this script corrects" >&2; return 1; }
    sed -i "s/^$guard /&AND NOT SDL2IMAGE_BACKEND_STB /" "$config"
}

correct_config() {
    local name="$1"
    [ -n "${CONFIG_PACKAGE[$name]:-}" ] || return 0
    add_plain_target_name "${CONFIG_PACKAGE[$name]}"
    if [ "$name" = libsdl2-image ]; then drop_libpng_dependency; fi
}

stamp_of() { cat "$STAMPS/$1" 2>/dev/null || true; }

library_key() {
    local name="$1" version="$2" dep
    echo "$name $version emscripten $EMSCRIPTEN_VERSION recipe $RECIPE"
    for dep in ${BUILT_AGAINST[$name]:-}; do stamp_of "$dep"; done
}

build_library() {
    local name="$1" version="$2" key
    key="$(library_key "$name" "$version")"
    [ "$key" = "$(stamp_of "$name")" ] && return 0
    fetch_source "$name" "$version"
    # Folders of other versions or another emscripten would hold stale configure results.
    local dir="$DEPS/build/${name}_${version}_emscripten-$EMSCRIPTEN_VERSION"
    find "$DEPS/build" -mindepth 1 -maxdepth 1 -name "${name}_*" ! -path "$dir*" -exec rm -rf {} +
    echo "Building $name $version for the browser"
    local started=$SECONDS
    # shellcheck disable=SC2086
    quietly "configuring $name" "$dir.configure.log" emcmake cmake -S "$SRC/${name}_$version" -B "$dir" \
        -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" ${OPTIONS[$name]}
    quietly "building $name" "$dir.build.log" cmake --build "$dir"
    quietly "installing $name" "$dir.install.log" cmake --install "$dir"
    correct_config "$name"
    echo "$key" >"$STAMPS/$name"
    echo "  $name done in $((SECONDS - started)) s"
}

install_tools
ensure_source_entries
EMSCRIPTEN_VERSION="$(dpkg-query -W -f='${Version}' emscripten)"
RECIPE="$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)"
versions="$(wanted_versions)"
mkdir -p "$DEPS/build" "$STAMPS"
for name in "${LIBRARIES[@]}"; do
    build_library "$name" "$(echo "$versions" | awk -v name="$name" '$1 == name { print $2 }')"
done
echo "Browser libraries ready: emcmake cmake -DCMAKE_PREFIX_PATH=$PREFIX -DCMAKE_FIND_ROOT_PATH=$PREFIX"
