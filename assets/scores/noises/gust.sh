# A gust of wind or sand: broad noise that swells and dies, its band sliding down.
layer air 1.2 pinknoise gain -4 bandpass 700 0.8q fade h 0.35 1.2 0.6
layer grit 1.2 whitenoise gain -14 bandpass 3200 2q tremolo 13 60 fade h 0.35 1.2 0.6
mix noise air grit
