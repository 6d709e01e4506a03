#!/bin/sh
# Renders one score: ABC -> MIDI (abc2midi) -> the General MIDI soundfont (fluidsynth) -> normalised,
# encoded clip (sox). A score that loops says how long one pass is with a line "% loop SECONDS": what
# rings on past that point is laid over the start, so the track comes round without a seam. Other
# scores lose their silent end and close with a short fade. A line "% level DB" sets the peak the clip is
# normalised to (-1 dB without one), so that the pieces sound equally loud. The clip is measured before
# it lands (see measure.sh).
set -eu
score=$1
out=$2
soundfont=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/score.XXXXXX")
trap 'rm -rf "$work"' EXIT

abc2midi "$score" -o "$work/score.mid" > "$work/abc2midi.log" || { cat "$work/abc2midi.log"; exit 1; }
if grep -q -i "error" "$work/abc2midi.log"; then
    cat "$work/abc2midi.log"
    exit 1
fi
# Floating point, so no chord of the synthesiser can clip before normalising; sox reads that header
# with a harmless warning, hence -V1 below.
fluidsynth -ni -q -g 0.8 -r 44100 -o audio.file.format=float -F "$work/raw.wav" "$soundfont" "$work/score.mid" > /dev/null

loop=$(sed -n 's/^% *loop *\([0-9.]*\).*/\1/p' "$score")
level=$(sed -n 's/^% *level *\(-[0-9.]*\).*/\1/p' "$score")
level=${level:--1}
if [ -n "$loop" ]; then
    sox -R -V1 "$work/raw.wav" "$work/pass.wav" trim 0 "$loop"
    sox -R -V1 "$work/raw.wav" "$work/tail.wav" trim "$loop"
    sox -R --norm="$level" -m -v 1 "$work/pass.wav" -v 1 "$work/tail.wav" -C 4 "$work/clip.ogg"
else
    sox -R -V1 "$work/raw.wav" "$work/held.wav" reverse silence 1 0.01 -60d reverse
    sox -R --norm="$level" "$work/held.wav" -C 4 "$work/clip.ogg" fade q 0 -0 0.15
fi
sh "$(dirname "$0")/measure.sh" "$work/clip.ogg" "$(basename "$out")"
mv "$work/clip.ogg" "$out"
