// The main window as playback and the explorer see it: adapters from their plain interfaces to the
// window's properties and its beat sequencer's state. Each holds the window only weakly (a QPointer to
// its native window): once the window is gone every write is skipped. Main thread only.
#pragma once

#include "explorer/explorer.hpp"
#include "explorer/explorer_rows_model.hpp"
#include "mainwindow/main_window.hpp"
#include "playback/transport_clock.hpp"
#include "window/list_model.hpp"
#include "window/property_watch.hpp"
#include "window/window_text.hpp"

#include <QPointer>

#include <functional>
#include <memory>

namespace zorvi {

class MainTransportView final : public TransportView {
public:
    explicit MainTransportView(MainWindow& window);
    // Its step-count watch writes into this object: it stays where it was made.
    MainTransportView(const MainTransportView&) = delete;
    MainTransportView& operator=(const MainTransportView&) = delete;
    void set_playhead_seconds(float seconds) override;
    void set_playhead_tick(std::int32_t tick) override;
    void set_bpm(std::int32_t bpm) override;
    std::int32_t step_count() const override;
    void set_playing_step(std::int32_t step) override;

private:
    MainWindow* live() const { return alive_ ? window_ : nullptr; }
    MainWindow* window_;
    QPointer<QQuickWindow> alive_;
    std::int32_t step_count_ = 0;
    std::unique_ptr<PropertyWatch> step_count_watch_;
};

// The explorer's rows and history as two models that the window shows for the whole run; a new listing
// replaces their rows.
class MainExplorerView final : public ExplorerView {
public:
    explicit MainExplorerView(MainWindow& window);
    std::string path() const override;
    void set_path(const std::string& path) override;
    void set_entries(ExplorerRows rows) override;
    void add_entries(ExplorerRows rows) override;
    void set_examined(std::shared_ptr<const ExplorerListing> listing) override;
    std::vector<std::string> history() const override;
    void set_history(std::vector<std::string> history) override;
    std::int32_t history_index() const override;
    void set_history_index(std::int32_t index) override;
    void set_can_go_up(bool can) override;
    std::string search_text() const override;
    void set_message(const std::string& text) override;

    ExplorerRowsModel& entries() { return entries_; }
    ListModel& history_model() { return history_; }

private:
    MainWindow* live() const { return alive_ ? window_ : nullptr; }
    MainWindow* window_;
    QPointer<QQuickWindow> alive_;
    ExplorerRowsModel entries_;
    ListModel history_;
};

// A handle on the wrapper that goes null with the window, for handlers that the window may outlive.
std::function<MainWindow*()> weak_window(MainWindow& window);

}  // namespace zorvi
