import QtQuick
import QtQuick.Templates as T

// The scrolling frame of the clip pool's lists: rows 4 px apart, made only for the part shown and reused
// as it scrolls. The wheel scrolls it, and so does its scroll bar (named after the list, "<name>Bar");
// a press and move on a row stays the row's own (the click, or the drag that takes the row out of the
// pool).
ListView {
    id: list

    spacing: 4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    T.ScrollBar.vertical: ListScrollBar { objectName: list.objectName + "Bar"; policy: T.ScrollBar.AsNeeded }
}
