import QtQuick

// The round face of a clip handle: a 10 px disc with a 1 px ring, plain accent while its drag
// runs, the brighter accent otherwise.
Rectangle {
    property bool active: false

    width: 10
    height: 10
    radius: 5
    color: active ? Theme.accent : Theme.accentLight
    border.width: 1
    border.color: Theme.textOnAccent
}
