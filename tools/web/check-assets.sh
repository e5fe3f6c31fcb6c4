#!/usr/bin/env bash
# Checks the browser's asset tree against the desktop's (a ctest, WebAssets):
#   tools/web/check-assets.sh NATIVE_BUILD_DIR
# makes the tree with tools/web/assets.sh into NATIVE_BUILD_DIR/web-assets, then, with the game pointed at it:
#   - every text of every table, the characters the game composes texts of and every text the recorded runs
#     (tests/replays) ended with on screen has its glyph in the font subset;
#   - every encoded sound keeps its layout, length, loudness and seamless loop (the tests the WAVs pass);
#   - the game starts in each of the eleven languages without a problem logged and draws its first turn pixel
#     for pixel as it does with the desktop's assets.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[ $# -eq 1 ] || { echo "usage: tools/web/check-assets.sh NATIVE_BUILD_DIR" >&2; exit 2; }
NATIVE="$(cd "$1" && pwd)"
TREE="$NATIVE/web-assets"
LANGUAGES=(en zh-Hans zh-Hant fr de it ja ko pt ru es)

"$ROOT/tools/web/assets.sh" "$NATIVE" "$TREE"

# The game finds everything through $SHARKPACK_ASSETS, the font too ($SHARKPACK_FONT would override it).
unset SHARKPACK_FONT
SHARKPACK_ASSETS="$TREE" SDL_AUDIODRIVER=dummy "$NATIVE/sharkpack_tests" --gtest_brief=1 \
    --gtest_filter='GlyphCoverage.*:*SoundAsset*'

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
# run NAME [env...]: the first turn after the intro, headless, as a screenshot; its stderr (problems) kept.
run() {
    local name="$1"
    shift
    mkdir -p "$work/data-$name"
    env -u SHARKPACK_ASSETS "$@" "$NATIVE/sharkpack" --headless --seed 7 --frames 240 --lang "$lang" \
        --data-dir "$work/data-$name" --screenshot "$work/$name.png" 2>"$work/$name.log" && return 0
    echo "the game failed ($name):" >&2
    cat "$work/$name.log" >&2
    return 1
}
for lang in "${LANGUAGES[@]}"; do
    run "desktop-$lang" && run "web-$lang" SHARKPACK_ASSETS="$TREE" || { failed=1; continue; }
    if [ -s "$work/web-$lang.log" ]; then
        echo "with the browser's assets, $lang logged problems:" >&2
        cat "$work/web-$lang.log" >&2
        failed=1
    fi
    if ! cmp -s "$work/desktop-$lang.png" "$work/web-$lang.png"; then
        mkdir -p "$NATIVE/web-assets-diff"
        cp "$work/desktop-$lang.png" "$work/web-$lang.png" "$NATIVE/web-assets-diff/"
        echo "with the browser's assets, the $lang first turn draws differently (both in $NATIVE/web-assets-diff)" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "web assets: the tree in $TREE draws and sounds as the desktop's, in ${#LANGUAGES[@]} languages"
exit "$failed"
