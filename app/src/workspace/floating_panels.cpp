/*
 * Opens, places, resizes and closes the floating tool windows, one slot per panel kind, and keeps
 * them in step with the main window. The main window's detach event reaches toggle(), which closes
 * an open panel or has open() make, wire, place and show a new one. When a window moves, resizes,
 * shows or hides, the areas covering the main window are published again. Handlers that call back
 * into this object hold it weakly, so an event that comes after its end does nothing.
 */
#include "workspace/floating_panels.hpp"

#include "import/importer.hpp"
#include "window/callback_accessors.hpp"
#include "window/property_watch.hpp"
#include "window/window_events.hpp"
#include "window/window_icon.hpp"
#include "window/window_text.hpp"

#include <QScreen>

#include <cmath>

namespace zorvi {
namespace {

// Logical pixels, truncated; Qt scales them for the window's screen.
int whole(double v) { return v > 0 && v < 1e6 ? static_cast<int>(v) : (v >= 1e6 ? 1000000 : 0); }

ScreenRect rect_of(const QRect& r) { return {double(r.x()), double(r.y()), double(r.width()), double(r.height())}; }

// The screen's area that the window may take (the screen less the desktop's panels); without a screen, no limit.
ScreenRect available_area(const QWindow& window)
{
    const QScreen* screen = window.screen();
    return screen ? rect_of(screen->availableGeometry()) : ScreenRect{-1e6, -1e6, 2e6, 2e6};
}

void set_geometry(QQuickWindow& window, ScreenRect r)
{
    // Fractions are dropped, and whole() keeps width and height between 0 and 1,000,000: 320.9
    // becomes 320, while a negative or NaN size becomes 0.
    window.setGeometry(QRect(static_cast<int>(r.x), static_cast<int>(r.y), whole(r.width), whole(r.height)));
}

// The size, at the window's place, kept on its screen: a window larger than the screen loses its edges.
void resize_to(QQuickWindow& window, WindowSize size)
{
    // position() and setGeometry() both leave out the window's frame, so resizing again and again
    // does not shift the window by the frame's size.
    const QPoint at = window.position();
    const ScreenRect wanted{double(at.x()), double(at.y()), size.width, size.height};
    set_geometry(window, keep_on_screen(wanted, available_area(window)));
}

}  // namespace

// The way to make this object: follow_geometry() uses weak_from_this(), which is empty until a
// shared_ptr owns the object, so that call cannot move into the constructor.
std::shared_ptr<FloatingPanels> FloatingPanels::setup(MainWindow& main, FloatingParts parts)
{
    if (!parts.make_window) parts.make_window = [] { return FloatingToolWindow::create(); };
    std::shared_ptr<FloatingPanels> panels(new FloatingPanels(main, std::move(parts)));
    main.detach_panel.on([weak = std::weak_ptr(panels)](int kind) {
        if (const auto held = weak.lock()) held->toggle(kind);
    });
    panels->follow_geometry(main.window());
    return panels;
}

FloatingPanels::FloatingPanels(MainWindow& main, FloatingParts parts)
    : main_(&main), main_alive_(&main.window()), parts_(std::move(parts))
{
}

void FloatingPanels::toggle(std::int32_t requested)
{
    const std::optional<PanelKind> kind = panel_kind(requested);
    if (!main() || !kind) return;
    // Read before close(), which empties the slot; afterwards an open panel could not be told from
    // a closed one.
    const bool was_open = window(*kind) != nullptr;
    close(*kind);
    if (!was_open) open(*kind);
}

void FloatingPanels::close(PanelKind kind)
{
    // The slot is emptied before the window hides. Hiding publishes the covers again, and by then
    // the closing window must no longer be found in its slot.
    std::unique_ptr<FloatingToolWindow> closing = std::move(slots_[index(kind)]);
    if (closing) closing->window().hide();
    closing.reset();  // closes it
    publish_detached_panels();
    publish_floating_covers();
}

// Expects the slot to be empty, as toggle() leaves it; filling a slot that still held a window
// would destroy that window. The new one is wired and placed before it is shown, so it does not
// appear first with unset contents or in another place.
void FloatingPanels::open(PanelKind kind)
{
    std::unique_ptr<FloatingToolWindow> made = parts_.make_window();
    if (!made) return;  // no window, no message; the row stays false
    FloatingToolWindow& window = *made;
    drags_[index(kind)] = ResizeDrag{};
    wire(window, kind);
    if (MainWindow* m = main()) {
        // A tool window of the main window: the window manager keeps it above that window, which a click
        // on the main window would otherwise raise over it.
        window.window().setTransientParent(&m->window());
        place(window, *m);
    }
    window.window().show();
    set_program_icon(window.window());
    // From here window(kind) finds the window. The calls below need that: the covers, the detached
    // row and max_insert_count are all worked out from the slots.
    slots_[index(kind)] = std::move(made);
    follow_geometry(window.window());
    publish_detached_panels();
    refresh_mixer_models();
    // place() sized the mixer from its content height before it was shown and before the models
    // were refreshed, so the size is worked out once more.
    fit_floating_mixer(window);
}

// Connects a new window to the shared models and to this object's actions. It runs before the
// window is in its slot, so the handlers take the kind and look the window up when they run,
// rather than keep a reference to it.
void FloatingPanels::wire(FloatingToolWindow& window, PanelKind kind)
{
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

    // Used for both the start and the end of a drag, so a new drag begins from a fresh state even
    // if the end of the last one never arrived.
    const auto end_drag = [weak, kind] {
        if (const auto held = weak.lock()) held->drags_[index(kind)] = ResizeDrag{};
    };
    window.resize_drag_started.on(end_drag);
    window.resize_drag_ended.on(end_drag);
    window.resize_dragged.on([weak, kind](float x, float y) {
        if (const auto held = weak.lock()) held->resize(kind, x, y);
    });

    // The window's shortcuts are the main window's: Space plays the song, Ctrl+Z undoes it (it has one
    // history), whichever window has the keyboard.
    window.shortcut.on([weak](const QString& action) {
        const auto held = weak.lock();
        if (held && held->main()) held->main()->run_shortcut(action);
    });
    // The title bar moves the window, as the main window's header does: by the window system's own move.
    window.start_window_drag.on([weak, kind] {
        const auto held = weak.lock();
        if (held && held->window(kind)) held->window(kind)->window().startSystemMove();
    });

    follow_main_window(window);

    // Files from other programs: any audio file dropped here becomes the main window's sampler's sample.
    WindowEventHandlers drops;
    const auto flag = [weak, kind](bool over) {
        const auto held = weak.lock();
        if (held && held->window(kind)) held->window(kind)->file_drag_over.set(over);
    };
    // The hook hands over window text; path_bytes() turns it back into the system's bytes before
    // the file is checked. A drag with no file accepted here is refused by the hook.
    drops.takes = [](const QString& path) { return is_supported_audio_file(path_bytes(path)); };
    drops.file_hovered = [flag](const QString&) { flag(true); };
    drops.hover_cancelled = [flag] { flag(false); };
    // The hook does not report hover_cancelled after a drop, so the drag flag has to be cleared
    // here. With several files, the sampler is given each in turn.
    drops.files_dropped = [weak, flag](const QStringList& paths, QPointF) {
        flag(false);
        const auto held = weak.lock();
        if (!held || !held->main()) return;
        for (const QString& path : paths) invoke_sampler_sample_dropped(held->main()->window(), path);
    };
    install_window_event_hook(window.window(), std::move(drops));
}

void FloatingPanels::place(FloatingToolWindow& window, const MainWindow& main)
{
    const QQuickWindow& host = main.window();
    const QPoint origin = host.position();
    const QRectF panel = main.panel_area.get();
    WindowSize size{double(window.window().width()), double(window.window().height())};
    // The mixer's size follows from the number of tracks and its content height; other kinds keep
    // the size they have. The zorvi:: is needed because the member function of the same name hides
    // the free one.
    if (window.kind.get() == static_cast<int>(PanelKind::Mixer))
        size = zorvi::fit_floating_mixer(parts_.project->tracks.size(), window.content_height.get());
    // The panel area is relative to the main window, so its origin is added: a window at (100, 50)
    // with the panel at (0, 600) gives (100, 650) on the desktop.
    const ScreenRect left{origin.x() + panel.x(), origin.y() + panel.y(), panel.width(), panel.height()};
    const ScreenRect available = available_area(host);
    std::vector<ScreenRect> open;
    for (const auto& slot : slots_) {
        if (!slot || slot.get() == &window || !slot->window().isVisible()) continue;
        const QRect g = slot->window().geometry();
        open.push_back({double(g.x()), double(g.y()), double(g.width()), double(g.height())});
    }
    const ScreenRect placed = place_floating_window(size, left, origin.y() + main.body_top.get(), available);
    // Chosen in two steps: a place worked out from the area the panel left, then moved with regard
    // to the windows already open.
    set_geometry(window.window(), clear_of_open_windows(placed, open, available));
}

// Ties the floating window's own engine singletons to the main window's values: theme and sampler
// texts go one way, the sampler's controls both ways. Each part is copied once at the start and
// then again by watches.
void FloatingPanels::follow_main_window(FloatingToolWindow& window)
{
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
    // The watches are children of the floating window and end with it, so none is left writing to
    // the globals of a closed window.
    QObject* const owner = &window.window();
    new PropertyWatch(root, "themeIndex", show_theme, owner);
    for (const char* text : {"samplerSampleName", "samplerSamplePath", "samplerSampleDetail", "samplerHasSample"})
        new PropertyWatch(root, text, show_sampler, owner);

    // The sampler's controls are one value in both windows: the floating window starts with the main
    // window's, and a change on either side is copied to the other (a value it holds already is not, so
    // nothing travels back).
    QObject* const main_info = &m->globals().sampler_info();
    for (const QString& name : main_info->property("controlNames").toStringList()) {
        const QByteArray key = name.toLatin1();
        const auto copy = [key](QObject* from, QObject* to) {
            const QVariant value = from->property(key.constData());
            if (to->property(key.constData()) != value) to->setProperty(key.constData(), value);
        };
        copy(main_info, info);
        // [=] copies `copy` together with the key inside it, so each watch keeps its own property
        // name after the loop has moved on. If a control goes to 0.5 in the main window, this
        // watch writes 0.5 to the floating one; the watch below then finds both equal and stops.
        new PropertyWatch(
            *main_info, key.constData(), [=] { copy(main_info, info); }, owner);
        new PropertyWatch(
            *info, key.constData(), [=] { copy(info, main_info); }, owner);
    }
}

// One row per slot in slot order, true while that slot holds a window.
void FloatingPanels::publish_detached_panels()
{
    MainWindow* m = main();
    if (!m) return;
    QVariantList rows;
    for (const auto& slot : slots_) rows.append(slot != nullptr);
    m->detached_panels.set(rows);
}

// Publishes where visible floating windows lie, in the main window's coordinates: one at (500,
// 400) over a main window at (300, 100) is given as (200, 300). Nothing is clipped, so x and y can
// be negative or lie beyond the main window.
void FloatingPanels::publish_floating_covers()
{
    MainWindow* m = main();
    if (!m) return;
    const QPoint origin = m->window().position();
    QVariantList covers;
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        if (!slots_[k] || !slots_[k]->window().isVisible()) continue;
        const QRect g = slots_[k]->window().geometry();
        covers.append(QVariantMap{{"x", g.x() - origin.x()},
                                  {"y", g.y() - origin.y()},
                                  {"width", g.width()},
                                  {"height", g.height()},
                                  {"kind", static_cast<int>(k)}});
    }
    m->floating_covers.set(covers);
}

