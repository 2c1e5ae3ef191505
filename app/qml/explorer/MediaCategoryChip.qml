import QtQuick

// One category chip of the media browser, 48 × 23: chosen while its category is the browser's, and a
// click makes it so.
BrowserChip {
    required property int index
    required property string modelData
    required property Item browser

    objectName: "categoryChip"
    width: 48
    text: modelData
    chosen: browser.selectedCategory === modelData
    onClicked: browser.selectedCategory = modelData
}
