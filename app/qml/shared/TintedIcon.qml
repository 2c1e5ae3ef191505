import QtQuick
import Zorvi.markup

// One of the program's icons: the drawing `name` (the stem of app/qml/<subsystem>/icons/<name>.svg)
// scaled to fill the item, every painted pixel in `tint` with its own coverage kept. An unknown name
// draws nothing and logs one "[icon]" line. 24 × 24 unless given another size.
TintedSvgItem {
    implicitWidth: 24
    implicitHeight: 24
}
