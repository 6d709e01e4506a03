# A laser shot: a bright tone that drops fast, with a crackle on top.
layer tone 0.22 square 1800/420 lowpass 4000 fade q 0.003 0.22 0.16
layer crackle 0.08 whitenoise gain -10 highpass 3000 fade q 0.002 0.08 0.07
mix noise tone crackle
