#include "window/window_engine.hpp"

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
    loading->document = std::make_unique<QQmlComponent>(loading->engine.get());
    loading->document->loadUrl(
        QUrl(QLatin1String(module_import_path) + QStringLiteral("/Zorvi/") + loading->type + QStringLiteral(".qml")),
        QQmlComponent::Asynchronous);
    return loading;
}

void install_ui_font()
{
    if (!QFontDatabase::families().contains(QLatin1String(ui_font_family))) return;
    QFont font = QGuiApplication::font();
    font.setFamily(QLatin1String(ui_font_family));
    QGuiApplication::setFont(font);
}

}  // namespace zorvi
