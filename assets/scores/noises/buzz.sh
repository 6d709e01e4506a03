# A bee going by: a rough low hum whose wings beat about thirty times a second.
layer hum 0.9 sawtooth 190 tremolo 31 80 lowpass 1400 fade q 0.08 0.9 0.25
layer wing 0.9 sawtooth 380 tremolo 31 90 lowpass 2600 gain -9 fade q 0.08 0.9 0.25
mix noise hum wing
