/*
 * Shows the chosen tool's cursor over the canvas of one window, through Qt's application-wide
 * override cursor. The setters and the event filter change parts of a shared CursorManager (tool
 * cursor, canvas, pointer) and then call show_wanted_cursor, which decides from all three whether
 * the override shows. The filter must be installed before a tool cursor or canvas rectangle is
 * taken in. Functions without a manager argument use one process-wide instance, which
 * cursor_manager_init creates.
 */
#include "arrangement/cursors.hpp"

#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace zorvi {

// Follows the pointer over the main window, as the window's own cursor handling would: every move
// decides afresh whether the tool cursor shows. It consumes nothing.
class ToolCursorFilter final : public QObject {
public:
    explicit ToolCursorFilter(CursorManager& manager) : manager_(manager) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        // position() is relative to the watched window, so the canvas rectangle must be given in
        // the same coordinates.
        case QEvent::MouseButtonRelease: track_pointer(manager_, static_cast<QMouseEvent*>(event)->position()); break;
        case QEvent::Enter: track_pointer(manager_, static_cast<QEnterEvent*>(event)->position()); break;
        case QEvent::Leave: track_pointer(manager_, std::nullopt); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

    // Turns null if the window is destroyed first; the manager's destructor tests it before
    // removing the filter.
    QPointer<QWindow> window;

private:
    CursorManager& manager_;
};

namespace {

// The tool cursor shows while there is one and the pointer is inside the canvas; otherwise the window's
// own cursors show.
void show_wanted_cursor(CursorManager& m)
{
    const bool wanted = m.active_cursor && m.pointer && inside_canvas(m.canvas, *m.pointer);
    if (wanted) {
        // Every pointer move lands here: the cursor goes to the windows only when it is not shown yet.
        const QCursor* shown = QGuiApplication::overrideCursor();
        // setOverrideCursor pushes onto a stack and restoreOverrideCursor pops one entry, so the
        // manager pushes once and afterwards only swaps its entry. Pushing again for another tool
        // would leave a cursor behind after the restore.
        if (!m.overriding)
            QGuiApplication::setOverrideCursor(*m.active_cursor);
        else if (!shown || !(*shown == *m.active_cursor))
            QGuiApplication::changeOverrideCursor(*m.active_cursor);
        m.overriding = true;
    } else if (m.overriding) {
        QGuiApplication::restoreOverrideCursor();
        m.overriding = false;
    }
}

std::unique_ptr<CursorManager>& process_manager()
{
    static std::unique_ptr<CursorManager> manager;
    return manager;
}

}  // namespace

CursorManager::CursorManager() = default;

CursorManager::~CursorManager()
{
    if (filter && filter->window) filter->window->removeEventFilter(filter.get());
    // The process-wide manager is a static and may be destroyed after the application object, when
    // there is no cursor left to restore.
    if (overriding && QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

std::unique_ptr<CursorManager> make_cursor_manager(const std::filesystem::path& exe_dir,
                                                   const std::filesystem::path& work_dir, std::ostream& log)
{
    auto manager = std::make_unique<CursorManager>();
    const std::filesystem::path folder = choose_cursor_folder(exe_dir, work_dir, log);
    for (std::int32_t tool = 0; tool < kToolCount; ++tool) {
        // A file that does not load just leaves its tool out of the map; apply_tool_cursor then
        // changes nothing for it.
        if (auto cursor = load_cursor_file(folder, cursor_file_name(tool, false), log))
            manager->light.emplace(tool, *cursor);
        if (auto cursor = load_cursor_file(folder, cursor_file_name(tool, true), log))
            manager->dark.emplace(tool, *cursor);
    }
    return manager;
}

void apply_tool_cursor(CursorManager& m, std::int32_t tool)
{
    const auto& set = m.dark_set ? m.dark : m.light;
    const auto it = set.find(tool);
    if (it == set.end()) return;  // a tool without a cursor leaves the one on screen
    if (m.filter) m.active_cursor = it->second;
    show_wanted_cursor(m);
}

void restore_arrow_cursor(CursorManager& m)
{
    if (m.filter) m.active_cursor.reset();
    show_wanted_cursor(m);
    // With no active tool, a later set_cursor_variant does not bring a cursor back.
    m.active_tool = kNoTool;
}

void set_tool_cursor(CursorManager* m, std::int32_t tool, std::ostream& log)
{
    if (tool >= 0 && tool < kToolCount) {
        if (!m) {
            log << "[cursor] manager nao inicializado para tool " << tool << '\n' << std::flush;
            return;
        }
        log << "[cursor] set_cursor_for_tool " << tool << " -> " << tool_name(tool) << '\n' << std::flush;
        apply_tool_cursor(*m, tool);
        // Recorded even if the current set has no cursor for the tool, so a switch of variant can
        // still find it in the other set.
        m->active_tool = tool;
        return;
    }
    log << "[cursor] tool_index " << tool << " sem cursor mapeado\n" << std::flush;
    if (m) restore_arrow_cursor(*m);
}

void install_cursor_subclass(CursorManager& m, QWindow& window)
{
    // One filter per manager: a second call is ignored, even for another window.
    if (m.filter) return;
    m.filter = std::make_unique<ToolCursorFilter>(m);
    m.filter->window = &window;
    window.installEventFilter(m.filter.get());
}

void set_cursor_variant(CursorManager& m, bool dark)
{
    // Set first, because apply_tool_cursor picks its map by this flag.
    m.dark_set = dark;
    if (m.active_tool != kNoTool) apply_tool_cursor(m, m.active_tool);
}

void set_canvas_rect(CursorManager& m, float x, float y, float width, float height)
{
    if (!m.filter) return;  // reported before the filter exists: not kept
    m.canvas = CanvasRect{x, y, width, height, true};
    // A canvas that moves under a resting pointer changes the cursor at once.
    show_wanted_cursor(m);
}

void track_pointer(CursorManager& m, std::optional<QPointF> logical)
{
    m.pointer = logical;
    show_wanted_cursor(m);
}

// Needs the QGuiApplication to exist, since loading builds pixmaps. Not knowing the program's own
// folder ends the process with status 1, while an unreadable working folder is replaced by a
// relative path.
void cursor_manager_init()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) {
        std::cerr << "Failed to create CursorManager: "
                  << (error ? error.message() : std::string("the executable has no folder")) << '\n';
        std::exit(1);
    }
    std::filesystem::path work = std::filesystem::current_path(error);
    if (error) work = ".";
    process_manager() = make_cursor_manager(exe.parent_path(), work, std::cerr);
}

// Null until cursor_manager_init has run; until then the forwarding functions below do nothing,
// except that set_tool_cursor still logs.
CursorManager* cursor_manager() { return process_manager().get(); }

void set_tool_cursor(std::int32_t tool) { set_tool_cursor(cursor_manager(), tool, std::cerr); }

void install_cursor_subclass(QWindow& window)
{
    if (CursorManager* m = cursor_manager()) install_cursor_subclass(*m, window);
}

void set_cursor_variant(bool dark)
{
    if (CursorManager* m = cursor_manager()) set_cursor_variant(*m, dark);
}

void set_canvas_rect(float x, float y, float width, float height)
{
    if (CursorManager* m = cursor_manager()) set_canvas_rect(*m, x, y, width, height);
}

void restore_cursor_on_close()
{
    if (CursorManager* m = cursor_manager()) restore_arrow_cursor(*m);
}

}  // namespace zorvi
