.pragma library

// The windows' keyboard shortcuts by key code and modifiers, never by the text a key produces: on
// Linux Control+C arrives as the control character U+0003. Alt and Meta are never looked at. The first
// rule that matches decides; "" is no shortcut.
function actionFor(key, modifiers) {
    const control = (modifiers & Qt.ControlModifier) !== 0
    const shift = (modifiers & Qt.ShiftModifier) !== 0
    if (control && !shift && key === Qt.Key_Z)
        return "undo"
    if (control && ((!shift && key === Qt.Key_Y) || (shift && key === Qt.Key_Z)))
        return "redo"
    if (control && !shift && key === Qt.Key_C)
        return "copy"
    if (control && key === Qt.Key_D)
        return "duplicate"
    if (key === Qt.Key_Delete || key === Qt.Key_Backspace)
        return "delete"
    if (key === Qt.Key_Space)
        return "play"
    if (key === Qt.Key_F)
        return "fit"
    return ""
}

// Whether a press is the key repeat of a held shortcut key: taken, so that it goes nowhere else, and
// never acted on, so that a held Space does not play and stop at the repeat rate.
function heldRepeat(event) {
    return event.isAutoRepeat && actionFor(event.key, event.modifiers) !== ""
}
