# Not allowed: two low buzzes, rough from two square tones a few hertz apart.
buzz() {
    layer "$1" 0.13 square 110 square 116 remix 1,2 gain -6 lowpass 2200 fade q 0.005 0.13 0.03 pad "$2"
}
buzz b1 0
buzz b2 0.17
mix noise b1 b2
