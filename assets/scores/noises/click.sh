# A button under the thumb: a tiny bright tick.
layer tick 0.03 sine 2200/1400 fade q 0 0.03 0.028
layer edge 0.006 whitenoise gain -6 highpass 3000 fade q 0 0.006 0.005
mix noise tick edge
