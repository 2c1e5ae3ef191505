// A short tick halfway through every beat.
RulerTick {
    objectName: "halfBeatTick" + beat
    offset: 0.5
    minBarWidth: 120
    tickHeight: 7
    strength: 0.2
}
