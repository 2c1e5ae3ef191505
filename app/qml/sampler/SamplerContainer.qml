import QtQuick

// Stand-in for the sampler container: the four texts of the loaded sample, the drop highlight, the
// header switch and the events of its header and load action, over an empty panel of its size. The
// sampler's own work fills it in without renaming these.
Rectangle {
    property string sampleName: "No Sample"
    property bool hasSample: false
    property string samplePath: ""
    property string sampleDetail: ""
    property bool dragOver: false       // a drop on the sampler is possible: "Drop audio here"
    property bool detached: false
    property bool showHeader: true

    signal detachClicked()
    signal loadClicked()

    color: Theme.background
}
