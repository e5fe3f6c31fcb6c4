#!/usr/bin/env bash
# Screenshots of every window shape the game is laid out for, headless and deterministic:
#   tools/screenshot-matrix.sh OUTDIR [BINARY]      (default binary: build/test/sharkpack)
# From a 9:21 phone to landscape windows, whose game area is the widest the game allows (7:10) between bars:
# the first turn's hint (in English, Russian and Japanese), a full board, the in-game menu and the final dialog
# in the regular theme, a board and the menu in the special theme. Each picture is the whole window. With
# ImageMagick's montage, OUTDIR/sheet-regular.png and OUTDIR/sheet-special.png show each theme's pictures, one
# row per scene, one column per shape.
set -euo pipefail

OUT="${1:?usage: tools/screenshot-matrix.sh OUTDIR [BINARY]}"
GAME="${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/test/sharkpack}"
# shellcheck source=tools/screenshot-shots.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-shots.sh"
mkdir -p "$OUT"

SHAPES="420x980 540x960 600x960 700x1000 720x960 960x720 1280x720"
WIDEST_GAME_ASPECT=0.7  # host::kWidestGameAspect

# The game area of a window SIZE, as "WIDTH HEIGHT": the whole window up to the widest aspect.
game_area() {
    awk -v w="${1%x*}" -v h="${1#*x}" -v a="$WIDEST_GAME_ASPECT" \
        'BEGIN { widest = int(h * a + 0.5); printf "%d %d\n", (w > widest ? widest : w), h }'
}

# Scripts for a game area of AW x AH pixels, in its own pixels: the menu button's middle near the top-right
# corner, a drag down from just below the cave (a shot up the board).
menu_tap() {
    awk -v w="$1" -v h="$2" 'BEGIN { f = w / 540; x = w - 45 * f; y = h - 45 * f
        printf "1.5 down %.1f %.1f\n1.6 up %.1f %.1f\n", x, y, x, y }'
}
drag_up() {
    awk -v w="$1" -v h="$2" 'BEGIN { f = w / 540; x = w / 2; y = h / 2
        printf "1.0 down %.1f %.1f\n1.1 move %.1f %.1f\n", x, y - 80 * f, x - 8 * f, y - 130 * f
        printf "1.2 move %.1f %.1f\n1.3 up %.1f %.1f\n", x - 15 * f, y - 180 * f, x - 15 * f, y - 180 * f }'
}

REGULAR="first-turn first-turn-ru first-turn-ja board menu final-dialog"
SPECIAL="special special-menu"

for size in $SHAPES; do
    read -r aw ah <<<"$(game_area "$size")"
    menu="$(menu_tap "$aw" "$ah")"
    drag="$(drag_up "$aw" "$ah")"
    take_shot "$OUT/first-turn-$size.png" "$size" fresh 2.0 "" --skip-intro
    take_shot "$OUT/first-turn-ru-$size.png" "$size" fresh 2.0 "" --skip-intro --lang ru
    take_shot "$OUT/first-turn-ja-$size.png" "$size" fresh 2.0 "" --skip-intro --lang ja
    take_shot "$OUT/board-$size.png" "$size" mid 1.5 "" --skip-intro
    take_shot "$OUT/menu-$size.png" "$size" mid 2.5 "$menu" --skip-intro
    take_shot "$OUT/final-dialog-$size.png" "$size" last-stand 5 "$drag" --skip-intro
    take_shot "$OUT/special-$size.png" "$size" rings-special 1.5 "" --skip-intro
    take_shot "$OUT/special-menu-$size.png" "$size" rings-special 2.5 "$menu" --skip-intro
done

# sheet NAME SCENES: one row per scene, one column per shape, each picture fitted into the same cell.
sheet() {
    local name="$1" files=() scene size
    for scene in $2; do
        for size in $SHAPES; do files+=("$OUT/$scene-$size.png"); done
    done
    montage "${files[@]}" -tile "$(wc -w <<<"$SHAPES")x" -geometry 300x300+6+6 -background '#333333' \
        "$OUT/sheet-$name.png"
    echo "$OUT/sheet-$name.png"
}

if command -v montage >/dev/null; then
    sheet regular "$REGULAR"
    sheet special "$SPECIAL"
else
    echo "no montage (ImageMagick): no contact sheets" >&2
fi
