import QtQuick
// Debian ships the effects module without its private plugins.qmltypes, which qmllint asks for.
import Qt5Compat.GraphicalEffects // qmllint disable import

// The time ruler's rounded top corners, as the mask of its content's layer. It is a file of its own and
// the ruler makes it only where shaders run: the software renderer, which cannot run it, then never
// loads the effects module (and the shader compiler that comes with it) at all.
OpacityMask {
    id: mask

    maskSource: shape

    RoundedTopRect {
        id: shape
        width: mask.width
        height: mask.height
        radius: 6
        color: "black"
        visible: false
    }
}
