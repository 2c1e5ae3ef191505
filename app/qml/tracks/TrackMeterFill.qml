import QtQuick

// What a meter bar shows of a level: the fill window over the bar's scale and the peak marker (see
// TrackMeterBar), laid over the whole bar. The bar makes it the first time it has something to show.
Item {
    id: parts

    required property TrackMeterBar bar

    width: bar.width
    height: bar.height

    Item {
        objectName: "fillWindow"
        x: 1
        y: parts.bar.fillTop
        width: 3
        height: Math.max(parts.bar.fill, 0)
        visible: parts.bar.fill > 0
        clip: true
        // The scale: red over the top tenth of the travel, amber down to a quarter, green below. A band
        // wholly above the fill's top is left out.
        Rectangle {
            objectName: "redBand"
            y: parts.bar.scaleTop
            width: 3
            height: Math.max(parts.bar.travel, 0) * 0.1
            visible: parts.bar.fill > parts.bar.travel * 0.9
            color: "#FF3B30"
        }
        Rectangle {
            objectName: "amberBand"
            y: parts.bar.scaleTop + Math.max(parts.bar.travel, 0) * 0.1
            width: 3
            height: Math.max(parts.bar.travel, 0) * 0.15
            visible: parts.bar.fill > parts.bar.travel * 0.75
            color: "#FFCC00"
        }
        Rectangle {
            objectName: "greenBand"
            y: parts.bar.scaleTop + Math.max(parts.bar.travel, 0) * 0.25
            width: 3
            height: Math.max(parts.bar.travel, 0) * 0.75
            color: "#00C853"
        }
    }
    Rectangle {
        objectName: "peakMarker"
        x: 1
        y: parts.bar.peakTop
        width: 3
        height: 2
        visible: parts.bar.peakShown
        color: parts.bar.clipFlag ? "#FF3030" : "#FFFFFF"
    }
}
