// Every screen a user has, from a laptop's to a scaled 4K one: the main window fills the screen's area
// (as the program maximises it), every control of its header, transport, tool palette, panel tabs and
// status bar lies inside it, and it and every floating window lie inside the screen. Each screen runs
// in a process of its own (this program again, on an offscreen screen of that size and scale), as a
// screen and its scale are fixed for a process's life.
#include "workspace/floating_panels.hpp"

#include "support/qt_app.hpp"
#include "support/temp_tree.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zorvi {
namespace {

struct Screen {
    int width;
    int height;
    const char* scale;
};

const Screen kScreens[] = {
    {1280, 720, "1"},    {1366, 768, "1"},  {1366, 768, "1.25"}, {1920, 1080, "1"},
    {1920, 1080, "1.5"}, {1920, 1080, "2"}, {3840, 2160, "2"},
};

constexpr const char* kChildSwitch = "ZORVI_SCREEN_CHILD";

std::string screen_name(const Screen& s)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height) + " at " + s.scale;
}

TEST(Screens, EveryControlAndWindowInsideEveryScreen)
{
    if (qEnvironmentVariableIsSet(kChildSwitch)) GTEST_SKIP() << "the parent's";
    test::TempTree tree;
    for (const Screen& s : kScreens) {
        const std::string config = tree.path("screen.json");
        QFile file(QString::fromStdString(config));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        std::ostringstream json;
        json << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" << s.width << R"(, "height": )"
             << s.height << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        file.write(json.str().c_str());
        file.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildSwitch, "1");
        env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config));
        env.insert("QT_SCALE_FACTOR", s.scale);
        env.remove("QT_SCREEN_SCALE_FACTORS");
        env.remove("QT_AUTO_SCREEN_SCALE_FACTOR");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                    {"--gtest_filter=Screens.OneScreenInside"});
        ASSERT_TRUE(child.waitForFinished(test::kGenerousWaitMs)) << screen_name(s);
        const std::string output = child.readAll().toStdString();
        EXPECT_EQ(child.exitCode(), 0) << screen_name(s) << ":\n" << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << screen_name(s) << ":\n" << output;
    }
}

// The item's path of object names, for the report.
std::string path_of(const QQuickItem* item)
{
    std::string path;
    for (; item; item = item->parentItem()) {
        const std::string name = item->objectName().toStdString();
        if (!name.empty()) path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

// Whether the item is a control or what one shows: what takes the pointer or the keyboard, and every
// item that draws with nothing drawn inside it (a container may reach past its content).
bool is_control(const QQuickItem* item)
{
    if (item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput")) return true;
    for (const QQuickItem* child : item->childItems())
        if (child->isVisible() && child->width() > 0 && child->height() > 0) return false;
    return true;
}

// Every shown control under `item` outside the window's `area` by more than half a pixel.
void collect_outside(const QQuickItem* item, const QRectF& area, std::vector<std::string>& outside)
{
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (item->width() > 0 && item->height() > 0 && is_control(item)) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) {
            std::ostringstream line;
            line << path_of(item) << " (" << item->metaObject()->className() << ") at " << r.x() << "," << r.y() << " "
                 << r.width() << "x" << r.height();
            outside.push_back(line.str());
        }
    }
    for (const QQuickItem* child : item->childItems()) collect_outside(child, area, outside);
}

TEST(Screens, OneScreenInside)
{
    if (!qEnvironmentVariableIsSet(kChildSwitch)) GTEST_SKIP() << "run by EveryControlAndWindowInsideEveryScreen";
    test::qt_app();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    std::unique_ptr<MainWindow> main = MainWindow::create();
    ASSERT_TRUE(main);
    auto project = std::make_shared<daw::Project>(daw::project_new());
    auto panels =
        FloatingPanels::setup(*main, {project, std::make_shared<MixerModels>(), std::make_shared<ListModel>(),
                                      std::make_shared<DirtyFlag>(false),
                                      std::make_shared<PianoRollHub>(project, std::make_shared<ProjectEditing>()),
                                      [] { return FloatingToolWindow::create(); }, std::make_shared<ListModel>()});
    QQuickWindow& window = main->window();
    // As the program opens it: over the screen's whole area.
    window.setGeometry(available);
    window.show();
    ASSERT_TRUE(test::wait_until([&] { return window.isExposed(); }));
    test::wait_until([&] { return window.geometry() == available; });
    EXPECT_TRUE(available.contains(window.geometry()))
        << "the main window at " << window.x() << "," << window.y() << " " << window.width() << "x" << window.height()
        << " on " << available.width() << "x" << available.height();

    const QRectF area(0, 0, window.width(), window.height());
    std::vector<std::string> outside;
    for (const char* part : {"headerBar", "statusBar"}) {
        const auto* item = window.findChild<QQuickItem*>(QLatin1String(part));
        ASSERT_TRUE(item) << part;
        collect_outside(item, area, outside);
    }
    for (const std::string& line : outside) ADD_FAILURE() << "outside the window: " << line;

    main->panel_open.set(true);
    for (const PanelKind kind : {PanelKind::Mixer, PanelKind::Sampler, PanelKind::PianoRoll}) {
        main->detach_panel.raise(static_cast<int>(kind));
        ASSERT_TRUE(panels->window(kind));
        const QRect floating = panels->window(kind)->window().geometry();
        EXPECT_TRUE(available.contains(floating))
            << "floating window " << static_cast<int>(kind) << " at " << floating.x() << "," << floating.y() << " "
            << floating.width() << "x" << floating.height();
    }
}

}  // namespace
}  // namespace zorvi
