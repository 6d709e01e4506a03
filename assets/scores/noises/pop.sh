# A panel opening: a soft bubble that rises in pitch.
layer bubble 0.09 sine 260/980 fade q 0.004 0.09 0.06
layer air 0.04 pinknoise gain -6 bandpass 1200 2q fade q 0.002 0.04 0.035
mix noise bubble air
