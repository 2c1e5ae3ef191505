// A short tick halfway through every beat.
RulerTick {
    offset: 0.5
    minBarWidth: 120
    tickHeight: 7
    strength: 0.2
}
