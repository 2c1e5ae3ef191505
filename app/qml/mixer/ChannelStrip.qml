pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup
import "MixerSizes.js" as MixerSizes

// One channel of the mixer, `MixerSizes.stripWidth` wide: name and colour bar, M (and S and R but on the master), eight
// insert rows with "+", the pan knob, the volume column and the level meter. It keeps no mixer state:
// everything shown comes in through its properties, and every user action goes out as a request that
// the application answers by writing the models back. Its content needs 501 px; a shorter strip runs
// past its bottom edge, a taller one leaves the rest empty below the fader.
Rectangle {
    id: strip

    property int channelIndex: 0
    property string channelName: ""
    property color stripColor: Theme.accent
    property bool isMaster: false
    property real volume: 0.8
    property real pan: 0.5
    property real level: 0
    property bool muted: false
    property bool soloed: false
    property bool armed: false
    property int insertCount: 0
    property var insertNames: []
    property var insertEnabled: []

    // "L" or "R" and the distance from the centre in percent (an exact half to the even number), "C"
    // within 5 % of it.
    readonly property string panText: pan < 0.45 ? "L" + NumberText.fixedEven((0.5 - pan) * 100, 0)
                                    : pan > 0.55 ? "R" + NumberText.fixedEven((pan - 0.5) * 100, 0) : "C"
    readonly property int contentNeeds: 501

    signal channelChanged(string parameter, int channel, real value)
    signal addInsert()
    signal removeInsert(int slot)
    signal toggleInsert(int slot)
    signal focusReleased()

    width: MixerSizes.stripWidth
    color: Theme.inset

    Rectangle { objectName: "separator"; x: strip.width - 1; width: 1; height: strip.height; color: Theme.surface }

    Text {
        objectName: "channelName"
        x: 5
        y: 7.5
        width: 90
        height: 15
        text: strip.channelName
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle { objectName: "colorBar"; x: 5; y: 24.5; width: 90; height: 2; radius: 1; color: strip.stripColor }

    // The button row, centred: M, S, R 2 px apart, or the master's M alone.
    SectionButton {
        objectName: "muteButton"
        x: strip.isMaster ? 36.5 : 7.5
        y: 33
        caption: "M"
        selected: strip.muted
        selectedColor: Theme.amber
        onClicked: strip.channelChanged("muted", strip.channelIndex, strip.muted ? 0.0 : 1.0)
    }
    Loader {
        objectName: "soloSlot"
        x: 36.5
        y: 33
        active: !strip.isMaster
        Component.onCompleted: setSource("ChannelSoloButton.qml", { strip: strip })
    }
    Loader {
        objectName: "armSlot"
        x: 65.5
        y: 33
        active: !strip.isMaster
        Component.onCompleted: setSource("ChannelArmButton.qml", { strip: strip })
    }

    Repeater {
        model: 8
        EffectSlotRow {
            required property int index
            objectName: "insertRow" + index
            x: 5
            y: 55 + 22 * index
            width: 90
            slot: index
            channelIndex: strip.channelIndex
            insertCount: strip.insertCount
            insertNames: strip.insertNames
            insertEnabled: strip.insertEnabled
            onToggleClicked: strip.toggleInsert(index)
            onRemoveClicked: strip.removeInsert(index)
        }
    }
    SectionButton {
        objectName: "addInsertButton"
        x: 5
        y: 231
        width: 90
        radius: 3
        caption: "+"
        onClicked: strip.addInsert()
    }

    PanKnob {
        id: panKnob
        objectName: "panKnob"
        x: 34
        y: 254
        width: 32
        height: 38
        label: ""
        value: strip.pan
        valueText: strip.panText
        onValueEdited: (value) => {
            strip.channelChanged("pan", strip.channelIndex, value)
            // The knob moved its own value; it follows the channel's pan again, as set back or not.
            panKnob.value = Qt.binding(() => strip.pan)
        }
    }

    VolumeColumn {
        objectName: "volumeColumn"
        x: 17.5
        y: 297
        volume: strip.volume
        onVolumeEdited: (position) => strip.channelChanged("volume", strip.channelIndex, position)
        onFocusReleased: strip.focusReleased()
    }
    LevelMeter {
        objectName: "levelMeter"
        x: 74.5
        y: 376.5
        height: 40
        level: strip.level
        active: strip.level > 0.05
    }
}
