pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The Media page: the "Media" badge, one chip per category spread across the strip, and the media
// list under "MEDIA", filtered by the chosen category (hidden rows keep their place). The list is
// whatever the parent supplies; the page neither scrolls nor clips, so a long list runs past its end.
Item {
    id: mediaBrowser

    property var categories: ["All", "Loops", "One-Shot", "Vocals", "MIDI"]
    property string selectedCategory: "All"
    property var items: []              // MediaItem: category, name, path, type
    property int selectedIndex: -1

    signal dragStarted(string name, string path, string type, color color, bool fromPool)
    signal dragMoved(real x, real y)
    signal dragEnded()
    signal itemClicked(string name, string type, string path)

    readonly property var chipSpans: BoxLayout.solve(categories.map(() => ({fixed: 48})), width, 3, 0, 0,
                                                     BoxLayout.SpaceBetween)

    implicitHeight: 62 + list.height

    BrowserBadge {
        objectName: "mediaBadge"
        width: mediaBrowser.width
        icon: "explorer-notes"
        text: "Media"
    }
    Item {
        objectName: "categoryStrip"
        y: 31
        width: mediaBrowser.width
        height: 26
        Repeater {
            model: mediaBrowser.categories
            delegate: MediaCategoryChip {
                x: mediaBrowser.chipSpans[index].pos
                y: 1.5
                chosen: mediaBrowser.selectedCategory === modelData
                onClicked: mediaBrowser.selectedCategory = modelData
            }
        }
    }
    Item {
        id: list
        objectName: "mediaList"
        y: 62
        width: mediaBrowser.width
        height: 20 + 29 * mediaRows.count
        BrowserListHeading {
            width: list.width
            text: "MEDIA"
        }
        Repeater {
            id: mediaRows
            model: mediaBrowser.items
            delegate: MediaRow {
                y: 21 + 29 * index
                width: list.width
                shownCategory: mediaBrowser.selectedCategory
                selected: mediaBrowser.selectedIndex === index
                onClicked: {
                    mediaBrowser.selectedIndex = index
                    mediaBrowser.itemClicked(modelData.name, modelData.type, modelData.path)
                }
                onDragStarted: mediaBrowser.dragStarted(modelData.name, modelData.path, modelData.type, Theme.highlight, false)
                onDragMoved: (x, y) => mediaBrowser.dragMoved(x, y)
                onDragEnded: mediaBrowser.dragEnded()
            }
        }
    }
}
