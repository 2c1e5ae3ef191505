/*
 * Passes what playback and the explorer report on to the main window's properties, and reads the
 * path, search text and history index back from them. Access to the window goes through live(),
 * null once the native window is destroyed: writes are then dropped and reads give a fallback. The
 * step count and the explorer's rows and history are kept in the views themselves.
 */
#include "shell/main_window_views.hpp"

namespace zorvi {

std::function<MainWindow*()> weak_window(MainWindow& window)
{
    // The raw pointer is handed out only while the native window exists, so a handler asks again
    // on each call instead of keeping the result.
    const QPointer<QQuickWindow> alive = &window.window();
    MainWindow* w = &window;
    return [alive, w]() -> MainWindow* { return alive ? w : nullptr; };
}

MainTransportView::MainTransportView(MainWindow& window) : window_(&window), alive_(&window.window())
{
    // The step count is asked at every playhead tick: it is read here and again whenever it changes.
    QObject& state = window.globals().beat_sequencer_state();
    // The watch runs this later through the captured pointer and reference, so both objects must
    // outlast it.
    const auto read = [this, &state] { step_count_ = state.property("stepCount").toInt(); };
    read();
    step_count_watch_ = std::make_unique<PropertyWatch>(state, "stepCount", read);
}

void MainTransportView::set_playhead_seconds(float seconds)
{
    if (MainWindow* w = live()) w->playhead_seconds.set(seconds);
}

void MainTransportView::set_playhead_tick(std::int32_t tick)
{
    if (MainWindow* w = live()) w->playhead_tick.set(tick);
}

void MainTransportView::set_bpm(std::int32_t bpm)
{
    if (MainWindow* w = live()) w->bpm.set(bpm);
}

// Drops to 0 with the window instead of repeating the last count.
std::int32_t MainTransportView::step_count() const { return live() ? step_count_ : 0; }

void MainTransportView::set_playing_step(std::int32_t step)
{
    if (MainWindow* w = live()) w->globals().beat_sequencer_state().setProperty("playingStep", step);
}

MainExplorerView::MainExplorerView(MainWindow& window) : window_(&window), alive_(&window.window())
{
    // The window gets the addresses of this object's own models, so later listings change their
    // rows without setting these properties again.
    window.explorer_entries.set(&entries_);
    window.explorer_history.set(&history_);
}

std::string MainExplorerView::path() const
{
    MainWindow* w = live();
    return w ? path_bytes(w->explorer_path.get()) : std::string();
}

void MainExplorerView::set_path(const std::string& path)
{
    if (MainWindow* w = live()) w->explorer_path.set(path_text(path));
}

// Needs no check for the window: the rows belong to this object.
void MainExplorerView::set_entries(ExplorerRows rows) { entries_.assign(std::move(rows)); }

void MainExplorerView::add_entries(ExplorerRows rows) { entries_.add(std::move(rows)); }

void MainExplorerView::set_examined(std::shared_ptr<const ExplorerListing> listing)
{
    entries_.assign_examined(std::move(listing));
}

std::vector<std::string> MainExplorerView::history() const
{
    std::vector<std::string> out;
    for (const QVariantList& row : history_.rows()) out.push_back(path_bytes(row.value(0).toString()));
    return out;
}

void MainExplorerView::set_history(std::vector<std::string> history)
{
    QVariantList values;
    for (const std::string& path : history) values.append(path_text(path));
    history_.assign_values(values);
}

std::int32_t MainExplorerView::history_index() const
{
    MainWindow* w = live();
    // Without a window the answer is -1, which is no position in the history.
    return w ? w->explorer_history_index.get() : -1;
}

void MainExplorerView::set_history_index(std::int32_t index)
{
    if (MainWindow* w = live()) w->explorer_history_index.set(index);
}

void MainExplorerView::set_can_go_up(bool can)
{
    if (MainWindow* w = live()) w->explorer_can_go_up.set(can);
}

std::string MainExplorerView::search_text() const
{
    MainWindow* w = live();
    return w ? w->explorer_search_text.get().toStdString() : std::string();
}

void MainExplorerView::set_message(const std::string& text)
{
    if (MainWindow* w = live()) w->explorer_message.set(display_text(text));
}

}  // namespace zorvi
