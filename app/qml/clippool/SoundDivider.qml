import QtQuick

// The sound panel's 1 × 20 separator line.
Rectangle {
    width: 1
    height: 20
    color: Theme.surface
}
