// bench explorer-list ratio=<100,000-entry folder over 200-entry folder, asking to its first rows drawn>
//                     first-ms=<that wall time at 100,000> whole-ms=<asking to every row of it in the model, drawn>
//                     whole-exponent=<log-log slope of whole-ms between 20,000 and 100,000 entries>
//                     main-ms=<main-thread time to the first rows at 100,000> small-ms=<wall, 200 entries>
//                     small-main-ms=<main thread, 200> details-ms=<asking to the sizes and dates shown at 100,000>
// bench explorer-search ms=<main-thread time of one key typed in the search box of a 100,000-entry folder, to the
//                       frame that shows its rows>
// The explorer panel in a window of its own (offscreen, the renderer the program would choose), over the explorer
// and its list model as the program wires them, on folders made for the run. Medians of alternating runs.
#include "explorer/explorer.hpp"
#include "explorer/explorer_rows_model.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kWindow[] = R"(
import QtQuick
import Zorvi
Window {
    width: 300
    height: 900
    visible: true
    ExplorerPanel { objectName: "panel"; width: 300; height: 900 }
}
)";

double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The panel's side of the explorer, as the main window's adapter has it.
struct PanelView final : zorvi::ExplorerView {
    QObject* panel = nullptr;
    zorvi::ExplorerRowsModel* model = nullptr;
    std::vector<std::string> shown_history;
    std::int32_t index = -1;

    std::string path() const override { return panel->property("path").toString().toStdString(); }
    void set_path(const std::string& p) override { panel->setProperty("path", QString::fromStdString(p)); }
    void set_entries(zorvi::ExplorerRows rows) override { model->assign(std::move(rows)); }
    void add_entries(zorvi::ExplorerRows rows) override { model->add(std::move(rows)); }
    void set_examined(std::shared_ptr<const zorvi::ExplorerListing> listing) override
    {
        model->assign_examined(std::move(listing));
    }
    std::vector<std::string> history() const override { return shown_history; }
    void set_history(std::vector<std::string> h) override { shown_history = std::move(h); }
    std::int32_t history_index() const override { return index; }
    void set_history_index(std::int32_t i) override { index = i; }
    void set_can_go_up(bool can) override { panel->setProperty("canGoUp", can); }
    std::string search_text() const override { return panel->property("searchText").toString().toStdString(); }
    void set_message(const std::string& text) override { panel->setProperty("message", QString::fromStdString(text)); }
};

fs::path make_folder(const fs::path& at, int files)
{
    fs::create_directories(at);
    for (int i = 0; i < std::min(files, 20); ++i) fs::create_directory(at / ("folder " + std::to_string(i)));
    for (int i = 0; i < files - 20; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, i % 3 ? "take %05d.wav" : "Loop_%05d.flac", i);
        std::ofstream(at / name).put('x');
    }
    return at;
}

constexpr int kSmall = 200, kMid = 20'000, kBig = 100'000;

struct Bench {
    QQuickWindow* window = nullptr;
    zorvi::ExplorerRowsModel model;
    bool replaced = false;  // the model took new rows since the last frame
    bool drawn = false;     // a frame went out after the model took them

    // Waits for events (the explorer's answers, the frames) until `done` holds.
    static void wait(const std::function<bool()>& done)
    {
        while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Runs `ask` and waits for the frame that shows the rows it brought; wall and main-thread milliseconds.
    std::pair<double, double> until_drawn(const std::function<void()>& ask)
    {
        replaced = false;
        drawn = false;
        const auto wall = Clock::now();
        const double cpu = thread_cpu_ms();
        ask();
        wait([&] { return drawn; });
        return {std::chrono::duration<double, std::milli>(Clock::now() - wall).count(), thread_cpu_ms() - cpu};
    }
};

// Passes the panel's search requests to the explorer, as the window's callback does.
class SearchRelay : public QObject {
    Q_OBJECT
public:
    std::function<void(const QString&)> search;
public Q_SLOTS:
    void changed(const QString& text) { search(text); }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zorvi::choose_scene_renderer();
    QGuiApplication app(argc, argv);
    std::unique_ptr<QQmlEngine> engine = zorvi::make_window_engine();
    QTimer::singleShot(std::chrono::minutes(10), [] {
        std::fprintf(stderr, "bench explorer-list failed: a folder or a key was never drawn\n");
        std::exit(1);
    });

    const fs::path scratch = fs::temp_directory_path() / ("zorvi-bench-explorer-" + std::to_string(::getpid()));
    const fs::path empty = make_folder(scratch / "empty", 0);
    const fs::path small = make_folder(scratch / "small", kSmall);
    const fs::path mid = make_folder(scratch / "mid", kMid);
    const fs::path big = make_folder(scratch / "big", kBig);

