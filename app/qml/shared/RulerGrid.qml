import QtQuick
import Zorvi

// The time ruler's bar cells as one drawing: their shades and rules (`lines` off) or the ticks of their
// beat grid (`shades` off), for the cells the ruler keeps; those past the song or clipped away whole are
// left out.
BarGrid {
    property Item ruler: null

    style: BarGrid.Ruler
    width: ruler.width
    height: ruler.height
    barWidth: ruler.barWidth
    beatWidth: ruler.beatWidth
    beatsPerBar: ruler.beatsPerBar
    barCount: ruler.barCount
    scrollX: ruler.scrollX
    firstBar: ruler.firstVisibleBar
    barCells: ruler.visibleBarCount
    shownLeft: 0
    shownRight: ruler.width
    oddColor: Theme.border
    evenColor: Theme.gridLineSoft
    lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
}
