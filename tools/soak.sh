#!/usr/bin/env bash
# The monkey soak: seeded random input through the real game with its invariants on, several seeds side
# by side, under whatever build BINARY is (./test uses the ASan+UBSan one). Fails on any crash, sanitizer
# report or invariant failure, and on too few events or turns in all.
# Usage: tools/soak.sh BINARY [EVENTS_PER_SEED] [SEEDS] [MIN_TURNS]     (default 20000 events, 6 seeds, 2000 turns)
# Each seed's data folder, output and replay (when the game can record one) stay in build/soak/seed-N; a
# failing seed prints the command that reproduces it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BINARY="$1"
EVENTS="${2:-20000}"
SEEDS="${3:-6}"
MIN_TURNS="${4:-2000}"
OUT="$ROOT/build/soak"
JOBS="$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

records=0
"$BINARY" --help | grep -q -- '--record' && records=1

# Most seeds step 1/20 s a frame, for many turns; every third steps 1/60 s, as a real screen does.
command_for() {
    local seed="$1" dir="$OUT/seed-$1" step=0.05
    [ $((seed % 3)) -eq 0 ] && step=0.0166667
    local cmd=("$BINARY" --headless --monkey "$seed" --events "$EVENTS" --seed "$seed" --frame-step "$step"
        --data-dir "$dir/data")
    [ "$records" = 1 ] && cmd+=(--record "$dir/run.replay")
    printf '%q ' "${cmd[@]}"
}

run_seed() {
    local seed="$1" dir="$OUT/seed-$1"
    rm -rf "$dir" && mkdir -p "$dir"
    eval "$(command_for "$seed")" >"$dir/out.txt" 2>"$dir/err.txt"
}

rm -rf "$OUT" && mkdir -p "$OUT"
pids=()
for seed in $(seq 1 "$SEEDS"); do
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 0.2; done
    run_seed "$seed" &
    pids+=($!)
done

failed=0 events=0 turns=0 games=0
for seed in $(seq 1 "$SEEDS"); do
    dir="$OUT/seed-$seed"
    status=0
    wait "${pids[$((seed - 1))]}" || status=$?
    summary="$(grep '^monkey: ' "$dir/out.txt" || true)"
    if [ "$status" -ne 0 ] || [ -z "$summary" ] || grep -qE 'ERROR: AddressSanitizer|runtime error|invariant failed' "$dir/err.txt"; then
        failed=1
        echo "soak seed $seed: FAILED (exit $status)" >&2
        grep -m5 -E 'invariant failed|ERROR|runtime error|SUMMARY' "$dir/err.txt" >&2 || true
        if [ "$records" = 1 ]; then
            echo "  replay: $BINARY --headless --replay $dir/run.replay" >&2
        fi
        echo "  reproduce: $(command_for "$seed")" >&2
        continue
    fi
    echo "soak seed $seed: ${summary#monkey: }"
    read -r e t g <<<"$(echo "$summary" | sed -E 's/monkey: ([0-9]+) events, ([0-9]+) turns, ([0-9]+) games.*/\1 \2 \3/')"
    events=$((events + e)) turns=$((turns + t)) games=$((games + g))
done
echo "soak: $SEEDS seeds, $events events, $turns turns, $games games"
[ "$failed" -eq 0 ] || exit 1
if [ "$turns" -lt "$MIN_TURNS" ]; then
    echo "soak: only $turns turns, fewer than $MIN_TURNS: the monkey no longer reaches the game" >&2
    exit 1
fi
