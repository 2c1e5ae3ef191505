import QtQuick

// The window dots: minimise, full screen (it flips the header's full-screen flag, which is the
// window's, both ways) and close. Each shows its own colour, the theme's border while hovered.
Item {
    id: dots

    required property Item header

    Repeater {
        model: [{ name: "minimizeDot", color: "#FEBC2E" }, { name: "fullScreenDot", color: "#28C840" },
                { name: "closeDot", color: "#FF5F57" }]
        IconButton {
            required property int index
            required property var modelData
            objectName: modelData.name
            x: dots.header.layout.windowButtons[index].pos
            width: 14
            height: 14
            radius: 9
            background: modelData.color
            onClicked: dots.clicked(index)
        }
    }

    function clicked(index: int) {
        if (index === 0)
            header.minimizeWindow()
        else if (index === 1)
            header.windowFullScreen = !header.windowFullScreen
        else
            header.closeApp()
    }
}
