import QtQuick

// One of the 48 dots on a knob's 270° arc: dot 0 sits down-left, dot 47 down-right, dots 23 and
// 24 either side of the top. It is drawn only while lit.
Rectangle {
    property int number: 0
    property real dialSize: 36
    property real centreX: 18   // the knob's width / 2

    // Degrees clockwise from the positive x axis, with y growing downwards (-90° is straight up).
    readonly property real angle: (number / 47 * 270 - 135 - 90) * Math.PI / 180

    objectName: "dot" + number
    x: centreX + Math.cos(angle) * dialSize * 0.42 - width * 0.5
    y: dialSize * 0.5 + Math.sin(angle) * dialSize * 0.42 - height * 0.5
    width: Math.max(dialSize * 0.1, 1)
    height: width
    radius: width * 0.5
}
