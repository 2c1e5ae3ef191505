import QtQuick
import QtQuick.Shapes

// Rounds the two bottom corners of what lies under it by painting, in `color`, the bits outside a
// quarter circle of `radius` at each: cheaper than masking the panels through a layer, and the same
// on screen where `color` is what surrounds them.
Item {
    id: corners

    property real radius: 6
    property color color: Theme.background

    Shape {
        y: corners.height - corners.radius
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: corners.color
            startX: 0; startY: 0
            PathLine { x: 0; y: corners.radius }
            PathLine { x: corners.radius; y: corners.radius }
            PathArc { x: 0; y: 0; radiusX: corners.radius; radiusY: corners.radius }
        }
    }
    Shape {
        x: corners.width - corners.radius
        y: corners.height - corners.radius
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: corners.color
            startX: corners.radius; startY: 0
            PathLine { x: corners.radius; y: corners.radius }
            PathLine { x: 0; y: corners.radius }
            PathArc { x: corners.radius; y: 0; radiusX: corners.radius; radiusY: corners.radius; direction: PathArc.Counterclockwise }
        }
    }
}
