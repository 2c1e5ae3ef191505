import QtQuick

// The wheel of a scrolling list, for the lists that scroll by their rows: a notch of a mouse wheel
// moves the list three rows (`rowPitch`, a row and the gap under it, apart), a touchpad its own pixels,
// however fast they come, and never past either end (the content's top, `originY`, and its end). Put it
// inside the list view it scrolls (`flickable`), whose own flicking wheel is meant to be off
// (`interactive: false`).
WheelHandler {
    id: wheel

    required property Flickable flickable
    property real rowPitch: 29

    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: (event) => {
        const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * wheel.rowPitch * 3
        const top = wheel.flickable.originY
        const end = Math.max(top, top + wheel.flickable.contentHeight - wheel.flickable.height)
        wheel.flickable.contentY = Math.max(top, Math.min(end, wheel.flickable.contentY - step))
    }
}
