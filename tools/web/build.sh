#!/usr/bin/env bash
# Builds the browser version and assembles its static site, which any static web server can serve:
#   tools/web/build.sh [OUTDIR]        (default build/web/site)
# OUTDIR gets index.html, page.css, page.js, sw.js, manifest.webmanifest, icons/, sharkpack.js,
# sharkpack.wasm and sharkpack.data. Steps, each cached:
#   1. the libraries (tools/web/deps.sh, into build/web-deps);
#   2. a native build (build/web-native) for what must run at build time: the sound synthesizer, the tool
#      that prints every text the game shows, and the icon rasterizer (wasm cannot run here);
#   3. the asset tree the game preloads at /assets (build/web/assets): tools/web/assets.sh, with the sounds
#      as Ogg Vorbis and the font cut to the game's texts;
#   4. the game with emscripten (build/web/game);
#   5. the site, with the build's version in page.js and sw.js (a new build is a new offline cache).
# Exits 0 only with the site complete; says nothing unless something fails, naming it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
WEB="$ROOT/build/web"
OUT="$(realpath -m "${1:-$WEB/site}")"
NATIVE="$ROOT/build/web-native"
TREE="$WEB/assets"
GAME="$WEB/game"
PREFIX="$ROOT/build/web-deps/prefix"
JOBS="${SHARKPACK_JOBS:-4}"
# Debian's emscripten needs Debian's node-acorn at link time.
export NODE_PATH=/usr/share/nodejs

# quietly NAME LOG COMMAND...: the output goes to LOG, shown only when the command fails.
quietly() {
    local name="$1" log="$2"
    shift 2
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; echo "error: $name failed, log: $log" >&2; return 1; }
}

build_native() {
    if [ ! -f "$NATIVE/build.ninja" ]; then
        quietly "configuring the native build" "$NATIVE.configure.log" cmake -S "$ROOT" -B "$NATIVE" -G Ninja \
            -DCMAKE_BUILD_TYPE=Release -DSHARKPACK_TESTS=OFF -DSHARKPACK_BENCH=OFF
    fi
    quietly "the native build (sounds, texts, icon rasterizer)" "$NATIVE.build.log" \
        cmake --build "$NATIVE" -j "$JOBS" --target sharkpack_sounds sharkpack_screentexts sharkpack_artpreview
}

# Sounds as Ogg Vorbis and the font cut to the game's texts (tools/web/assets.sh), from the native build.
build_tree() {
    quietly "the asset tree (tools/web/assets.sh)" "$WEB/assets.log" "$ROOT/tools/web/assets.sh" "$NATIVE" "$TREE"
}

# Configured once (about 15 s of emcc checks); the build configures itself again when a CMake file changes.
build_game() {
    grep -qxF "SHARKPACK_WEB_ASSETS:PATH=$TREE" "$GAME/CMakeCache.txt" 2>/dev/null && [ -f "$GAME/build.ninja" ] ||
        quietly "configuring the browser build" "$GAME.configure.log" emcmake cmake -S "$ROOT" -B "$GAME" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DSHARKPACK_WEB_ASSETS="$TREE"
    quietly "the browser build" "$GAME.build.log" cmake --build "$GAME" -j "$JOBS" --target sharkpack
}

icon() {
    local size="$1"
    "$NATIVE/sharkpack_artpreview" "$OUT/icons/icon-$size.png" "$size" --bg none "$ROOT/assets/art/ui/appIcon.svg"
}

# Writes the build's version and the sizes of the big files between the /*SITE*/ (page.js) and /*VERSION*/
# (sw.js) marks.
stamp_site() {
    local version wasm data
    version="$(cat "$OUT/sharkpack.js" "$OUT/sharkpack.wasm" "$OUT/sharkpack.data" "$ROOT"/web/* |
        sha256sum | cut -c1-12)"
    wasm="$(stat -c %s "$OUT/sharkpack.wasm")"
    data="$(stat -c %s "$OUT/sharkpack.data")"
    sed -i "s|/\*SITE\*/.*/\*SITE\*/|{ version: '$version', sizes: { 'sharkpack.wasm': $wasm, 'sharkpack.data': $data } }|" \
        "$OUT/page.js"
    sed -i "s|/\*VERSION\*/.*/\*VERSION\*/|'$version'|" "$OUT/sw.js"
    grep -q "version: '$version'" "$OUT/page.js" && grep -q "'$version'" "$OUT/sw.js" ||
        { echo "error: the version marks are missing from web/page.js or web/sw.js" >&2; return 1; }
}

assemble_site() {
    mkdir -p "$OUT/icons"
    cp "$ROOT"/web/* "$OUT/"
    cp "$GAME/sharkpack.js" "$GAME/sharkpack.wasm" "$GAME/sharkpack.data" "$OUT/"
    icon 192 && icon 512 || { echo "error: the icons were not drawn from assets/art/ui/appIcon.svg" >&2; return 1; }
    stamp_site
}

quietly "tools/web/deps.sh" "$WEB/deps.log" "$ROOT/tools/web/deps.sh"
build_native
build_tree
build_game
assemble_site
