// The floating panel windows: the mixer, the sampler and the piano roll can each be taken out of the
// main window into a FloatingToolWindow, at most one per kind. The table owns them (letting a window
// go closes it); `detach-panel` opens the kind's window or closes the open one, over the panel it left;
// the main window's `detached-panels` says which are out. No window opens or grows past its screen's
// available area. A floating window shares the main window's mixer models and
// meters, its piano-roll session and its sampler, follows its theme and shows its sampler's texts; an
// audio file dropped on it becomes the sampler's sample. Main thread only.
#pragma once

#include "base/dirty_flag.hpp"
#include "mainwindow/main_window.hpp"
#include "mixer/mixer_wiring.hpp"
#include "pianoroll/piano_roll_wiring.hpp"
#include "window/list_model.hpp"
#include "workspace/floating_tool_window.hpp"
#include "workspace/floats.hpp"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace zorvi {

struct FloatingParts {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<MixerModels> mixer;
    std::shared_ptr<ListModel> levels;  // the meters the main window shows
    std::shared_ptr<DirtyFlag> dirty;
    std::shared_ptr<PianoRollHub> piano_roll;
    // Makes a window; the program's FloatingToolWindow::create unless a test gives another.
    std::function<std::unique_ptr<FloatingToolWindow>()> make_window;
    std::shared_ptr<ListModel> track_names;  // the names the main window shows, for the mixer's strips
};

class FloatingPanels : public std::enable_shared_from_this<FloatingPanels> {
public:
    // Installs `detach-panel` on the main window; the main window's own mixer handlers refresh through
    // `refresh_mixer_models`. Held by a shared pointer: the handlers refer to it weakly.
    static std::shared_ptr<FloatingPanels> setup(MainWindow& main, FloatingParts parts);

    void toggle(std::int32_t kind);
    void close(PanelKind kind);
    // Every mixer list rebuilt from the song; the largest insert count set in every window.
    void refresh_mixer_models();
    // After a track was added: every floating mixer's width follows the channels.
    void refit_floating_mixer_widths();

    FloatingToolWindow* window(PanelKind kind) const { return slots_[index(kind)].get(); }

private:
    FloatingPanels(MainWindow& main, FloatingParts parts);
    static std::size_t index(PanelKind kind) { return static_cast<std::size_t>(kind); }
    MainWindow* main() const { return main_alive_ ? main_ : nullptr; }

    void open(PanelKind kind);
    void wire(FloatingToolWindow& window, PanelKind kind);
    // A new window over the panel it left, on the main window's screen, clear of its header.
    void place(FloatingToolWindow& window, const MainWindow& main);
    void follow_main_window(FloatingToolWindow& window);
    void publish_detached_panels();
    // Where the open floating windows stand over the main window, for the drags that start there.
    void publish_floating_covers();
    void follow_geometry(QWindow& window);
    void fit_floating_mixer(FloatingToolWindow& window);
    void resize(PanelKind kind, float x, float y);

    MainWindow* main_;
    QPointer<QQuickWindow> main_alive_;
    FloatingParts parts_;
    std::array<std::unique_ptr<FloatingToolWindow>, kPanelKinds> slots_;
    std::array<ResizeDrag, kPanelKinds> drags_;
};

}  // namespace zorvi
