// The line on every beat of a bar but the first (the bar line stands there), from 40 px a bar.
GridSubdivisionLine {
    objectName: "beatLine" + beat
    minBarWidth: 40
    strength: 0.4
    skipsFirstBeat: true
}
