import QtQuick

// The bottom row of the body: the program's name and, 16 px after it, the panel switcher at the left;
// pushed to the right end, four fixed texts, 16 px apart and 8 px from the edges. The texts are constants:
// "120 BPM" does not follow the tempo, nor "44.1 kHz" and "24-bit" the device. Each child is centred
// in the 22 px, so the 26 px switcher stands 2 px beyond the bar on both sides.
Item {
    id: statusBar

    property alias switcher: switcher

    implicitHeight: 22

    Row {
        x: 8
        height: statusBar.height
        spacing: 16

        StatusText {
            objectName: "productText"
            y: (statusBar.height - height) / 2
            text: "Zorvi Studio 0.1.0"
        }
        PanelSwitcher {
            id: switcher
            objectName: "panelSwitcher"
            width: implicitWidth
            height: 26
            y: (statusBar.height - height) / 2
        }
    }

    Row {
        x: statusBar.width - 8 - width
        height: statusBar.height
        spacing: 16

        StatusText { objectName: "tempoText"; y: (statusBar.height - height) / 2; text: "120 BPM" }
        StatusText { objectName: "rateText"; y: (statusBar.height - height) / 2; text: "44.1 kHz" }
        StatusText { objectName: "depthText"; y: (statusBar.height - height) / 2; text: "24-bit" }
        StatusText { objectName: "phaseText"; y: (statusBar.height - height) / 2; text: "FASE 1 - UI"; color: Theme.accent }
    }
}