    QQmlComponent component(engine.get());
    component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/ExplorerWindow.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    Bench bench;
    bench.window = qobject_cast<QQuickWindow*>(root.get());
    auto* panel = root->findChild<QQuickItem*>(QStringLiteral("panel"));
    panel->setProperty("entries", QVariant::fromValue<QObject*>(&bench.model));
    auto view = std::make_shared<PanelView>();
    view->panel = panel;
    view->model = &bench.model;
    QObject::connect(&bench.model, &zorvi::ExplorerRowsModel::replaced, [&] { bench.replaced = true; });
    QObject::connect(bench.window, &QQuickWindow::frameSwapped, [&] {
        if (bench.replaced) bench.drawn = true;
    });

    zorvi::Explorer explorer(view, zorvi::qt_main_thread_post());
    SearchRelay relay;
    relay.search = [&](const QString& text) { explorer.search(text.toStdString()); };
    QObject::connect(panel, SIGNAL(searchChanged(QString)), &relay, SLOT(changed(QString)));

    // Between two measured listings the explorer shows an empty folder, so each starts from the same table.
    const auto list = [&](const fs::path& folder) {
        return bench.until_drawn([&] { explorer.list_folder(folder.native(), true); });
    };
    // A large folder shows its first rows, then every row (the model's count reaches the folder's), then
    // the sizes and dates, which arrive as a change of those roles alone.
    Clock::time_point examined_at{}, whole_at{};
    int whole_count = -1;
    QObject::connect(&bench.model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         if (!roles.isEmpty()) examined_at = Clock::now();
                     });
    QObject::connect(bench.window, &QQuickWindow::frameSwapped, [&] {
        if (whole_at == Clock::time_point{} && bench.model.count() == whole_count) whole_at = Clock::now();
    });
    struct Figures {
        std::vector<double> first_wall, first_cpu, whole_wall, details_wall;
    };
    const auto list_large = [&](const fs::path& folder, int entries, Figures& f) {
        list(empty);
        examined_at = {};
        whole_at = {};
        whole_count = entries;
        const auto asked = Clock::now();
        const auto [wall, cpu] = list(folder);
        f.first_wall.push_back(wall);
        f.first_cpu.push_back(cpu);
        bench.wait([&] { return whole_at != Clock::time_point{} && examined_at != Clock::time_point{}; });
        f.whole_wall.push_back(std::chrono::duration<double, std::milli>(whole_at - asked).count());
        f.details_wall.push_back(std::chrono::duration<double, std::milli>(examined_at - asked).count());
    };
    std::vector<double> small_wall, small_cpu;
    Figures mid_figures, big_figures;
    for (int round = 0; round < 7; ++round) {
        list(empty);
        const auto [small_ms, small_main] = list(small);
        small_wall.push_back(small_ms);
        small_cpu.push_back(small_main);
        list_large(mid, kMid, mid_figures);
        list_large(big, kBig, big_figures);
    }
    const auto slope = [](double at_mid, double at_big) {
        return std::log(at_big / at_mid) / std::log(static_cast<double>(kBig) / kMid);
    };
    std::printf(
        "bench explorer-list ratio=%.2f first-ms=%.1f whole-ms=%.1f whole-exponent=%.2f main-ms=%.1f small-ms=%.1f "
        "small-main-ms=%.1f details-ms=%.1f\n",
        median(big_figures.first_wall) / median(small_wall), median(big_figures.first_wall),
        median(big_figures.whole_wall), slope(median(mid_figures.whole_wall), median(big_figures.whole_wall)),
        median(big_figures.first_cpu), median(small_wall), median(small_cpu), median(big_figures.details_wall));
    std::printf("# explorer-list: at 20,000 entries first %.1f ms, whole %.1f ms, details %.1f ms (wall)\n",
                median(mid_figures.first_wall), median(mid_figures.whole_wall), median(mid_figures.details_wall));

    // Keys typed into the search box of the 100,000-entry folder: one that keeps two thirds of the rows, one
    // that keeps none, and each taken back.
    auto* input = panel->findChild<QQuickItem*>(QStringLiteral("searchInput"));
    input->forceActiveFocus();
    const auto type = [&](int key, const QString& text) {
        return bench
            .until_drawn([&] {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
                QCoreApplication::sendEvent(bench.window, &press);
                QCoreApplication::sendEvent(bench.window, &release);
            })
            .second;
    };
    std::vector<double> key_cpu;
    for (int round = 0; round < 10; ++round) {
        key_cpu.push_back(type(Qt::Key_K, QStringLiteral("k")));
        key_cpu.push_back(type(Qt::Key_Backspace, QString()));
        key_cpu.push_back(type(Qt::Key_Z, QStringLiteral("z")));
        key_cpu.push_back(type(Qt::Key_Backspace, QString()));
    }
    std::printf("bench explorer-search ms=%.1f max-ms=%.1f keys=%zu\n", median(key_cpu),
                *std::max_element(key_cpu.begin(), key_cpu.end()), key_cpu.size());

    root.reset();
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}

#include "bench_explorer.moc"
