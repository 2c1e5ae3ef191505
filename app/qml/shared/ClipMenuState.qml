pragma Singleton
import QtQuick

// The clip context menu: a right press on a clip view writes the target and the position (window
// coordinates) and opens it; choosing an entry or dismissing it clears `open`.
QtObject {
    property int clipId: -1
    property bool open: false
    property real x: 0
    property real y: 0
}
