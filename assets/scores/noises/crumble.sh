# Rock giving way: a dull rumble under pebbles that fall one after another, quieter as they go.
layer rumble 0.55 sine 75/38 fade q 0.01 0.55 0.45
layer dust 0.55 brownnoise gain -6 lowpass 700 fade q 0.02 0.55 0.5
pebble() {
    layer "$1" 0.05 brownnoise gain "$3" bandpass "$4" 3q fade q 0 0.05 0.045 pad "$2"
}
pebble p1 0.00 -4 900
pebble p2 0.06 -6 1400
pebble p3 0.11 -5 700
pebble p4 0.19 -9 1700
pebble p5 0.26 -11 1100
pebble p6 0.36 -14 1500
mix noise rumble dust p1 p2 p3 p4 p5 p6
