import QtQuick
import QtQuick.Dialogs

// The sampler's open-file dialog: exactly one existing file, audio files offered first.
FileDialog {
    fileMode: FileDialog.OpenFile
    nameFilters: ["Audio Files (*.wav *.mp3 *.flac *.ogg *.oga)", "All Files (*)"]
}
