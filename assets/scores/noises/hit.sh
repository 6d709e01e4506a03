# The pickaxe on rock: a low knock that falls in pitch, a burst of grit on the strike.
layer knock 0.16 sine 170/48 fade q 0 0.16 0.15
layer grit 0.05 brownnoise gain -6 lowpass 1800 fade q 0 0.05 0.045
layer strike 0.012 whitenoise gain -6 highpass 2500 fade q 0 0.012 0.011
mix noise knock grit strike
