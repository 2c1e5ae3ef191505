/*
 * Creates a top-level window from its markup type, in an engine made here or taken over from a
 * loading begun ahead. The engine comes first, then its shared globals, then the window, which is
 * made in two steps so that `prepare` can run in between. A failure returns false with the reason
 * in `error`, if one was given.
 */
#include "window/window_host.hpp"

#include "window/window_engine.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QUrl>

namespace zorvi {

bool WindowHost::load(const char* type, const QString& what, QString* error, const std::function<void()>& prepare,
                      std::unique_ptr<WindowLoading> loading)
{
    const auto fail = [error](const QString& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return fail(QStringLiteral("no windowing back end: create the QGuiApplication first"));

    // The types the loading begun ahead has loaded are the engine's: the window's document below finds them
    // there (and waits for those still loading) rather than loading them again.
    if (loading && loading->type == QLatin1String(type))
        engine_ = std::move(loading->engine);
    else
        engine_ = make_window_engine();
    globals_ = std::make_unique<SharedGlobals>(*engine_);
    QQmlComponent component(engine_.get());
    component.setData(QByteArray("import Zorvi\n") + type + " {}\n",
                      QUrl(QStringLiteral("qrc:/zorvi/") + QLatin1String(type) + QStringLiteral(".qml")));
    // The objects exist after this but are not completed: values set in `prepare` are in place
    // before the markup's Component.onCompleted handlers run.
    std::unique_ptr<QObject> root(component.beginCreate(engine_->rootContext()));
    if (!root) return fail(what + QStringLiteral("'s markup failed to load: ") + component.errorString());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        // A creation that was begun has to be completed, even for an object about to be thrown
        // away.
        component.completeCreate();
        return fail(what + QStringLiteral("'s markup is not a window"));
    }
    root.release();
    window_.reset(window);
    root_ = window;
    // window_ and root_ are set by now, so `prepare` can reach the window through this host.
    if (prepare) prepare();
    component.completeCreate();
    return true;
}

}  // namespace zorvi
