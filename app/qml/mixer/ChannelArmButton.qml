import QtQuick

// A track strip's record-arm button (R); the master has none. A file of its own so that the strip
// builds it only for a track.
SectionButton {
    required property ChannelStrip strip

    objectName: "armButton"
    caption: "R"
    selected: strip.armed
    selectedColor: Theme.red
    onClicked: strip.channelChanged("arm", strip.channelIndex, strip.armed ? 0.0 : 1.0)
}
