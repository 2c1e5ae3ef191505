import QtQuick
import "Models.js" as Models
import Zorvi.markup
import Zorvi.clippool

// The clip pool: a rounded card listing every clip of the song and, under "BEAT PATTERNS", every
// beat pattern, one row each (PoolLayout), stacked from the top. Each list scrolls within the height the card
// leaves it. A click on a clip row reports the clip (`clipClicked`); a click on a pattern row makes that
// pattern the current one itself. A drag of either reports its start, moves and end, and the host hands
// them to the window's drag and drop.
//
// The column: 8 px padding and 8 px between the header row, the clip list, the heading, the
// pattern list and a filler that takes what is left. The heading is shown only while there are
// patterns, and keeps its height when hidden.
Rectangle {
    id: pool

    property var clips: null            // rows of ClipRow, in model order
    // The id of the clip a running drag carries, −1 for a pattern (set before `dragStarted`): the
    // drop places a copy of that clip.
    property int dragClipId: -1

    signal clipClicked(int clipId)
    // A row starts to be dragged: its name, position and length texts, its colour and its MIDI flag.
    signal dragStarted(string name, string position, string length, color strip, bool midi)
    signal dragMoved(real x, real y)    // window coordinates
    signal dragEnded()

    readonly property int clipCount: Models.watchedCount(clips)
    // The height the two lists share: the card less its padding, gaps, header and heading.
    readonly property real listRoom: Math.max(height - 48 - headerHeight - Math.ceil(heading.implicitHeight), 0)
    // Each list is as tall as its rows while both fit. Past that, a list that needs less than half the
    // room keeps its height and the other takes the rest; two long lists take half each. Either keeps at
    // least a row's height, and scrolls inside what it has.
    readonly property real clipListHeight: PoolLayout.shownHeight(PoolLayout.listHeight(clipCount), listRoom
        - Math.min(PoolLayout.listHeight(patternList.rowCount), Math.floor(listRoom / 2)))
    readonly property real patternListHeight: PoolLayout.shownHeight(PoolLayout.listHeight(patternList.rowCount),
                                                                     listRoom - clipListHeight)
    readonly property real headerHeight: Math.max(22, Math.ceil(title.implicitHeight))
    readonly property var cells: [{ fixed: headerHeight }, { fixed: clipListHeight },
                                  { fixed: Math.ceil(heading.implicitHeight) }, { fixed: patternListHeight },
                                  { min: 0, stretch: 1 }]
    readonly property var spans: BoxLayout.solve(cells, height, 8, 8, 8, BoxLayout.Stretch)
    readonly property string separator: Qt.locale().decimalPoint

    color: Theme.border
    radius: 6
    clip: true

    Item {
        objectName: "headerRow"
        x: 8
        y: pool.spans[0].pos
        width: Math.max(pool.width - 16, 0)
        height: pool.spans[0].size

        TintedIcon {
            objectName: "icon"
            y: (parent.height - height) / 2
            width: 22
            height: 22
            name: "pool-layers"
            tint: Theme.text
            Accessible.role: Accessible.Graphic
        }
        Text {
            id: title
            objectName: "title"
            x: 28
            width: Math.max(parent.width - 28, 0)
            height: Math.ceil(implicitHeight)
            y: (parent.height - height) / 2
            text: "Clip Pool"
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ClipPoolList {
        id: clipRows
        objectName: "clipList"
        x: 8
        y: pool.spans[1].pos
        width: Math.max(pool.width - 16, 0)
        height: pool.spans[1].size
        clips: pool.clips
        separator: pool.separator
        onClipClicked: (clipId) => pool.clipClicked(clipId)
        onDragStarted: (clipId, name, position, length, strip, midi) => {
            pool.dragClipId = clipId
            pool.dragStarted(name, position, length, strip, midi)
        }
        onDragMoved: (x, y) => pool.dragMoved(x, y)
        onDragEnded: pool.dragEnded()
    }

    Text {
        id: heading
        objectName: "heading"
        x: 8
        y: pool.spans[2].pos
        height: pool.spans[2].size
        visible: patternList.rowCount > 0
        text: "BEAT PATTERNS"
        font.pixelSize: 9
        font.weight: Font.Bold
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ClipPoolPatternList {
        id: patternList
        objectName: "patternList"
        x: 8
        y: pool.spans[3].pos
        width: Math.max(pool.width - 16, 0)
        height: pool.spans[3].size
        separator: pool.separator
        onDragStarted: (name, position, length, strip, midi) => {
            pool.dragClipId = -1
            pool.dragStarted(name, position, length, strip, midi)
        }
        onDragMoved: (x, y) => pool.dragMoved(x, y)
        onDragEnded: pool.dragEnded()
    }
}
