pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The track list's caption row: PAN, VOL, CH, M, S over the row controls and TRACK over the names,
// in the rows' columns (spacing 2, the rest to TRACK), 33 px high, 8 px in from either side.
Item {
    id: captions

    height: 33

    readonly property var spans: BoxLayout.solve([{ fixed: 28 }, { fixed: 28 }, { fixed: 30 }, { fixed: 22 }, { fixed: 22 },
                                                  { min: Math.ceil(trackCaption.implicitWidth), stretch: 1 }],
                                                 Math.max(width - 16, 0), 2, 0, 0, BoxLayout.Stretch)

    Repeater {
        model: ["PAN", "VOL", "CH", "M", "S"]
        BeatCaption {
            required property string modelData
            required property int index
            x: 8 + captions.spans[index].pos
            y: 0
            width: captions.spans[index].size
            height: 33
            text: modelData
            horizontalAlignment: Text.AlignHCenter
        }
    }
    BeatCaption {
        id: trackCaption
        objectName: "trackCaption"
        x: 8 + captions.spans[5].pos
        y: 0
        width: captions.spans[5].size
        height: 33
        text: "TRACK"
        font.pixelSize: 10
        horizontalAlignment: Text.AlignHCenter
    }
}
