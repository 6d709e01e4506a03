# A chest opening: the latch clicks, the lid creaks up, the lid lands open with a wooden knock.
layer latch 0.02 whitenoise gain -16 bandpass 2400 2q fade q 0 0.02 0.018
layer creak 0.38 sawtooth 210/140 gain -2 lowpass 2500 tremolo 23 60 fade q 0.04 0.38 0.1 pad 0.05
layer knock 0.1 sine 230/120 fade q 0.002 0.1 0.09 pad 0.43
layer wood 0.03 brownnoise gain -6 lowpass 1200 fade q 0 0.03 0.028 pad 0.43
mix noise latch creak knock wood
