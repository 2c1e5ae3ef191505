import QtQuick

// A trim shade of the sample view: the panel background at 62 % over what lies beneath.
Rectangle {
    height: parent ? parent.height : 0
    color: Theme.background
    opacity: 0.62
}
