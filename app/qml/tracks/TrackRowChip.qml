import QtQuick
import Zorvi.markup

// The narrow stereo meter at a track row's right edge: two 5 px bars with a 1 px line between them.
// Each bar's fill rises from 1 px above its bottom and shows the lowest part of a scale fixed to the
// bar (green to 75 % of the travel, amber to 90 %, red above), with a 2 px peak marker, red while the
// bar's over flag is set. One item draws it all (TrackMeter); it draws only what it is given.
TrackMeter {
    width: gap + 11
    separatorColor: Theme.themeIndex === 6 ? Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.4)
                                           : Theme.surface
}
