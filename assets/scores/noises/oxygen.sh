# Oxygen running low: two clear beeps, high enough to cut through the music.
beep() {
    layer "$1" 0.12 sine 988 sine 1976 remix 1v0.8,2v0.2 fade q 0.004 0.12 0.03 pad "$2"
}
beep b1 0
beep b2 0.18
mix noise b1 b2
