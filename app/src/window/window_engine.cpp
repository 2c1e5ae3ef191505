#include "window/window_engine.hpp"

#include <QAccessible>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QUrl>

namespace zorvi {

namespace {
constexpr auto module_import_path = "qrc:/qt/qml";
constexpr auto ui_font_family = "Inter";
}  // namespace

void choose_script_compiling()
{
    if (qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD")) return;
    qputenv("QV4_JIT_CALL_THRESHOLD", QByteArray::number(kScriptCompileThreshold));
}

void prepare_window_engine(QQmlEngine& engine)
{
    if (!engine.importPathList().contains(QLatin1String(module_import_path)))
        engine.addImportPath(QLatin1String(module_import_path));
}

std::unique_ptr<QQmlEngine> make_window_engine()
{
    choose_script_compiling();
    auto engine = std::make_unique<QQmlEngine>();
    prepare_window_engine(*engine);
    return engine;
}

std::unique_ptr<WindowLoading> begin_window_loading(const char* type)
{
    auto loading = std::make_unique<WindowLoading>();
    loading->type = QLatin1String(type);
    loading->engine = make_window_engine();
    // QtQml, which every file imports through QtQuick, is imported first and at once: its worker-script
    // plug-in is set up on the main thread, and met on the type loader's thread the loading stood still
    // there until the main thread next waited for it, so the work done beside the loading (the
    // accessibility bridge, the typeface, the cursors, the song) held it back instead.
    QQmlComponent base(loading->engine.get());
    base.setData(QByteArrayLiteral("import QtQml\nQtObject {}\n"), QUrl(QStringLiteral("qrc:/zorvi/QtQmlFirst.qml")));
    loading->document = std::make_unique<QQmlComponent>(loading->engine.get());
    loading->document->loadUrl(
        QUrl(QLatin1String(module_import_path) + QStringLiteral("/Zorvi/") + loading->type + QStringLiteral(".qml")),
        QQmlComponent::Asynchronous);
    return loading;
}

void open_accessibility_bridge() { QAccessible::isActive(); }

void install_ui_font()
{
    if (!QFontDatabase::families().contains(QLatin1String(ui_font_family))) return;
    QFont font = QGuiApplication::font();
    font.setFamily(QLatin1String(ui_font_family));
    QGuiApplication::setFont(font);
}

}  // namespace zorvi
