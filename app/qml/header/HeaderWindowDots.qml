pragma ComponentBehavior: Bound
import QtQuick

// The window dots: minimise, full screen and close, each reported to the header (which flips its
// full-screen flag, the window's, both ways). Each shows its own colour, the theme's border while
// hovered. The header binds its layout.
Item {
    id: dots

    property var layout: null

    signal minimizeWindow()
    signal fullScreenToggled()
    signal closeApp()

    Repeater {
        model: [{ name: "minimizeDot", color: "#FEBC2E" }, { name: "fullScreenDot", color: "#28C840" },
                { name: "closeDot", color: "#FF5F57" }]
        TopBarButton {
            required property int index
            required property var modelData
            objectName: modelData.name
            x: dots.layout.windowButtons[index].pos
            width: 14
            height: 14
            radius: 9
            background: modelData.color
            onClicked: dots.clicked(index)
        }
    }

    function clicked(index: int) {
        if (index === 0)
            minimizeWindow()
        else if (index === 1)
            fullScreenToggled()
        else
            closeApp()
    }
}
