import QtQml
import "Models.js" as Models

// One row of a list as a value that bindings can follow: a list value replaced by a new one, and a
// C++ model whose row changes in place, both re-evaluate `value`. A row the list lacks reads as
// undefined.
QtObject {
    id: row

    property var model: null
    property int index: 0
    // Bumped by every change of a C++ model's rows, which no property of the model reports.
    property int revision: 0

    readonly property int count: { revision; return Models.count(model) }
    readonly property var value: { revision; return Models.at(model, index) }

    property Connections watcher: Connections {
        target: Models.isItemModel(row.model) ? row.model : null
        ignoreUnknownSignals: true
        // Only a change of its own row: the meters rewrite a list's rows every 80 ms, and every view
        // of one row would otherwise be worked out again for each of them.
        function onDataChanged(topLeft, bottomRight) {
            if (row.index >= topLeft.row && row.index <= bottomRight.row)
                row.revision += 1
        }
        function onRowsInserted() { row.revision += 1 }
        function onRowsRemoved() { row.revision += 1 }
        function onModelReset() { row.revision += 1 }
    }
}
