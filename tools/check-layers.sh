#!/usr/bin/env bash
# Fails on any #include that reaches from a layer of src/ into a higher one, naming the file and line.
# The layers, lowest first (docs/architecture.md says what lives in each); a file may include its own layer
# and the ones before it. host/sdl and host/headless belong to host.
#   tools/check-layers.sh [SRC]        (default: the tree's src/)
#   tools/check-layers.sh --self-test  plants an upward include in a copy of src/ and expects it named
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" = --self-test ]; then
    copy="$(mktemp -d)"
    trap 'rm -rf "$copy"' EXIT
    cp -r "$ROOT/src" "$copy/src"
    printf '#pragma once\n\n#include <string>\n#include "game/GameSceneScript.h"\n' >"$copy/src/core/Planted.h"
    if report="$("$0" "$copy/src")"; then
        echo "self-test: the planted upward include passed the check"
        exit 1
    fi
    expected="core/Planted.h:4: core includes game, a higher layer"
    [ "$report" = "$expected" ] || { echo "self-test: expected '$expected', got:"; echo "$report"; exit 1; }
    echo "self-test: the planted include is named"
    exit 0
fi

SRC="${1:-$ROOT/src}"
LAYERS=(host core rules persistence localization services achievements themes ui game scenes app)

rank() {
    local i
    for i in "${!LAYERS[@]}"; do
        [ "${LAYERS[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

failed=0
while IFS= read -r -d '' file; do
    relative="${file#"$SRC"/}"
    layer="${relative%%/*}"
    [ "$layer" = "$relative" ] && continue  # main.cpp stands above every layer
    own="$(rank "$layer")"
    if [ "$own" -lt 0 ]; then
        echo "$relative: the folder '$layer' is no layer (expected one of: ${LAYERS[*]})"
        failed=1
        continue
    fi
    while IFS=: read -r line included; do
        target="$(rank "$included")"
        [ "$target" -lt 0 ] && continue  # not one of ours
        if [ "$target" -gt "$own" ]; then
            echo "$relative:$line: $layer includes $included, a higher layer"
            failed=1
        fi
    done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$file" |
        sed -E 's/^([0-9]+):.*"([a-z]+)\/$/\1:\2/')
done < <(find "$SRC" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

[ "$failed" = 0 ] && echo "layers: every include goes down"
exit "$failed"
