import QtQuick
import Zorvi.clippool

// The scrolling frame of the clip pool's lists: rows PoolLayout apart, made only for the part shown and
// reused as it scrolls. The wheel scrolls it as the explorer's list is scrolled (ListWheel: three rows a
// notch, however fast), and so does its scroll bar (named after the list, "<name>Bar", made once the list
// is longer than its card); a press and move on a row stays the row's own (the click, or the drag that
// takes the row out of the pool).
ListView {
    id: list

    spacing: PoolLayout.rowSpacing
    clip: true
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    // Rows made ahead for the scroll stay in the scene hidden, and the renderer walks them every frame.
    cacheBuffer: 0
    ListScrollBars { flickable: list; verticalName: list.objectName + "Bar" }

    ListWheel { flickable: list; rowPitch: PoolLayout.rowHeight + PoolLayout.rowSpacing }
}
