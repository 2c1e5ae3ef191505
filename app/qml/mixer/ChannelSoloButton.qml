import QtQuick

// A track strip's solo button (S); the master has none. A file of its own so that the strip builds it
// only for a track.
SectionButton {
    required property ChannelStrip strip

    objectName: "soloButton"
    caption: "S"
    selected: strip.soloed
    onClicked: strip.channelChanged("soloed", strip.channelIndex, strip.soloed ? 0.0 : 1.0)
}
