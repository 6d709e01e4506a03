#!/bin/sh
# Makes one noise from its recipe (noises/NAME.sh) with sox's synthesiser, normalised, encoded and
# measured: a clip that comes out silent or clipped fails the build instead of landing in the assets.
# A recipe builds its layers with these functions and leaves the result in the layer named "noise":
#   layer NAME SYNTH-ARGUMENTS [EFFECTS]  a mono layer from `sox synth`
#   mix NAME LAYER...                     layers laid over one another, scaled so the sum cannot clip
#   shape NAME LAYER EFFECTS              a layer through more effects
# Layers are kept in floating point at whatever level; the last step brings the noise up to its own.
# Every sox call runs repeatable (-R), so a recipe always gives the same bytes.
set -eu
recipe=$1
out=$2
rate=44100
work=$(mktemp -d "${TMPDIR:-/tmp}/noise.XXXXXX")
trap 'rm -rf "$work"' EXIT

layer() {
    name=$1
    shift
    sox -R -n -r "$rate" -c 1 -e floating-point -b 32 "$work/$name.wav" synth "$@"
}

mix() {
    name=$1
    shift
    inputs=""
    for p in "$@"; do inputs="$inputs $work/$p.wav"; done
    # shellcheck disable=SC2086 # the list is split on purpose; the work folder has no spaces
    sox -R -m $inputs -e floating-point -b 32 "$work/$name.wav"
}

shape() {
    name=$1
    input=$2
    shift 2
    sox -R "$work/$input.wav" -e floating-point -b 32 "$work/$name.wav" "$@"
}

. "$recipe"
sox -R --norm=-1 "$work/noise.wav" -C 6 "$work/clip.ogg"
sh "$(dirname "$0")/measure.sh" "$work/clip.ogg" "$(basename "$out")"
mv "$work/clip.ogg" "$out"
