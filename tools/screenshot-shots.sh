# Shared by tools/screenshots.sh and tools/screenshot-matrix.sh: one headless run per picture. Sourced, not run;
# the caller sets OUT (the folder for the pictures) and GAME (the binary) first.
#   take_shot FILE SIZE SCENARIO|fresh SECONDS SCRIPT [extra options...]
# runs the game with a fixed seed at a --window of SIZE, on a copy of bench/scenarios/SCENARIO (the game saves
# over what it resumes) or a fresh data folder, plays SCRIPT (input script lines in the screen's own pixels,
# origin bottom-left; empty for none) and writes the picture at the end to FILE.

SHOTS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SHOTS_WORK="$(mktemp -d)"
trap 'rm -rf "$SHOTS_WORK"' EXIT

take_shot() {
    local file="$1" size="$2" scenario="$3" seconds="$4" script="$5"
    shift 5
    local data="$SHOTS_WORK/$(basename "$file" .png)"
    rm -rf "$data"
    if [ "$scenario" = fresh ]; then mkdir -p "$data"; else cp -r "$SHOTS_ROOT/bench/scenarios/$scenario" "$data"; fi
    local args=(--headless --seed 2 --window "$size" --data-dir "$data" --seconds "$seconds" --screenshot "$file" "$@")
    if [ -n "$script" ]; then
        printf '%s\n' "$script" >"$data.script"
        args+=(--script "$data.script")
    fi
    "$GAME" "${args[@]}" >/dev/null
    echo "$file"
}

# scaled SCRIPT FACTOR: the script's positions times FACTOR.
scaled() {
    awk -v f="$2" 'NF >= 4 { printf "%s %s %.1f %.1f\n", $1, $2, $3 * f, $4 * f; next } { print }' <<<"$1"
}
