# A coin picked up: two bright bell notes, the second held and ringing out.
layer low 0.08 sine 1318.5 fade q 0.002 0.08 0.02
layer high 0.35 sine 1975.5 fade q 0.002 0.35 0.32 pad 0.07
layer shine 0.35 square 3951 gain -14 fade q 0.002 0.35 0.34 pad 0.07
mix noise low high shine
