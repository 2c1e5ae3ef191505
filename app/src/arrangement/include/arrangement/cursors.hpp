// The six edit tools' mouse cursors over the arrangement, in a light and a dark set, loaded once from
// .cur files at start-up. While a tool cursor is active it is shown wherever the pointer is inside the
// arrangement canvas's rectangle (edges included) and the window's own cursors everywhere else: an event
// filter on the main window follows the pointer and holds the tool cursor as the application's override
// cursor while the pointer is inside.
//
// Start-up (the application shell): cursor_manager_init() right after the main window exists, then
// install_cursor_subclass(window) and set_tool_cursor(0) 100 ms later, and set_cursor_variant() with the
// stored theme. All of it runs on the main thread.
#pragma once

#include <QCursor>
#include <QPointF>
#include <QWindow>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zorvi {

// Edit tools: 0 select, 1 slice, 2 glue, 3 stretch, 4 draw, 5 erase.
inline constexpr std::int32_t kToolCount = 6;
inline constexpr std::int32_t kNoTool = 6;

const char* tool_name(std::int32_t tool);                    // "Select" … "Erase"
std::string cursor_file_name(std::int32_t tool, bool dark);  // "select.cur", "select-dark.cur", …

// Where an installed program keeps its cursor files, relative to the program's folder (prefix/bin).
inline constexpr const char* kInstalledCursorFolder = "../share/zorvi-studio/cursors";

// The first of <exe>/cursors, <exe>/../share/zorvi-studio/cursors, <exe>/../cursors, <work>/app/cursors
// and <work>/cursors that is a folder, can be listed and holds an entry (logged "[cursor] usando diretorio: …");
// otherwise <exe>/cursors (logged "[cursor] diretorio nao encontrado, usando …").
std::filesystem::path choose_cursor_folder(const std::filesystem::path& exe_dir, const std::filesystem::path& work_dir,
                                           std::ostream& log);

// A .cur file as a cursor with its own hotspot; nothing (and a log line) when the file is missing or is
// no cursor image.
std::optional<QCursor> load_cursor_file(const std::filesystem::path& folder, const std::string& name,
                                        std::ostream& log);

// The arrangement canvas in logical pixels of the main window's client area.
struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool valid = false;
};

bool inside_canvas(const CanvasRect& rect, QPointF logical);

class ToolCursorFilter;

struct CursorManager {
    std::map<std::int32_t, QCursor> light;
    std::map<std::int32_t, QCursor> dark;
    std::int32_t active_tool = kNoTool;
    bool dark_set = false;

    // Kept once the filter is installed (`filter` set); until then no cursor is held and no canvas kept.
    std::optional<QCursor> active_cursor;  // the cursor shown inside the canvas
    CanvasRect canvas;
    std::optional<QPointF> pointer;  // over the window, logical pixels; none once it left
    bool overriding = false;         // our cursor is the application's override cursor
    std::unique_ptr<ToolCursorFilter> filter;

    CursorManager();
    ~CursorManager();
};

// Searches the folder and loads the twelve files (light before dark for each tool).
std::unique_ptr<CursorManager> make_cursor_manager(const std::filesystem::path& exe_dir,
                                                   const std::filesystem::path& work_dir, std::ostream& log);

void apply_tool_cursor(CursorManager& manager, std::int32_t tool);
void restore_arrow_cursor(CursorManager& manager);
void set_tool_cursor(CursorManager* manager, std::int32_t tool, std::ostream& log);
void install_cursor_subclass(CursorManager& manager, QWindow& window);
void set_cursor_variant(CursorManager& manager, bool dark);
void set_canvas_rect(CursorManager& manager, float x, float y, float width, float height);
// The pointer moved to `logical` (or left the window): the tool cursor shows or goes.
void track_pointer(CursorManager& manager, std::optional<QPointF> logical);

// --- The process's one manager, as the application shell drives it
// Creates it from the executable's folder and the working directory; ends the program with "Failed to
// create CursorManager: …" when the executable's path cannot be determined.
void cursor_manager_init();
CursorManager* cursor_manager();  // null before cursor_manager_init
void set_tool_cursor(std::int32_t tool);
void install_cursor_subclass(QWindow& window);
void set_cursor_variant(bool dark);
void set_canvas_rect(float x, float y, float width, float height);
void restore_cursor_on_close();

}  // namespace zorvi
