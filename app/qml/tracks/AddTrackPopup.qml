import QtQuick

// The add-track chooser: a pop-up of 210 × 290 holding the list of kinds; a card's code goes out as
// `chosen`, the track list's add-track request, which also closes the chooser.
TrackListPopup {
    id: popup

    signal chosen(string kindCode)

    width: 210
    height: 290

    contentItem: AddTrackList {
        objectName: "addTrackList"
        onChosen: (kindCode) => popup.chosen(kindCode)
    }
}
