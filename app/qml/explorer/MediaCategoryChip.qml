import QtQuick

// One category chip of the media browser, 48 × 23, for its category (the model's text); the browser
// binds `chosen` and answers the click.
BrowserChip {
    required property int index
    required property string modelData

    objectName: "categoryChip"
    width: 48
    text: modelData
}
