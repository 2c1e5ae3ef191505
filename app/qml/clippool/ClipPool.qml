import QtQuick
import Zorvi
import "Models.js" as Models

// The clip pool: a rounded card listing every clip of the song and, under "BEAT PATTERNS", every
// beat pattern, one 38 px row each, stacked from the top. The clip list scrolls within the height the
// card leaves it (pattern rows past the bottom are cut off, and not drawn). A click on a clip row reports the clip (`clipClicked`); a click on a pattern row
// makes that pattern the current one itself. A drag of either reports its start, moves and end,
// and the host hands them to the window's drag and drop.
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
    // The clip list is as tall as its rows while they fit, and otherwise takes the height the other
    // cells leave (at least a row's), scrolling inside it.
    readonly property real clipListHeight: Math.min(listHeight(clipCount),
                                                    Math.max(height - 48 - headerHeight - Math.ceil(heading.implicitHeight)
                                                             - patternListHeight, Math.min(listHeight(clipCount), 38)))
    readonly property real patternListHeight: listHeight(patternRows.count)
    readonly property real headerHeight: Math.max(22, Math.ceil(title.implicitHeight))
    readonly property var cells: [{ fixed: headerHeight }, { fixed: clipListHeight },
                                  { fixed: Math.ceil(heading.implicitHeight) }, { fixed: patternListHeight },
                                  { min: 0, stretch: 1 }]
    readonly property var spans: BoxLayout.solve(cells, height, 8, 8, 8, BoxLayout.Stretch)
    readonly property string separator: Qt.locale().decimalPoint

    function listHeight(n: int): real { return n > 0 ? n * 38 + (n - 1) * 4 : 0 }
    // The pattern names reach the pool as a list the application replaces whole on every beat edit;
    // the rows are kept in a list of their own, written row by row, so that an edit rewrites only the
    // names that changed and a row being dragged lives on.
    function followPatterns() {
        const names = BeatSequencerState.patternNames
        const n = Models.count(names)
        for (let i = 0; i < n; ++i) {
            const name = String(Models.at(names, i))
            if (i >= patternModel.count)
                patternModel.append({ name: name })
            else if (patternModel.get(i).name !== name)
                patternModel.setProperty(i, "name", name)
        }
        while (patternModel.count > n)
            patternModel.remove(patternModel.count - 1)
    }

    color: Theme.border
    radius: 6
    clip: true

    ListModel { id: patternModel }
    readonly property var patternNames: BeatSequencerState.patternNames
    onPatternNamesChanged: followPatterns()
    Component.onCompleted: followPatterns()
    // A C++ list changes in place, which no change of the property reports.
    Connections {
        target: Models.isItemModel(pool.patternNames) ? pool.patternNames : null
        ignoreUnknownSignals: true
        function onDataChanged() { pool.followPatterns() }
        function onRowsInserted() { pool.followPatterns() }
        function onRowsRemoved() { pool.followPatterns() }
        function onModelReset() { pool.followPatterns() }
    }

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
        visible: patternRows.count > 0
        text: "BEAT PATTERNS"
        font.pixelSize: 9
        font.weight: Font.Bold
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        objectName: "patternList"
        x: 8
        y: pool.spans[3].pos
        width: Math.max(pool.width - 16, 0)
        height: pool.spans[3].size

        Repeater {
            id: patternRows
            model: patternModel
            delegate: ClipPoolRow {
                id: patternRow
                required property int index
                required property string name
                y: index * 42
                visible: pool.spans[3].pos + y < pool.height
                width: parent ? parent.width : 0
                title: name
                length: ClipPoolText.patternLength(lengthRow.count, index, lengthRow.value, pool.separator)
                stripColor: Theme.accent
                isMidi: true
                outlineWidth: 0
                onClicked: BeatSequencerState.selectPattern(index)
                onDragStarted: (name, position, length, strip, midi) => {
                    pool.dragClipId = -1
                    pool.dragStarted(name, position, length, strip, midi)
                }
                onDragMoved: (x, y) => pool.dragMoved(x, y)
                onDragEnded: pool.dragEnded()

                ListRow {
                    id: lengthRow
                    model: BeatSequencerState.patternLengths
                    index: patternRow.index
                }
            }
        }
    }
}
