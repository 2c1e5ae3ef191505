import QtQuick
import QtQuick.Shapes

// A fade's curve across its box: one cubic segment with flat ends, rising from the bottom-left
// corner for a fade-in, falling from the top-left corner for a fade-out.
Shape {
    id: curve

    property bool falling: false

    ShapePath {
        strokeColor: "#FFFFFF"
        strokeWidth: 1
        fillColor: "transparent"
        startX: 0
        startY: curve.falling ? 0 : curve.height

        PathCubic {
            control1X: curve.width * 0.25
            control1Y: curve.falling ? 0 : curve.height
            control2X: curve.width * 0.75
            control2Y: curve.falling ? curve.height : 0
            x: curve.width
            y: curve.falling ? curve.height : 0
        }
    }
}
