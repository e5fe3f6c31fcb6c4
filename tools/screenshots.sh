#!/usr/bin/env bash
# Takes the reference screenshots of the game at phone size and at a large size, headless and deterministic:
#   tools/screenshots.sh OUTDIR [BINARY]      (default binary: build/test/sharkpack)
# Every shot is its own run: a fixed seed, a scenario from bench/scenarios (copied, since the game saves
# over what it resumes) or a fresh data folder, a short input script, and a picture at the end.
set -euo pipefail

OUT="${1:?usage: tools/screenshots.sh OUTDIR [BINARY]}"
GAME="${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/test/sharkpack}"
# shellcheck source=tools/screenshot-shots.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-shots.sh"
mkdir -p "$OUT"

# Input scripts are written for a 540-pixel-wide screen and scaled to the one in use.
DRAG_UP="1.0 down 270 400
1.1 move 262 350
1.2 move 255 300
1.3 up 255 300"
AIM="2.0 down 270 400
2.2 move 250 330
2.4 move 240 300"
MENU_TAP="1.5 down 495 915
1.6 up 495 915"
RESTART_TAP="$MENU_TAP
1.8 down 270 445
1.9 up 270 445"

# shot NAME SIZE SCENARIO|fresh SECONDS SCRIPT [extra options...]: the script scaled to the screen's width.
shot() {
    local name="$1" size="$2" scenario="$3" seconds="$4" script="$5"
    shift 5
    [ -n "$script" ] && script="$(scaled "$script" "$(awk -v w="${size%x*}" 'BEGIN { print w / 540 }')")"
    take_shot "$OUT/$name-$size.png" "$size" "$scenario" "$seconds" "$script" "$@"
}

for size in 540x960 1440x2560; do
    shot intro "$size" fresh 1.4 ""
    shot first-turn "$size" fresh 2.0 "" --skip-intro
    shot aiming "$size" fresh 2.6 "$AIM" --skip-intro
    shot mid-game "$size" mid 1.5 "" --skip-intro
    shot in-flight "$size" late 12 "$DRAG_UP" --skip-intro
    shot splash "$size" early 1.9 "$DRAG_UP" --skip-intro
    shot achievement "$size" fresh 26 "" --skip-intro --autoplay
    shot win-dialog "$size" almost-won 8 "$DRAG_UP" --skip-intro
    shot final-dialog "$size" last-stand 5 "$DRAG_UP" --skip-intro
    shot menu "$size" mid 2.5 "$MENU_TAP" --skip-intro
    shot restart-confirmation "$size" mid 3 "$RESTART_TAP" --skip-intro
    shot special-theme "$size" rings-special 1.5 "" --skip-intro
    shot special-in-flight "$size" rings-special 3 "$DRAG_UP" --skip-intro
done
