#include "sampler/sample_dialog.hpp"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace zorvi {
namespace {

// Owns the dialog's answer: the first of accepted, rejected or the dialog's end calls it, once. And the
// keyboard's way back: the dialog drawn inside the window leaves the focus with the window's root item,
// where no key is a shortcut, so once the dialog has closed the item that had the keyboard when it opened
// gets it back (unless something else has taken it meanwhile).
class DialogAnswer final : public QObject {
    Q_OBJECT

public:
    DialogAnswer(QObject* dialog, QQuickWindow* window, std::function<void(std::optional<std::string>)> chosen)
        : QObject(dialog),
          dialog_(dialog),
          window_(window),
          keys_before_(window ? window->activeFocusItem() : nullptr),
          chosen_(std::move(chosen))
    {
        connect(dialog, SIGNAL(accepted()), this, SLOT(accepted()));
        connect(dialog, SIGNAL(rejected()), this, SLOT(rejected()));
        // Closed another way (a press beside it): no answer came, and none will. Looked at after the
        // event, as the dialog closes before it tells its answer.
        connect(dialog, SIGNAL(visibleChanged()), this, SLOT(visibility()), Qt::QueuedConnection);
    }
    ~DialogAnswer() override { answer(std::nullopt); }

public Q_SLOTS:
    void accepted()
    {
        const QUrl url = dialog_->property("selectedFile").toUrl();
        // The system's bytes for the name, so a file whose name is not valid text still opens.
        answer(url.isLocalFile() ? std::optional(QFile::encodeName(url.toLocalFile()).toStdString()) : std::nullopt);
        end();
    }
    void rejected()
    {
        answer(std::nullopt);
        end();
    }
    void visibility()
    {
        if (!dialog_->property("visible").toBool() && chosen_) rejected();
    }

private:
    void end()
    {
        dialog_->deleteLater();
        if (!window_) return;
        // After the dialog's own closing has run, which moves the focus last.
        QMetaObject::invokeMethod(
            window_,
            [window = window_, keys = keys_before_] {
                if (!window || !keys) return;
                const QQuickItem* now = window->activeFocusItem();
                if (!now || now == window->contentItem()) keys->forceActiveFocus(Qt::PopupFocusReason);
            },
            Qt::QueuedConnection);
    }

    void answer(std::optional<std::string> path)
    {
        if (chosen_) std::exchange(chosen_, nullptr)(std::move(path));
    }

    QObject* dialog_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> keys_before_;
    std::function<void(std::optional<std::string>)> chosen_;
};

QQuickItem* item_named(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

// Qt Quick's own file dialog, which the program gets where the desktop offers none of its own, lists a
// folder by filters compared case for case, so "SNARE UPPER.FLAC" was not offered, though the program
// reads a file (and takes it dropped) whatever the case of its extension; and it draws the selected row
// in the selection's white text on a pale tint of the selection colour (1.18:1). Its list, found by the
// name Qt gives it, compares names without regard to case and draws the selected row's text in the
// list's own text colour.
void mend_quick_file_list(QWindow* parent)
{
    auto* window = qobject_cast<QQuickWindow*>(parent);
    QQuickItem* list = window ? item_named(window->contentItem(), QStringLiteral("fileDialogListView")) : nullptr;
    if (!list) return;  // the desktop's dialog, or none
    if (QObject* folder = list->property("model").value<QObject*>()) folder->setProperty("caseSensitive", false);
    QQmlProperty::write(list, QStringLiteral("palette.highlightedText"),
                        QQmlProperty::read(list, QStringLiteral("palette.text")));
}

}  // namespace

QObject* pick_audio_file(QQmlEngine& engine, QWindow* parent, std::function<void(std::optional<std::string>)> chosen)
{
    static QPointer<QObject> open_dialog;
    // One closed and not yet gone is no longer open.
    if (open_dialog && open_dialog->property("visible").toBool()) return nullptr;

    QQmlComponent component(&engine);
    component.setData("import Zorvi\nSampleFileDialog {}\n", QUrl(QStringLiteral("qrc:/zorvi/sample_dialog.qml")));
    QObject* dialog = component.create();
    if (!dialog) {
        // Nothing opens, which the user sees; why goes to stderr.
        std::fprintf(stderr, "[sampler] the file dialog did not open: %s\n", qPrintable(component.errorString()));
        chosen(std::nullopt);
        return nullptr;
    }
    open_dialog = dialog;
    dialog->setProperty("parentWindow", QVariant::fromValue(parent));
    new DialogAnswer(dialog, qobject_cast<QQuickWindow*>(parent), std::move(chosen));
    QMetaObject::invokeMethod(dialog, "open");
    mend_quick_file_list(parent);
    return dialog;
}

}  // namespace zorvi

#include "sample_dialog.moc"
