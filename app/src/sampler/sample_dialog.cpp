#include "sampler/sample_dialog.hpp"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

#include <utility>

namespace zorvi {
namespace {

// Owns the dialog's answer: the first of accepted, rejected or the dialog's end calls it, once.
class DialogAnswer final : public QObject {
    Q_OBJECT

public:
    DialogAnswer(QObject* dialog, std::function<void(std::optional<std::string>)> chosen)
        : QObject(dialog), dialog_(dialog), chosen_(std::move(chosen)) {
        connect(dialog, SIGNAL(accepted()), this, SLOT(accepted()));
        connect(dialog, SIGNAL(rejected()), this, SLOT(rejected()));
    }
    ~DialogAnswer() override { answer(std::nullopt); }

public Q_SLOTS:
    void accepted() {
        const QUrl url = dialog_->property("selectedFile").toUrl();
        // The system's bytes for the name, so a file whose name is not valid text still opens.
        answer(url.isLocalFile() ? std::optional(QFile::encodeName(url.toLocalFile()).toStdString()) : std::nullopt);
        dialog_->deleteLater();
    }
    void rejected() {
        answer(std::nullopt);
        dialog_->deleteLater();
    }

private:
    void answer(std::optional<std::string> path) {
        if (chosen_) std::exchange(chosen_, nullptr)(std::move(path));
    }

    QObject* dialog_;
    std::function<void(std::optional<std::string>)> chosen_;
};

}  // namespace

QObject* pick_audio_file(QQmlEngine& engine, QWindow* parent, std::function<void(std::optional<std::string>)> chosen) {
    static QPointer<QObject> open_dialog;
    if (open_dialog) return nullptr;

    QQmlComponent component(&engine);
    component.setData("import Zorvi\nSampleFileDialog {}\n", QUrl(QStringLiteral("qrc:/zorvi/sample_dialog.qml")));
    QObject* dialog = component.create();
    if (!dialog) {
        chosen(std::nullopt);
        return nullptr;
    }
    open_dialog = dialog;
    dialog->setProperty("parentWindow", QVariant::fromValue(parent));
    new DialogAnswer(dialog, std::move(chosen));
    QMetaObject::invokeMethod(dialog, "open");
    return dialog;
}

}  // namespace zorvi

#include "sample_dialog.moc"
