import QtQuick

// The add-track chooser: a pop-up of 210 × 290 holding the list of kinds; a card's code goes to the
// track list as its add-track request, which also closes the chooser.
TrackListPopup {
    id: popup

    width: 210
    height: 290

    contentItem: AddTrackList {
        objectName: "addTrackList"
        onChosen: (kindCode) => {
            if (popup.body)
                popup.body.pickKind(kindCode)
        }
    }
}
