#!/usr/bin/env bash
# The behaviour guard: a corpus of recorded runs (tests/replays/NAME.replay) with the scene dump each one
# ended in (NAME.dump.json). A change meant to keep behaviour must replay every run to the same dump, byte
# for byte; ./test checks it. A change meant to alter behaviour re-records the corpus and says so in its
# commit message.
#   tools/replays.sh check  [BINARY]     replays every run and compares the dumps (default build/test/sharkpack)
#   tools/replays.sh record [BINARY]     records the corpus anew
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MODE="${1:?usage: tools/replays.sh check|record [BINARY]}"
GAME="${2:-$ROOT/build/test/sharkpack}"
CORPUS="$ROOT/tests/replays"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# NAME|SCENARIO (or fresh)|OPTIONS. Scenarios are copied, since the game saves over what it resumes. Ten
# minutes of play and more in all: first games, every scenario, both themes, several languages and screens.
RUNS=(
    "first-game-en|fresh|--seed 1 --autoplay --seconds 90 --lang en"
    "first-game-de-wide|fresh|--seed 2 --autoplay --seconds 60 --lang de --window 900x700"
    "early|early|--seed 3 --autoplay --seconds 60 --skip-intro --lang fr"
    "mid|mid|--seed 4 --autoplay --seconds 60 --skip-intro --lang ru"
    "late|late|--seed 5 --autoplay --seconds 60 --skip-intro --lang ja"
    "stress|stress|--seed 6 --autoplay --seconds 40 --skip-intro"
    "rings-regular|rings-regular|--seed 7 --autoplay --seconds 40 --skip-intro --lang es"
    "rings-special|rings-special|--seed 8 --autoplay --seconds 60 --skip-intro --lang zh-Hant"
    "last-stand|last-stand|--seed 9 --autoplay --seconds 30 --skip-intro"
    "almost-won|almost-won|--seed 10 --autoplay --seconds 30 --skip-intro --lang pt"
    "monkey-1|fresh|--seed 11 --monkey 11 --events 4000 --seconds 60 --frame-step 0.05"
    "monkey-2|mid|--seed 12 --monkey 12 --events 4000 --seconds 60 --lang ko"
    "monkey-3|rings-special|--seed 13 --monkey 13 --events 4000 --seconds 60 --frame-step 0.025 --lang de"
)

record() {
    rm -f "$CORPUS"/*.replay "$CORPUS"/*.dump.json
    mkdir -p "$CORPUS"
    local run name scenario options data
    for run in "${RUNS[@]}"; do
        IFS='|' read -r name scenario options <<<"$run"
        data="$WORK/$name"
        mkdir -p "$data"
        [ "$scenario" != fresh ] && cp "$ROOT/bench/scenarios/$scenario/gameData.gd" "$data/"
        # shellcheck disable=SC2086
        "$GAME" --headless $options --data-dir "$data" --record "$CORPUS/$name.replay" \
            --dump "$CORPUS/$name.dump.json" >"$WORK/$name.log" 2>&1 ||
            { echo "FAIL $name: the run failed"; cat "$WORK/$name.log"; return 1; }
        echo "recorded $name"
    done
}

check() {
    local replay name failed=0
    for replay in "$CORPUS"/*.replay; do
        name="$(basename "$replay" .replay)"
        if ! "$GAME" --headless --replay "$replay" --dump "$WORK/$name.json" >"$WORK/$name.log" 2>&1; then
            echo "FAIL $name: the replay did not run"
            cat "$WORK/$name.log"
            failed=1
        elif ! cmp -s "$WORK/$name.json" "$CORPUS/$name.dump.json"; then
            echo "FAIL $name: the replay ended in another state"
            diff "$CORPUS/$name.dump.json" "$WORK/$name.json" | head -20 || true
            failed=1
        else
            echo "ok   $name"
        fi
    done
    return "$failed"
}

case "$MODE" in
    record) record ;;
    check) check ;;
    *) echo "replays: unknown mode '$MODE' (expected check or record)" >&2; exit 2 ;;
esac
