import QtQuick
// Debian ships the effects module without its private plugins.qmltypes, which qmllint asks for.
import Qt5Compat.GraphicalEffects // qmllint disable import

// The clip menu panel's shadow. It needs shaders, so the menu makes it only where they run, from this
// file of its own: the software renderer then never loads the effects module (and the shader compiler
// that comes with it) at all. The menu sets `source` to its panel.
DropShadow {
    verticalOffset: 3
    radius: 12
    samples: 25
    color: "#66000000"
    transparentBorder: true
}
