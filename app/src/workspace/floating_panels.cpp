#include "workspace/floating_panels.hpp"

#include "window/callback_accessors.hpp"
#include "window/property_watch.hpp"
#include "import/importer.hpp"
#include "window/window_events.hpp"
#include "window/window_icon.hpp"
#include "window/window_text.hpp"

#include <cmath>

namespace zorvi {
namespace {

void resize_to(QQuickWindow& window, WindowSize size) {
    // Logical pixels, truncated; Qt scales them for the window's screen.
    const auto whole = [](double v) { return v > 0 && v < 1e6 ? static_cast<int>(v) : (v >= 1e6 ? 1000000 : 0); };
    window.resize(whole(size.width), whole(size.height));
}

}  // namespace

std::shared_ptr<FloatingPanels> FloatingPanels::setup(MainWindow& main, FloatingParts parts) {
    if (!parts.make_window) parts.make_window = [] { return FloatingToolWindow::create(); };
    std::shared_ptr<FloatingPanels> panels(new FloatingPanels(main, std::move(parts)));
    main.detach_panel.on([weak = std::weak_ptr(panels)](int kind) {
        if (const auto held = weak.lock()) held->toggle(kind);
    });
    return panels;
}

FloatingPanels::FloatingPanels(MainWindow& main, FloatingParts parts)
    : main_(&main), main_alive_(&main.window()), parts_(std::move(parts)) {}

void FloatingPanels::toggle(std::int32_t requested) {
    const std::optional<PanelKind> kind = panel_kind(requested);
    if (!main() || !kind) return;
    const bool was_open = window(*kind) != nullptr;
    close(*kind);
    if (!was_open) open(*kind);
}

void FloatingPanels::close(PanelKind kind) {
    std::unique_ptr<FloatingToolWindow> closing = std::move(slots_[index(kind)]);
    if (closing) closing->window().hide();
    closing.reset();  // closes it
    publish_detached_panels();
}

void FloatingPanels::open(PanelKind kind) {
    std::unique_ptr<FloatingToolWindow> made = parts_.make_window();
    if (!made) return;  // no window, no message; the row stays false
    FloatingToolWindow& window = *made;
    drags_[index(kind)] = ResizeDrag{};
    wire(window, kind);
    // A tool window of the main window: the window manager keeps it above that window, which a click on
    // the main window would otherwise raise over it.
    if (MainWindow* m = main()) window.window().setTransientParent(&m->window());
    window.window().show();
    set_program_icon(window.window());
    slots_[index(kind)] = std::move(made);
    publish_detached_panels();
    refresh_mixer_models();
    fit_floating_mixer(window);
}

void FloatingPanels::wire(FloatingToolWindow& window, PanelKind kind) {
    const std::weak_ptr<FloatingPanels> weak = weak_from_this();
    window.kind.set(static_cast<int>(kind));
    window.mixer_levels.set(parts_.levels.get());
    if (parts_.track_names) window.track_names.set(parts_.track_names.get());
    show_mixer_models(window, *parts_.mixer);
    if (parts_.piano_roll) parts_.piano_roll->attach(window.globals());

    const auto closer = [weak, kind] {
        if (const auto held = weak.lock()) held->close(kind);
    };
    window.close_requested.on(closer);
    window.on_close_request(closer);

    MixerContext mixer{parts_.project, parts_.mixer, parts_.dirty, [weak] {
                           if (const auto held = weak.lock()) held->refresh_mixer_models();
                       }};
    install_mixer_handlers(window, mixer, [weak, kind] {
        const auto held = weak.lock();
        if (held && held->window(kind)) held->fit_floating_mixer(*held->window(kind));
    });

    const auto end_drag = [weak, kind] {
        if (const auto held = weak.lock()) held->drags_[index(kind)] = ResizeDrag{};
    };
    window.resize_drag_started.on(end_drag);
    window.resize_drag_ended.on(end_drag);
    window.resize_dragged.on([weak, kind](float x, float y) {
        if (const auto held = weak.lock()) held->resize(kind, x, y);
    });

    // The song has one history: the undo keys of a floating window are the main window's.
    const auto main_window_does = [weak](const WindowCallback<void()> MainWindow::*callback) {
        return [weak, callback] {
            const auto held = weak.lock();
            if (held && held->main()) (held->main()->*callback).raise();
        };
    };
    window.undo.on(main_window_does(&MainWindow::undo));
    window.redo.on(main_window_does(&MainWindow::redo));

    follow_main_window(window);

    // Files from other programs: any audio file dropped here becomes the main window's sampler's sample.
    WindowEventHandlers drops;
    const auto flag = [weak, kind](bool over) {
        const auto held = weak.lock();
        if (held && held->window(kind)) held->window(kind)->file_drag_over.set(over);
    };
    drops.file_hovered = [flag](const QString& path) {
        if (is_supported_audio_file(path_bytes(path))) flag(true);
    };
    drops.hover_cancelled = [flag] { flag(false); };
    drops.file_dropped = [weak, flag](const QString& path, QPointF) {
        flag(false);
        const auto held = weak.lock();
        if (!held || !held->main() || !is_supported_audio_file(path_bytes(path))) return;
        invoke_sampler_sample_dropped(held->main()->window(), path);
    };
    install_window_event_hook(window.window(), std::move(drops));
}

void FloatingPanels::follow_main_window(FloatingToolWindow& window) {
    MainWindow* m = main();
    if (!m) return;
    QObject& root = m->window();
    QObject* const theme = &window.globals().theme();
    QObject* const info = &window.globals().sampler_info();
    // The window's theme and sampler texts are the main window's, now and after every change.
    const auto show_theme = [m, theme] { theme->setProperty("themeIndex", m->theme_index.get()); };
    const auto show_sampler = [m, info] {
        info->setProperty("sampleName", m->sampler_sample_name.get());
        info->setProperty("samplePath", m->sampler_sample_path.get());
        info->setProperty("sampleDetail", m->sampler_sample_detail.get());
        info->setProperty("hasSample", m->sampler_has_sample.get());
    };
    show_theme();
    show_sampler();
    QObject* const owner = &window.window();
    new PropertyWatch(root, "themeIndex", show_theme, owner);
    for (const char* text : {"samplerSampleName", "samplerSamplePath", "samplerSampleDetail", "samplerHasSample"})
        new PropertyWatch(root, text, show_sampler, owner);
}

void FloatingPanels::publish_detached_panels() {
    MainWindow* m = main();
    if (!m) return;
    QVariantList rows;
    for (const auto& slot : slots_) rows.append(slot != nullptr);
    m->detached_panels.set(rows);
}

void FloatingPanels::refresh_mixer_models() {
    assign_mixer_channels(*parts_.mixer, *parts_.project);
    assign_mixer_inserts(*parts_.mixer, *parts_.project);
    if (MainWindow* m = main()) m->max_insert_count.set(parts_.mixer->max_insert_count);
    for (const auto& slot : slots_)
        if (slot) slot->max_insert_count.set(parts_.mixer->max_insert_count);
}

void FloatingPanels::fit_floating_mixer(FloatingToolWindow& window) {
    if (window.kind.get() != static_cast<int>(PanelKind::Mixer)) return;
    resize_to(window.window(),
              zorvi::fit_floating_mixer(parts_.project->tracks.size(), window.content_height.get()));
}

void FloatingPanels::refit_floating_mixer_widths() {
    for (const auto& slot : slots_) {
        if (!slot || slot->kind.get() != static_cast<int>(PanelKind::Mixer)) continue;
        const QSize now = slot->window().size();
        resize_to(slot->window(), refit_floating_mixer_width(parts_.project->tracks.size(),
                                                              WindowSize{double(now.width()), double(now.height())}));
    }
}

void FloatingPanels::resize(PanelKind kind, float x, float y) {
    FloatingToolWindow* w = window(kind);
    if (!w) return;
    const QSize now = w->window().size();
    const std::optional<PanelKind> shown = panel_kind(w->kind.get());
    const auto size = resize_floating_window(drags_[index(kind)], shown.value_or(kind),
                                             WindowSize{double(now.width()), double(now.height())}, x, y);
    if (size) resize_to(w->window(), *size);
}

}  // namespace zorvi

