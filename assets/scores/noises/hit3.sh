# A third knock for the pickaxe: deeper, with more grit, as on harder rock.
layer knock 0.18 sine 150/42 fade q 0 0.18 0.17
layer grit 0.07 brownnoise gain -4 lowpass 1500 fade q 0 0.07 0.065
layer strike 0.014 whitenoise gain -7 highpass 2200 fade q 0 0.014 0.013
mix noise knock grit strike
