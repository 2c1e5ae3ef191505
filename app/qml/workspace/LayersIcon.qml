import QtQuick
import QtQuick.Shapes

// Three stacked rhombic layers, drawn on a 24 × 24 grid and scaled to the icon's size: the top layer
// filled, the two below it as their lower edges. Its green is fixed, whatever the theme.
Item {
    id: icon

    readonly property color tint: "#00C853"

    Shape {
        width: 24
        height: 24
        scale: Math.min(icon.width, icon.height) / 24
        transformOrigin: Item.TopLeft

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: icon.tint
            startX: 12; startY: 2
            PathLine { x: 22; y: 7 }
            PathLine { x: 12; y: 12 }
            PathLine { x: 2; y: 7 }
            PathLine { x: 12; y: 2 }
        }
        ShapePath {
            strokeWidth: 2
            strokeColor: icon.tint
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 2; startY: 12
            PathLine { x: 12; y: 17 }
            PathLine { x: 22; y: 12 }
            PathMove { x: 2; y: 17 }
            PathLine { x: 12; y: 22 }
            PathLine { x: 22; y: 17 }
        }
    }
}
