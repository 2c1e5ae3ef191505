import QtQuick

// Stand-in for the clip pool (the lists of clips and beat patterns): the clip list it shows and the
// events of its rows, over an empty panel of its size. The clip pool's own work fills it in without
// renaming these.
Rectangle {
    property var clips: []              // rows of ClipRow

    signal clipSelected(int clipId)
    // A row starts to be dragged: its name, position and length texts, its colour and its MIDI flag.
    signal beginDrag(string name, string positionText, string lengthText, color color, bool isMidi)
    signal dragMoved(real x, real y)    // window coordinates
    signal dragEnded()

    color: Theme.inset
    border.width: 1
    border.color: Theme.surface
}
