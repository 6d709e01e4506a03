# A second knock for the pickaxe, a little higher and drier, so that a run of hits does not repeat.
layer knock 0.14 sine 205/60 fade q 0 0.14 0.13
layer grit 0.045 brownnoise gain -7 lowpass 2200 fade q 0 0.045 0.04
layer strike 0.01 whitenoise gain -6 highpass 3000 fade q 0 0.01 0.009
mix noise knock grit strike
