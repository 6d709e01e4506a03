# The TNT going off: a deep thump, a roar of rubble that slowly settles, a crackle on top.
layer thump 0.6 sine 90/28 fade q 0.002 0.6 0.55
layer roar 1.5 brownnoise gain -6 lowpass 650 fade q 0.004 1.5 1.4
layer crackle 0.7 whitenoise gain -10 bandpass 2500 1q tremolo 31 90 fade q 0.002 0.7 0.65
mix blast thump roar crackle
shape noise blast gain 6 overdrive 6 gain -6 pad 0 0.4 reverb 40 50 60 fade q 0 1.9 0.5
