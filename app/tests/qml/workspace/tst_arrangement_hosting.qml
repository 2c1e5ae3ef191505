import QtQuick
import QtTest
import Zorvi
import ZorviTest

// The arrangement canvas as the body hosts it: what it is fed, where its lanes, rows, ruler, drop
// marker and playhead stand, and the follow timer that keeps the playhead in view.
Item {
    id: scene
    width: 1400
    height: 900

    ClipAtStandIn {
        id: answer
        answer: (track, x, scroll, ppb) => track + x + scroll + ppb
    }

    Component {
        id: workspaceComponent
        // The canvas is 1380 − 540 − 205 = 635 px wide and 792 px high (no dock).
        Workspace { width: 1380; height: 880; panelOpen: false }
    }

    TestCase {
        name: "ArrangementHosting"
        when: windowShown

        function make(props) {
            const ws = createTemporaryObject(workspaceComponent, scene, props)
            verify(ws)
            return ws
        }

        function canvasOf(ws) {
            return findChild(ws, "arrangementCanvas")
        }

        function rect(item) {
            return [item.x, item.y, item.width, item.height]
        }

        function test_inputs() {
            const ws = make({ bpm: 90, beatsPerBar: 3, barCount: 48, loopEnabled: true, playing: true,
                              followPlayhead: false, currentTool: 4 })
            const canvas = canvasOf(ws)
            compare([canvas.bpm, canvas.beatsPerBar, canvas.barCount, canvas.loopEnabled, canvas.playing,
                     canvas.followPlayhead, canvas.tool], [90, 3, 48, true, true, false, 4])
            compare(canvas.trackNames, ws.trackNames)
            compare(canvas.clipAt(0, 0, 0, 40), -1, "without the window's answer no point has a clip")
            ws.clipAtHandler = answer
            compare(canvas.clipAt(1, 2, 3, 4), 10, "the canvas asks through the body")
            ws.zoomX = 3
            ws.scrollX = 50
            ws.playheadSeconds = 2
            compare([canvas.zoomX, canvas.scrollX, canvas.playheadSeconds], [3, 50, 2])
            canvas.scrollX = 70
            compare(ws.scrollX, 70, "the canvas's own scroll is the body's")
            compare([ws.maxScrollX, ws.maxScrollY, ws.lanesLeft], [canvas.maxScrollX, canvas.maxScrollY, 0])
        }

        function test_geometry_at_zoom_1() {
            const ws = make({ trackNames: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] })
            const canvas = canvasOf(ws)
            compare(canvas.timelineWidth, 32000, "200 bars of 160 px, not 32")
            const content = findChild(canvas, "content")
            compare(rect(content), [0, 0, 32080, 792], "a canvas taller than the rows sets the height")
            compare(rect(findChild(canvas, "rows")), [0, 25, 32000, 640])
            const repeater = findChild(canvas, "rowRepeater")
            compare(repeater.count, 10)
            const lanes = [...Array(10).keys()].map(i => repeater.itemAt(i))
            compare(lanes.map(l => [l.trackIndex, l.y, l.height, l.width]),
                    [...Array(10).keys()].map(i => [i, 64 * i, 64, 32000]), "one lane per track")
            compare(canvas.maxScrollY, 0)
            compare(rect(findChild(canvas, "ruler")), [0, 0, 635, 25])
            ws.scrollY = 100
            compare(content.y, -100)
            compare(findChild(canvas, "ruler").y, 0, "the ruler does not scroll vertically")
        }

        function test_a_short_canvas_scrolls_its_rows() {
            const ws = make({ panelOpen: true, dockHeight: 600, trackNames: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] })
            const canvas = canvasOf(ws)
            compare(canvas.height, 792 - 605)
            compare(findChild(canvas, "content").height, 665, "the rows end 665 px down")
            compare(canvas.maxScrollY, 665 - 187)
        }

        function test_the_drop_marker() {
            const ws = make({ dragBeat: 8, dragTrack: 2, dragActive: true, dragInited: true, dragOverTimeline: true })
            const marker = findChild(canvasOf(ws), "dropPreview")
            verify(marker.visible)
            compare(rect(marker), [320, 153, 160, 64])
            compare(findChild(marker, "edge").width, 2, "its leading edge")
            ws.zoomX = 2
            ws.zoomY = 0.5
            compare(rect(marker), [640, 89, 320, 32])
        }

        function test_the_playhead() {
            const ws = make({ playing: false, playheadSeconds: 3 })     // 3 s at 120 bpm: 240 px
            const canvas = canvasOf(ws)
            ws.scrollX = 40
            const head = findChild(canvas, "head")
            const line = findChild(canvas, "line")
            compare([head.x, head.x + head.width, head.y, head.height], [194, 206, 1, 12])
            compare([line.x, line.y, line.width, line.height], [199, 7, 2, 792])
            compare(head.color, Theme.danger)
        }

        function test_follow_data() {
            // 635 px of view: the margins are 76.2 px; at 120 bpm and zoom 1 a second is 80 px. The view moves
            // by whole pixels.
            return [
                { tag: "past 88 %: back to 88 %", seconds: 10, scroll: 0, follow: true, after: Math.round(800 - (635 - 76.2)) },
                { tag: "in view: nothing moves", seconds: 4, scroll: 0, follow: true, after: 0 },
                { tag: "left of the view: to 12 %", seconds: 10, scroll: 1000, follow: true, after: Math.round(800 - 76.2) },
                { tag: "never below 0", seconds: 0.5, scroll: 300, follow: true, after: 0 },
                { tag: "follow off: the view stays", seconds: 10, scroll: 0, follow: false, after: 0 },
                { tag: "held to the largest scroll", seconds: 500, scroll: 0, follow: true, after: 32080 - 635 },
            ]
        }

        function test_follow(data) {
            const ws = make({ playing: true, followPlayhead: data.follow, scrollX: data.scroll, playheadSeconds: data.seconds })
            if (data.after !== data.scroll)
                tryCompare(ws, "scrollX", data.after, 30000)
            wait(50)
            compare(ws.scrollX, data.after, "and stays")
        }

        function test_following_stops_with_the_transport() {
            const ws = make({ playing: true, playheadSeconds: 0 })
            ws.playing = false
            ws.playheadSeconds = 10
            wait(50)
            compare(ws.scrollX, 0)
        }
    }
}
