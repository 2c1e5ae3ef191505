// A shorter tick a quarter of the way through every beat.
RulerTick {
    objectName: "quarterBeatTick" + beat
    offset: 0.25
    minBarWidth: 240
    tickHeight: 5
    strength: 0.2
}
