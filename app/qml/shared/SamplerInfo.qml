pragma Singleton
import QtQuick

// The texts of the sample loaded in the sampler. In the main window the workspace copies the
// window's sampler properties into it; in the floating tool window the sampler container is
// linked to it both ways.
QtObject {
    property string sampleDetail: ""
    property string samplePath: ""
    property bool hasSample: false
    property string sampleName: "No Sample"
}
