// Half a beat after each beat, from 120 px a bar.
GridSubdivisionLine {
    objectName: "halfBeatLine" + beat
    fraction: 0.5
    minBarWidth: 120
    strength: 0.3
}
