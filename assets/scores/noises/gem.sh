# A gem found: a quick climbing sparkle of bell tones with a shimmer that lingers.
note() {
    layer "$1" 0.5 sine "$2" fade q 0.003 0.5 0.47 tremolo 11 25 pad "$3"
}
note n1 1760 0.00
note n2 2217.5 0.05
note n3 2637 0.10
note n4 3520 0.15
layer glitter 0.6 whitenoise gain -18 highpass 6000 tremolo 17 80 fade q 0.05 0.6 0.5 pad 0.1
mix chime n1 n2 n3 n4 glitter
shape noise chime echo 0.8 0.7 90 0.3
