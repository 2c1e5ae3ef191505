// Three quarters of a beat after each beat, from 240 px a bar.
GridSubdivisionLine {
    objectName: "threeQuarterBeatLine" + beat
    fraction: 0.75
    minBarWidth: 240
    strength: 0.2
}
