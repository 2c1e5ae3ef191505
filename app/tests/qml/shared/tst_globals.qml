import QtQuick
import QtTest
import Zorvi

// The window singletons' defaults, hit tests and bindings, and the number helpers.
TestCase {
    name: "Globals"

    function test_defaults_before_the_first_publish() {
        compare(BeatMetrics.visible, false)
        compare(BeatMetrics.rowH, 30)
        compare(BeatMetrics.rowAt(0, 0), -1)
        compare(SamplerMetrics.visible, false)
        compare(SamplerMetrics.contains(0, 0), false)
        compare(SamplerInfo.sampleName, "No Sample")
        compare(SamplerInfo.hasSample, false)
        compare(BeatSequencerState.stepCount, 16)
        compare(BeatSequencerState.playingStep, -1)
        compare(BeatSequencerState.patternSteps, [[]])
        compare(TimelineMetrics.pixelsPerBeat, 40)
        compare(TimelineMetrics.rowHeight, 64)
        compare(PianoRollState.highestNote, 127)
        compare(PianoRollState.ticksPerBeat, 960)
        compare(PianoRollState.selectedNote, -1)
        compare(ClipMenuState.clipId, -1)
        compare(ArrangementDrag.dragClipId, -1)
        compare(ArrangementDrag.targetTrack, 0)
    }

    function test_beat_row_under_a_point_data() {
        // Rows band: x 100 … 900, rows from y 196, four rows of 30 px.
        return [
            { tag: "first row top", px: 100, py: 196, row: 0 },
            { tag: "second row", px: 500, py: 226, row: 1 },
            { tag: "last row", px: 900, py: 315.9, row: 3 },
            { tag: "last row's lower edge", px: 500, py: 316, row: -1 },
            { tag: "above the rows", px: 500, py: 195.9, row: -1 },
            { tag: "left of the rows", px: 99.9, py: 200, row: -1 },
            { tag: "right of the rows", px: 900.1, py: 200, row: -1 },
            // Fourteen rows scrolled up by 144 px, the band showing 276 px: 196 … 472.
            { tag: "scrolled: the band's top", px: 500, py: 196, row: 4, n: 14, scroll: 144, shown: 276 },
            { tag: "scrolled: the last row", px: 500, py: 471.9, row: 13, n: 14, scroll: 144, shown: 276 },
            { tag: "scrolled: below the band", px: 500, py: 472, row: -1, n: 14, scroll: 144, shown: 276 },
            { tag: "scrolled: above the band", px: 500, py: 195.9, row: -1, n: 14, scroll: 144, shown: 276 },
        ]
    }

    function test_beat_row_under_a_point(data) {
        BeatMetrics.x = 100
        BeatMetrics.w = 800
        BeatMetrics.rowsY = 196
        BeatMetrics.n = data.n || 4
        BeatMetrics.rowsScroll = data.scroll || 0
        BeatMetrics.rowsShown = data.shown || Infinity
        BeatMetrics.visible = true
        compare(BeatMetrics.rowAt(data.px, data.py), data.row)
        BeatMetrics.visible = false
        compare(BeatMetrics.rowAt(data.px, data.py), -1)
        BeatMetrics.rowsScroll = 0
        BeatMetrics.rowsShown = Infinity
    }

    function test_sampler_drop_zone() {
        SamplerMetrics.x = 10
        SamplerMetrics.y = 20
        SamplerMetrics.w = 100
        SamplerMetrics.h = 50
        verify(!SamplerMetrics.contains(10, 20))
        SamplerMetrics.visible = true
        verify(SamplerMetrics.contains(10, 20))
        verify(SamplerMetrics.contains(110, 70))
        verify(!SamplerMetrics.contains(110.5, 70))
        SamplerMetrics.visible = false
    }

    function test_drag_targets_data() {
        return [
            { tag: "no move", start: 2, track: 1, tracks: 10, dx: 0, dy: 0, snap: true, beat: 2, snapped: 2, target: 1 },
            { tag: "half a row down rounds away", start: 2, track: 1, tracks: 10, dx: 0, dy: 32, snap: true, beat: 2, snapped: 2, target: 2 },
            { tag: "half a row up rounds away", start: 2, track: 3, tracks: 10, dx: 0, dy: -32, snap: true, beat: 2, snapped: 2, target: 2 },
            { tag: "half a beat right snaps up", start: 2, track: 0, tracks: 10, dx: 20, dy: 0, snap: true, beat: 2.5, snapped: 3, target: 0 },
            { tag: "unsnapped", start: 2, track: 0, tracks: 10, dx: 10, dy: 0, snap: false, beat: 2.25, snapped: 2.25, target: 0 },
            { tag: "left past zero", start: 1, track: 0, tracks: 10, dx: -200, dy: 0, snap: false, beat: -4, snapped: 0, target: 0 },
            { tag: "below the last track", start: 0, track: 8, tracks: 10, dx: 0, dy: 640, snap: true, beat: 0, snapped: 0, target: 9 },
            { tag: "above the first track", start: 0, track: 1, tracks: 10, dx: 0, dy: -640, snap: true, beat: 0, snapped: 0, target: 0 },
            { tag: "no tracks", start: 0, track: 0, tracks: 0, dx: 0, dy: 64, snap: true, beat: 0, snapped: 0, target: 0 },
        ]
    }

    function test_drag_targets(data) {
        ArrangementDrag.startBeat = data.start
        ArrangementDrag.originTrack = data.track
        ArrangementDrag.trackCount = data.tracks
        ArrangementDrag.snap = data.snap
        ArrangementDrag.originX = 300
        ArrangementDrag.originY = 200
        ArrangementDrag.pointerX = 300 + data.dx
        ArrangementDrag.pointerY = 200 + data.dy
        compare(ArrangementDrag.deltaX, data.dx)
        compare(ArrangementDrag.targetBeat, data.beat)
        compare(ArrangementDrag.targetBeatSnapped, data.snapped)
        compare(ArrangementDrag.targetTrack, data.target)
    }

    function test_number_helpers_data() {
        return [
            { tag: "toInt 2.9", fn: "toInt", x: 2.9, result: 2 },
            { tag: "toInt -2.9", fn: "toInt", x: -2.9, result: -2 },
            { tag: "toInt NaN", fn: "toInt", x: NaN, result: 0 },
            { tag: "toInt 3e9", fn: "toInt", x: 3e9, result: 2147483647 },
            { tag: "toInt -Infinity", fn: "toInt", x: -Infinity, result: -2147483648 },
            { tag: "round 2.5", fn: "round", x: 2.5, result: 3 },
            { tag: "round -2.5", fn: "round", x: -2.5, result: -3 },
            { tag: "round 0.49999999999999994", fn: "round", x: 0.49999999999999994, result: 0 },
            { tag: "round -0.4", fn: "round", x: -0.4, result: 0 },
            { tag: "f32 0.1", fn: "f32", x: 0.1, result: 0.10000000149011612 },
            { tag: "f32 1e39", fn: "f32", x: 1e39, result: Infinity },
        ]
    }

    function test_number_helpers(data) {
        compare(Num[data.fn](data.x), data.result)
    }

    function test_the_interface_uses_inter() {
        compare(Qt.application.font.family, "Inter")
    }
}
