// The sampler's open-file dialog (QtQuick.Dialogs, filters "Audio Files" and "All Files"), opened in
// the main window's engine over the window. It does not block: the answer comes later.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QWindow>

#include <functional>
#include <optional>
#include <string>

namespace zorvi {

// Shows the dialog and calls `chosen` once with the chosen file's path, or nothing when the user
// cancels or the dialog cannot be made. While one dialog is open a second request is ignored (null is
// returned); otherwise the dialog shown is returned (it deletes itself once answered).
QObject* pick_audio_file(QQmlEngine& engine, QWindow* parent, std::function<void(std::optional<std::string>)> chosen);

}  // namespace zorvi
