pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models

// Two-way links between same-named properties of two objects: each named property of `target` starts
// with the value `source` holds, and from then on a change on either side is copied to the other. A
// plain binding cannot do this: the first write from the bound side would replace it. A value the
// other side already holds is not written again, so no change travels back and forth.
Instantiator {
    id: links

    required property QtObject source
    required property QtObject target
    property var names: []

    model: names
    delegate: QtObject {
        required property string modelData
        readonly property var fromSource: links.source[modelData]
        readonly property var fromTarget: links.target[modelData]
        property bool copying: false

        onFromSourceChanged: copy(links.target, fromSource)
        onFromTargetChanged: copy(links.source, fromTarget)
        Component.onCompleted: copy(links.target, fromSource)

        function copy(to: QtObject, value: var) {
            if (copying || Object.is(to[modelData], value))
                return
            copying = true
            to[modelData] = value
            copying = false
        }
    }
}
