// A line over the ruler's height at every beat but the first (the bar's own rule is there).
RulerTick {
    objectName: "beatTick" + beat
    minBarWidth: 40
    tickHeight: rulerHeight - 1
    strength: 0.4
    skipsFirstBeat: true
}
