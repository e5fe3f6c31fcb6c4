#!/usr/bin/env bash
# Fuzzes the game's readers of outside input with libFuzzer, ASan and UBSan: the save-file reader, the
# input-script parser, the command-line parser, the game service's file reader and the replay reader, all at
# once, each for SECONDS.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]     (default 60 s, every target)
# Targets: save-loader, input-script, command-line, service-file, replay. Seeds: fuzz/corpus/TARGET (read,
# never written).
# Needs Debian's clang and libclang-rt-14-dev (the fuzzer and sanitizer runtimes).
# Inputs found go to build/fuzz/corpus/TARGET; a failing input is kept as build/fuzz/TARGET-crash-*, and the
# command that reproduces it is printed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DURATION="${1:-60}"
shift || true
OUT="$ROOT/build/fuzz"
# Hostile input must not buy unbounded memory: a single allocation over 256 MB or a process over 2 GB fails.
LIMITS=(-rss_limit_mb=2048 -malloc_limit_mb=256)

NUMBERS="src/app/ParseNumber.cpp src/app/InputText.cpp"
declare -A SOURCES=(
    [save-loader]="src/persistence/SaveCodec.cpp src/persistence/SaveBounds.cpp fuzz/SaveLoaderFuzz.cpp"
    [input-script]="src/app/InputScript.cpp $NUMBERS fuzz/InputScriptFuzz.cpp"
    [command-line]="src/app/Options.cpp $NUMBERS src/host/ScreenBounds.cpp fuzz/CommandLineFuzz.cpp"
    [service-file]="src/core/Json.cpp src/services/LocalServiceState.cpp fuzz/ServiceFileFuzz.cpp"
    [replay]="src/app/ReplayFormat.cpp $NUMBERS src/host/ScreenBounds.cpp fuzz/ReplayFuzz.cpp"
)
declare -A MAX_LEN=([save-loader]=4096 [input-script]=2048 [command-line]=512 [service-file]=4096 [replay]=4096)
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(save-loader input-script command-line service-file replay)
# The replay reader refuses a replay of any other game version than the one built.
VERSION="$(sed -n 's/^project(sharkpack VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"

command -v clang++ >/dev/null || { echo "error: clang++ not found; apt-get install clang libclang-rt-14-dev" >&2; exit 1; }
mkdir -p "$OUT"

build_target() {
    local target="$1" sources=()
    for s in ${SOURCES[$target]}; do sources+=("$ROOT/$s"); done
    clang++ -std=c++20 -O1 -g -Wall -Wextra -Wpedantic \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -DSHARKPACK_VERSION="\"$VERSION\"" -I"$ROOT/src" "${sources[@]}" -o "$OUT/$target-fuzz"
}

run_target() {
    local target="$1"
    mkdir -p "$OUT/corpus/$target"
    "$OUT/$target-fuzz" -max_total_time="$DURATION" -max_len="${MAX_LEN[$target]}" "${LIMITS[@]}" \
        -artifact_prefix="$OUT/$target-" "$OUT/corpus/$target" "$ROOT/fuzz/corpus/$target" \
        >"$OUT/$target.log" 2>&1
}

for target in "${TARGETS[@]}"; do
    [ -n "${SOURCES[$target]:-}" ] || { echo "fuzz: unknown target '$target'" >&2; exit 2; }
    build_target "$target"
done

pids=()
for target in "${TARGETS[@]}"; do
    run_target "$target" &
    pids+=($!)
done

failed=0
for i in "${!TARGETS[@]}"; do
    target="${TARGETS[$i]}"
    if wait "${pids[$i]}"; then
        runs="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$OUT/$target.log" | tail -1)"
        echo "fuzz $target: ${runs:-finished}, no failure"
    else
        failed=1
        crash="$(ls -t "$OUT/$target-"crash-* "$OUT/$target-"oom-* "$OUT/$target-"leak-* "$OUT/$target-"timeout-* \
            2>/dev/null | head -1 || true)"
        echo "fuzz $target: FAILED (log: $OUT/$target.log)" >&2
        grep -m5 -E 'ERROR|SUMMARY|runtime error' "$OUT/$target.log" >&2 || true
        [ -n "$crash" ] && echo "  reproduce: $OUT/$target-fuzz ${LIMITS[*]} $crash" >&2
    fi
done
exit "$failed"