// Used for the main window as well as the floating ones, because the covers are relative to it and
// change when it moves. The window is also the context of its connections, so they end with it.
void FloatingPanels::follow_geometry(QWindow& window)
{
    const auto publish = [weak = weak_from_this()] {
        if (const auto held = weak.lock()) held->publish_floating_covers();
    };
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(&window, changed, &window, publish);
    // Connected apart from the loop: this signal carries a bool, and the signals in the list must
    // all have one type.
    QObject::connect(&window, &QWindow::visibleChanged, &window, publish);
    publish();
}

// To be called after tracks or inserts change. The model contents are assigned first, since
// max_insert_count is read from the mixer afterwards and set on the main window and each open
// floating one.
void FloatingPanels::refresh_mixer_models()
{
    assign_mixer_channels(*parts_.mixer, *parts_.project);
    assign_mixer_inserts(*parts_.mixer, *parts_.project);
    if (MainWindow* m = main()) m->max_insert_count.set(parts_.mixer->max_insert_count);
    for (const auto& slot : slots_)
        if (slot) slot->max_insert_count.set(parts_.mixer->max_insert_count);
}

void FloatingPanels::fit_floating_mixer(FloatingToolWindow& window)
{
    if (window.kind.get() != static_cast<int>(PanelKind::Mixer)) return;
    resize_to(window.window(), zorvi::fit_floating_mixer(parts_.project->tracks.size(), window.content_height.get()));
}

// Unlike fit_floating_mixer(), this starts from the window's present size instead of its content
// height.
void FloatingPanels::refit_floating_mixer_widths()
{
    for (const auto& slot : slots_) {
        if (!slot || slot->kind.get() != static_cast<int>(PanelKind::Mixer)) continue;
        const QSize now = slot->window().size();
        resize_to(slot->window(), refit_floating_mixer_width(parts_.project->tracks.size(),
                                                             WindowSize{double(now.width()), double(now.height())}));
    }
}

void FloatingPanels::resize(PanelKind kind, float x, float y)
{
    FloatingToolWindow* w = window(kind);
    if (!w) return;
    const std::optional<PanelKind> shown = panel_kind(w->kind.get());
    // The drag's state is kept per kind between calls. If the window's own kind number is not a
    // valid panel, the slot's kind is used; if no size comes back, the window stays as it is.
    const auto size = resize_floating_window(drags_[index(kind)], shown.value_or(kind), rect_of(w->window().geometry()),
                                             available_area(w->window()), x, y);
    if (size) resize_to(w->window(), *size);
}

}  // namespace zorvi
