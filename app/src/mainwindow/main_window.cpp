/*
 * Builds the main window from its markup and carries calls between C++ and the loaded QML window.
 * create() loads the markup, then gives it the object that answers clip-at; run() shows the window
 * around the event loop. The focus, shortcut, canvas and timeline methods invoke markup functions
 * by name, so a mismatch shows up only at run time.
 */
#include "mainwindow/main_window.hpp"

#include "markup/clip_at_answer.hpp"
#include "window/screen_fit.hpp"

#include <QGuiApplication>
#include <QJSValue>

#include <utility>

namespace zorvi {

// WindowHost is the first base, so it is constructed before WindowMixer receives root_.
MainWindow::MainWindow() : WindowMixer(root_) {}

std::unique_ptr<MainWindow> MainWindow::create(QString* error, const std::function<void(MainWindow&)>& prepare,
                                               std::unique_ptr<WindowLoading> loading)
{
    std::unique_ptr<MainWindow> main(new MainWindow);
    MainWindow& made = *main;
    const auto prepare_made = [&made, &prepare] {
        if (prepare) prepare(made);
    };
    if (!main->load("MainWindow", QStringLiteral("the main window"), error, prepare_made, std::move(loading)))
        return nullptr;

    main->clip_at_answer_ = std::make_unique<ClipAtAnswer>();
    // The unique_ptr owns this object; without CppOwnership the QML engine's garbage collector
    // could delete it too.
    QQmlEngine::setObjectOwnership(main->clip_at_answer_.get(), QQmlEngine::CppOwnership);
    QQmlProperty::write(main->window_.get(), QStringLiteral("clipAtHandler"),
                        QVariant::fromValue<QObject*>(main->clip_at_answer_.get()));
    // The markup's minimum (1280 × 720) where the screen has room for it.
    keep_minimum_within_screen(*main->window_, main->window_->minimumSize());
    return main;
}

MainWindow::~MainWindow() = default;

int MainWindow::run()
{
    window_->show();
    const int code = QGuiApplication::exec();
    window_->hide();
    return code;
}

void MainWindow::focus_key_scope() const { QMetaObject::invokeMethod(window_.get(), "focusKeyScope"); }

void MainWindow::run_shortcut(const QString& action) const
{
    QMetaObject::invokeMethod(window_.get(), "runShortcut", Q_ARG(QString, action));
}

void MainWindow::report_canvas_rect() const { QMetaObject::invokeMethod(window_.get(), "reportCanvasRect"); }

TrackBeat MainWindow::timeline_position_at(float x, float y) const
{
    QVariant answer;
    QMetaObject::invokeMethod(window_.get(), "timelinePositionAt", Q_RETURN_ARG(QVariant, answer), Q_ARG(double, x),
                              Q_ARG(double, y));
    // The markup's JavaScript object arrives as a QJSValue inside the QVariant.
    const QJSValue point = answer.value<QJSValue>();
    return {point.property(QStringLiteral("track")).toInt(),
            static_cast<float>(point.property(QStringLiteral("beat")).toNumber())};
}

bool MainWindow::timeline_shown_at(float x, float y) const
{
    // Stays false when the call cannot be made.
    bool shown = false;
    QMetaObject::invokeMethod(window_.get(), "timelineShownAt", Q_RETURN_ARG(bool, shown), Q_ARG(double, x),
                              Q_ARG(double, y));
    return shown;
}

// Needs clip_at_answer_, which create() makes only after loading, so `prepare` must not call this.
void MainWindow::on_clip_at(ClipAtHandler handler) { clip_at_answer_->handler = std::move(handler); }

}  // namespace zorvi
