import QtQuick
import QtQuick.Templates as T

// The metronome's settings: its five click sounds and a volume bar. It keeps nothing: it shows the
// transport bar's sound and volume (bound by the bar) and reports a choice, which the bar stores and
// reports. Closes on a press outside it and on Escape (it holds the keyboard while open).
T.Popup {
    id: popup

    property int metronomeSound: 0
    property real metronomeVolume: 0.7

    signal soundChosen(int index)
    signal volumeChosen(real share)

    width: 220
    height: 126
    padding: 0
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    background: Rectangle {
        radius: 6
        color: Theme.border
        border.width: 1
        border.color: Theme.surface
    }

    contentItem: MetronomePanel {
        metronomeSound: popup.metronomeSound
        metronomeVolume: popup.metronomeVolume
        onSoundChosen: (index) => popup.soundChosen(index)
        onVolumeChosen: (share) => popup.volumeChosen(share)
    }

}
