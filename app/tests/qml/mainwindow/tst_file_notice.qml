import QtQuick
import QtTest
import Zorvi

// The window's line about a file that could not be used: shown whole over the foot of the lanes on
// screen, with the dock open or closed and the beat pop-up in front, and a press takes it away.
TestCase {
    id: testCase
    name: "FileNotice"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow { width: 1600; height: 900 }
    }

    function test_the_line_shows_over_the_lanes_data() {
        return [
            { tag: "dock closed", panelOpen: false, beatOpen: false },
            { tag: "dock open", panelOpen: true, beatOpen: false },
            { tag: "beat pop-up open", panelOpen: true, beatOpen: true },
        ]
    }

    function test_the_line_shows_over_the_lanes(data) {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        win.trackNames = ["A", "B"]
        win.panelOpen = data.panelOpen
        win.beatOpen = data.beatOpen
        const canvas = findChild(win.contentItem, "arrangementCanvas")
        tryVerify(() => TimelineMetrics.w > 0 && Math.abs(TimelineMetrics.y - canvas.mapToItem(null, 0, 25).y) < 1
                  && Math.abs(TimelineMetrics.h - (canvas.height - 25)) < 1, 30000)
        const line = "spoilt não decodificou: 102 of 108 audio frames could not be decoded"
        win.fileNotice = line
        const notice = findChild(win.contentItem, "fileNotice")
        const text = findChild(win.contentItem, "fileNoticeText")
        verify(notice && text)
        tryVerify(() => notice.visible, 30000)
        compare(text.text, line)
        verify(!text.truncated, "the line is shown whole")
        const at = notice.mapToItem(null, 0, 0)
        verify(TimelineMetrics.contains(at.x, at.y) && TimelineMetrics.contains(at.x + notice.width, at.y + notice.height),
               `the line at (${at.x}, ${at.y}) ${notice.width}×${notice.height} is over the lanes`)
        mouseClick(notice)
        compare(win.fileNotice, "")
        verify(!notice.visible)
    }
}
