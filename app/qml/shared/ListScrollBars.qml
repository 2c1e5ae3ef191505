import QtQuick

// A list's thin scroll bars (ListScrollBar), each made the first time the list is longer (the vertical
// bar) or wider (the horizontal one) than its view, and kept from then on. A list that fits has no bar to
// press, and until one is needed neither the bar's file nor the templates it stands on are loaded: the
// window's lists start short. Put it inside the list (`flickable`); `verticalName` and `horizontalName`
// are the bars' object names, and a bar without a name is not made.
QtObject {
    id: bars

    required property Flickable flickable
    property string verticalName: ""
    property string horizontalName: ""
    // The bars once made (null before).
    property Item vertical: null
    property Item horizontal: null

    // A view not laid out yet (of no size) needs no bar.
    readonly property bool longer: verticalName !== "" && flickable.height > 0
                                   && flickable.contentHeight > flickable.height
    readonly property bool wider: horizontalName !== "" && flickable.width > 0
                                  && flickable.contentWidth > flickable.width

    // Asked first once the list is complete: while it is being made its view and its rows pass through
    // sizes it does not end with.
    property bool complete: false
    onLongerChanged: makeBars()
    onWiderChanged: makeBars()
    Component.onCompleted: {
        complete = true
        makeBars()
    }

    function makeBars() {
        if (!complete)
            return
        if (longer && vertical === null)
            vertical = make(verticalName, Qt.Vertical)
        if (wider && horizontal === null)
            horizontal = make(horizontalName, Qt.Horizontal)
    }
    function make(name, orientation) {
        return Qt.createComponent("ListScrollBar.qml").createObject(flickable, {
            objectName: name, orientation: orientation, attachedTo: flickable
        })
    }
}
