#!/bin/sh
# Measures a rendered clip and fails on one that is empty, near silent or clipped.
# Prints its name, length, peak and RMS level.
set -eu
clip=$1
name=${2:-$(basename "$clip")}
seconds=$(sox --i -D "$clip")
stats=$(sox "$clip" -n stat 2>&1)
value() { echo "$stats" | sed -n "s/^$1: *//p"; }
awk -v name="$name" -v s="$seconds" -v hi="$(value 'Maximum amplitude')" -v lo="$(value 'Minimum amplitude')" \
    -v rms="$(value 'RMS *amplitude')" 'BEGIN {
    peak = hi > -lo ? hi : -lo
    printf "%-14s %7.2f s   peak %6.1f dB   RMS %6.1f dB\n", name, s, 20 * log(peak) / log(10), 20 * log(rms) / log(10)
    if (s <= 0) { print name ": empty"; exit 1 }
    if (rms < 0.01) { print name ": near silent"; exit 1 }
    if (peak >= 0.999) { print name ": clipped"; exit 1 }
}'
