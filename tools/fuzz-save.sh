#!/usr/bin/env bash
# Fuzzes the save-file reader (src/persistence/SaveCodec.cpp) with libFuzzer, ASan and UBSan.
# Usage: tools/fuzz-save.sh [seconds]      (default 60)
# Needs Debian's clang and libclang-rt-14-dev (the fuzzer and sanitizer runtimes).
# Inputs it finds go to build/fuzz/corpus; a crashing input is saved as build/fuzz/crash-*.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DURATION="${1:-60}"
OUT="$ROOT/build/fuzz"

command -v clang++ >/dev/null || { echo "error: clang++ not found; apt-get install clang libclang-rt-14-dev" >&2; exit 1; }
mkdir -p "$OUT/corpus"
clang++ -std=c++20 -O1 -g -Wall -Wextra -Wpedantic \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$ROOT/src" "$ROOT/src/persistence/SaveCodec.cpp" "$ROOT/fuzz/SaveLoaderFuzz.cpp" \
    -o "$OUT/save-loader-fuzz"

# The committed seeds are read but never written to.
"$OUT/save-loader-fuzz" -max_total_time="$DURATION" -max_len=4096 -artifact_prefix="$OUT/" \
    "$OUT/corpus" "$ROOT/fuzz/corpus"
