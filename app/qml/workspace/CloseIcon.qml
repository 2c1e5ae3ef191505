import QtQuick
import QtQuick.Shapes

// A cross of two round-ended bars, drawn on a 24 × 24 grid from (5.7, 5.7) to (18.3, 18.3) and from
// (18.3, 5.7) to (5.7, 18.3), scaled to the icon's size, in one colour.
Item {
    id: icon

    property color tint: Theme.textMuted

    Shape {
        width: 24
        height: 24
        scale: Math.min(icon.width, icon.height) / 24
        transformOrigin: Item.TopLeft

        ShapePath {
            strokeWidth: 2
            strokeColor: icon.tint
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 5.7; startY: 5.7
            PathLine { x: 18.3; y: 18.3 }
            PathMove { x: 18.3; y: 5.7 }
            PathLine { x: 5.7; y: 18.3 }
        }
    }
}
