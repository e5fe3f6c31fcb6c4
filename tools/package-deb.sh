#!/usr/bin/env bash
# Builds the Debian package: build/deb/sharkpack_VERSION_ARCH.deb. Install it with
#   apt-get install ./build/deb/sharkpack_*.deb
# The game lands in /usr/games/sharkpack, its assets in /usr/share/games/sharkpack.
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_packages
mkdir -p "$ROOT/build"
build "$ROOT/build/deb" Release -DSHARKPACK_TESTS=OFF -DSHARKPACK_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DSHARKPACK_INSTALL_ASSETDIR=share/games/sharkpack >/dev/null
(cd "$ROOT/build/deb" && cpack -G DEB >/dev/null)
ls "$ROOT"/build/deb/sharkpack_*.deb
