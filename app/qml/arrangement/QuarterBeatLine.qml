// A quarter beat after each beat, from 240 px a bar.
GridSubdivisionLine {
    objectName: "quarterBeatLine" + beat
    fraction: 0.25
    minBarWidth: 240
    strength: 0.2
}
