import QtQuick
import Zorvi.markup

// The time ruler's bar cells as one drawing: their shades and rules (`lines` off) or the ticks of their
// beat grid (`shades` off), for the cells the ruler keeps; those past the song or clipped away whole are
// left out. The ruler binds its size and its cells (TimeRuler.qml).
BarGrid {
    style: BarGrid.Ruler
    shownLeft: 0
    shownRight: width
    oddColor: Theme.border
    evenColor: Theme.gridLineSoft
    lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
}
