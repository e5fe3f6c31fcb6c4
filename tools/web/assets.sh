#!/usr/bin/env bash
# Writes the asset tree the browser build preloads, in the layout of the game's asset folder:
#   tools/web/assets.sh NATIVE_BUILD_DIR OUTDIR
# NATIVE_BUILD_DIR is a desktop build of the game (its synthesized WAVs and its sharkpack_screentexts tool).
#   art/     the committed SVG pictures, as they are
#   sounds/  every synthesized WAV encoded as Ogg Vorbis (the game loads NAME.ogg where NAME.wav is absent)
#   fonts/   WenQuanYi Micro Hei cut down to the glyphs of every text the game can show (the game takes the
#            first .ttf under fonts/)
# Cached: a file is made again only when its inputs or its settings changed; files no longer made are removed.
# Needs Debian's vorbis-tools and python3-fonttools (./test and ./play install them).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[ $# -eq 2 ] || { echo "usage: tools/web/assets.sh NATIVE_BUILD_DIR OUTDIR" >&2; exit 2; }
NATIVE="$(cd "$1" && pwd)"
OUT="$2"

# Vorbis quality 5 (about 160 kbit/s for stereo): every band of every sound within 1 dB of the WAV's
# spectrum, lengths exact, the whole set about 1.5 MB. Mono stays mono.
OGG_QUALITY=6
FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
SUBSET_NAME=wqy-microhei-subset.ttf
# Outlines and hinting as they are (SDL_ttf hints). Of the layout tables only kerning stays: the browser's
# SDL_ttf has no HarfBuzz and ignores it, but the desktop's shapes with it, and with it the subset draws
# exactly as the whole font there, which tools/web/check-assets.sh compares (2 kB compressed). No vertical
# metrics: the game writes horizontally.
SUBSET_OPTIONS=(--font-number=0 --layout-features=kern --drop-tables+=vhea,vmtx,FFTM --notdef-outline --hinting
    --name-IDs='*' --no-glyph-names)

SOUNDS="$NATIVE/assets/sounds"
TEXTS_TOOL="$NATIVE/sharkpack_screentexts"
for needed in "$SOUNDS/music.wav" "$TEXTS_TOOL" "$FONT" /usr/bin/oggenc; do
    [ -e "$needed" ] || { echo "assets: missing $needed (build the game natively first; install vorbis-tools)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import fontTools.subset' 2>/dev/null ||
    { echo "assets: missing Python's fontTools (install python3-fonttools)" >&2; exit 1; }

KEYS="${OUT%/}.keys"  # what each file was made from, beside the tree (the browser package takes all of it)
mkdir -p "$OUT/art" "$OUT/sounds" "$OUT/fonts" "$KEYS"

# up_to_date NAME KEY: whether NAME was last made with KEY (and still exists at PATH, the third argument).
up_to_date() { [ -e "$3" ] && [ "$(cat "$KEYS/$1" 2>/dev/null)" = "$2" ]; }
remember() { echo "$2" >"$KEYS/$1"; }

# Art: the pictures as committed, nothing else of their folders (generators, caches).
(cd "$ROOT/assets" && find art -name '*.svg') | while read -r svg; do
    cmp -s "$ROOT/assets/$svg" "$OUT/$svg" && continue
    mkdir -p "$(dirname "$OUT/$svg")"
    cp "$ROOT/assets/$svg" "$OUT/$svg"
done
(cd "$OUT" && find art -type f) | while read -r file; do
    [ -e "$ROOT/assets/$file" ] && [[ "$file" == *.svg ]] || rm -f "$OUT/$file"
done
find "$OUT/art" -mindepth 1 -type d -empty -delete

encoder="$(oggenc --version) q$OGG_QUALITY"
encode() {  # WAV → OUT/sounds/NAME.ogg, unless already made from these bytes with these settings
    local wav="$1" name key
    name="$(basename "$wav" .wav)"
    key="$(sha256sum <"$wav" | cut -d' ' -f1) $encoder"
    up_to_date "sound-$name" "$key" "$OUT/sounds/$name.ogg" && return 0
    oggenc -Q -q "$OGG_QUALITY" -o "$OUT/sounds/$name.ogg.part" "$wav" ||
        { echo "assets: oggenc failed on $wav" >&2; return 1; }
    mv "$OUT/sounds/$name.ogg.part" "$OUT/sounds/$name.ogg"
    remember "sound-$name" "$key"
}
export -f encode up_to_date remember
export OUT KEYS OGG_QUALITY encoder
find "$SOUNDS" -maxdepth 1 -name '*.wav' -print0 | xargs -0 -r -n 1 -P "$(nproc)" bash -c 'encode "$0"'
for ogg in "$OUT"/sounds/*.ogg; do
    [ -e "$SOUNDS/$(basename "$ogg" .ogg).wav" ] || rm -f "$ogg"
done
find "$OUT/sounds" -type f ! -name '*.ogg' -delete  # parts of a cut run, or a plain tree's WAVs

# Font: the texts come from the game's own tables, printed by a tool linked with them.
texts="$(mktemp)"
trap 'rm -f "$texts"' EXIT
"$TEXTS_TOOL" >"$texts"
key="$(cat "$texts" "$FONT" | sha256sum | cut -d' ' -f1) $(/usr/bin/python3 -c 'import fontTools; print(fontTools.version)') ${SUBSET_OPTIONS[*]}"
if ! up_to_date font "$key" "$OUT/fonts/$SUBSET_NAME"; then
    /usr/bin/python3 -m fontTools.subset "$FONT" --text-file="$texts" "${SUBSET_OPTIONS[@]}" \
        --output-file="$OUT/fonts/$SUBSET_NAME.part" ||
        { echo "assets: fontTools could not subset $FONT" >&2; exit 1; }
    mv "$OUT/fonts/$SUBSET_NAME.part" "$OUT/fonts/$SUBSET_NAME"
    remember font "$key"
fi
find "$OUT/fonts" -type f ! -name "$SUBSET_NAME" -delete
find "$OUT" -mindepth 1 -maxdepth 1 ! -name art ! -name sounds ! -name fonts -exec rm -rf {} +
