# Something flying past: air that swells and rises through three bands.
band() {
    layer "$1" 0.26 pinknoise gain -6 bandpass "$2" 1.5q fade h 0.1 0.26 0.14 pad "$3"
}
band low 450 0
band mid 1000 0.1
band high 2100 0.2
mix noise low mid high
