.pragma library
// What a track row calls each kind of track, by the kind number the song stores (audio 0, MIDI 1,
// instrument 2, drums 3, FX 4, bus 5, master 6): the badge's letters and the label under the name.
// The words are the add-track chooser's titles; where two kinds start with one letter the second
// gets two (MIDI "M", master "MA"; drums "B", bus "BU"). A row whose kind is not known yet reads as
// a MIDI track, the kind an unknown chooser code makes.

var letters = ["A", "M", "I", "B", "FX", "BU", "MA"]
var labels = ["AUDIO", "MIDI", "INSTRUMENTO", "BATERIA", "FX", "BUS", "MASTER"]

function known(kind) {
    return typeof kind === "number" && kind >= 0 && kind < labels.length && kind === Math.floor(kind)
}

function letter(kind) {
    return letters[known(kind) ? kind : 1]
}

function label(kind) {
    return labels[known(kind) ? kind : 1]
}
