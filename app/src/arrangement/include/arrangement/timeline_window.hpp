// What the timeline's observers and handlers read and write of the main window: a few properties of
// the window and of its arrangement canvas. Handlers hold the window weakly (std::weak_ptr); once it is
// gone they fall back to fixed values (tempo 120, snapping on) or do nothing, as each one says. The
// program's port is over `MainWindow`; the tests use a plain one.
#pragma once

#include <memory>
#include <string>

namespace zorvi {

class MainWindow;

class TimelineWindow {
public:
    virtual ~TimelineWindow() = default;

    virtual int bpm() const = 0;
    virtual int beats_per_bar() const = 0;
    virtual int bar_count() const = 0;
    virtual void set_bar_count(int bars) = 0;
    virtual bool snap_enabled() const = 0;
    virtual int selected_clip() const = 0;  // −1 for none
    virtual void set_selected_clip(int clip_id) = 0;

    // The arrangement's view, logical pixels; zoom 1 is 40 px per beat and 64 px per track row.
    virtual float zoom_x() const = 0;
    virtual void set_zoom_x(float zoom) = 0;
    virtual float zoom_y() const = 0;
    virtual void set_zoom_y(float zoom) = 0;
    virtual float scroll_x() const = 0;
    virtual void set_scroll_x(float scroll) = 0;
    virtual float scroll_y() const = 0;
    virtual void set_scroll_y(float scroll) = 0;
    virtual float max_scroll_x() const = 0;
    virtual float max_scroll_y() const = 0;
    virtual float lanes_left() const = 0;
    virtual float lanes_top() const = 0;
    // A file the user gave did not become a clip: its one line, shown in the window until the next.
    virtual void tell_file_failure(const std::string& line) { (void)line; }
};

// The port over the program's main window, which must outlive it.
std::shared_ptr<TimelineWindow> main_window_port(MainWindow& window);

}  // namespace zorvi
