// A shorter tick three quarters of the way through every beat.
RulerTick {
    objectName: "threeQuarterBeatTick" + beat
    offset: 0.75
    minBarWidth: 240
    tickHeight: 5
    strength: 0.2
}
