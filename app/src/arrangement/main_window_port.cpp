/*
 * Lets the arrangement code read and change the main window's state through the TimelineWindow
 * interface, without depending on MainWindow itself. Each getter reads the matching window
 * property at the moment of the call and each setter writes straight through, so the port holds no
 * state that could go stale. Callers get it from main_window_port as a shared pointer to the
 * interface.
 */
#include "arrangement/timeline_window.hpp"
#include "mainwindow/main_window.hpp"
#include "window/window_text.hpp"

namespace zorvi {
namespace {

class MainWindowPort final : public TimelineWindow {
public:
    explicit MainWindowPort(MainWindow& window) : w_(window) {}

    int bpm() const override { return w_.bpm.get(); }
    int beats_per_bar() const override { return w_.beats_per_bar.get(); }
    int bar_count() const override { return w_.bar_count.get(); }
    void set_bar_count(int bars) override { w_.bar_count.set(bars); }
    bool snap_enabled() const override { return w_.snap_enabled.get(); }
    int selected_clip() const override { return w_.selected_clip.get(); }
    void set_selected_clip(int clip_id) override { w_.selected_clip.set(clip_id); }

    float zoom_x() const override { return w_.zoom_x.get(); }
    void set_zoom_x(float zoom) override { w_.zoom_x.set(zoom); }
    float zoom_y() const override { return w_.zoom_y.get(); }
    void set_zoom_y(float zoom) override { w_.zoom_y.set(zoom); }
    float scroll_x() const override { return w_.scroll_x.get(); }
    void set_scroll_x(float scroll) override { w_.scroll_x.set(scroll); }
    float scroll_y() const override { return w_.scroll_y.get(); }
    void set_scroll_y(float scroll) override { w_.scroll_y.set(scroll); }
    float max_scroll_x() const override { return w_.max_scroll_x.get(); }
    float max_scroll_y() const override { return w_.max_scroll_y.get(); }
    float lanes_left() const override { return w_.lanes_left.get(); }
    float lanes_top() const override { return w_.lanes_top.get(); }
    // The line passes through display_text before it becomes the notice, unlike the numeric
    // setters, which forward their value unchanged.
    void tell_file_failure(const std::string& line) override { w_.file_notice.set(display_text(line)); }

private:
    // Borrowed, not owned: sharing the port does not keep the window alive, so the window must
    // outlive every use of the port.
    MainWindow& w_;
};

}  // namespace

std::shared_ptr<TimelineWindow> main_window_port(MainWindow& window)
{
    return std::make_shared<MainWindowPort>(window);
}

}  // namespace zorvi
