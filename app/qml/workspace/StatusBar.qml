import QtQuick
import QtQuick.Layouts

// The bottom row of the body: the program's name, then, pushed to the right, the panel switcher and
// four fixed texts. The texts are constants: "120 BPM" does not follow the tempo, nor "44.1 kHz" and
// "24-bit" the device. The 26 px switcher is centred in the 22 px bar, 2 px beyond it on both sides.
Item {
    id: statusBar

    property alias switcher: switcher

    implicitHeight: 22

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 16

        StatusText { objectName: "productText"; text: "Zorvi Studio 0.1.0" }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 0 }
        PanelSwitcher {
            id: switcher
            objectName: "panelSwitcher"
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: 26
        }
        StatusText { objectName: "tempoText"; text: "120 BPM" }
        StatusText { objectName: "rateText"; text: "44.1 kHz" }
        StatusText { objectName: "depthText"; text: "24-bit" }
        StatusText { objectName: "phaseText"; text: "FASE 1 - UI"; color: Theme.accent }
    }
}
