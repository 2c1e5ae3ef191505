/*
 * Connects the main window to the beat sequencer's session in both directions. Requests arrive as
 * callbacks on the global state object or as file drops; they are unpacked into typed arguments
 * and passed to the session's handlers while the session still exists. Results go back through a
 * view that writes the model and the sampler texts into window properties. Setup fills the session
 * first, installs the callbacks next and shows the first model last, since that step already needs
 * the project and the view.
 */
#include "beatsequencer/beat_wiring.hpp"

#include "window/callbacks.hpp"
#include "window/window_text.hpp"

#include <QPointer>
#include <QQuickWindow>
#include <QVariantList>

namespace zorvi {
namespace {

// Binding by const reference also works for `std::vector<bool>`, whose const iteration yields
// temporary bools rather than references to stored ones.
template <typename T, typename Convert>
QVariantList list_of(const std::vector<T>& values, Convert convert)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const auto& value : values) list.append(convert(value));
    return list;
}

QVariant as_text(const std::string& text) { return display_text(text); }
QVariant as_bool(bool value) { return value; }
// Widened to double, the type behind a QML `real`, so the variant doesn't carry a float.
QVariant as_float(float value) { return static_cast<double>(value); }
QVariant as_int(std::int32_t value) { return value; }

// Holds the window without owning it. `alive_` turns null by itself when the `QQuickWindow` is
// destroyed, while `window_` is a plain pointer that nothing resets, so `alive()` has to be asked
// before any other call.
class MainBeatView final : public BeatView {
public:
    explicit MainBeatView(MainWindow& window) : window_(&window), alive_(&window.window()) {}

    bool alive() const override { return !alive_.isNull(); }

    void show_model(const BeatModel& model) override
    {
        show_beat_model(window_->globals().beat_sequencer_state(), model);
    }

    std::int32_t selected_row() const override { return window_->selected_beat_row.get(); }
    void set_selected_row(std::int32_t row) override { window_->selected_beat_row.set(row); }

    void show_sample(const SampleInfo* info, const std::string& path) override
    {
        if (!info) {
            window_->sampler_sample_name.set({});
            window_->sampler_has_sample.set(false);
            window_->sampler_sample_path.set({});
            window_->sampler_sample_detail.set({});
            return;
        }
        // A sample without a format shows its duration alone: format "WAV" with duration text "1.5
        // s" gives "WAV · 1.5 s", an empty format just "1.5 s".
        const std::string detail =
            info->format.empty() ? info->duration_text : info->format + " · " + info->duration_text;
        window_->sampler_sample_name.set(display_text(info->name));
        window_->sampler_sample_path.set(path_text(path));
        window_->sampler_sample_detail.set(QString::fromStdString(detail));
        // Set after the texts, so whatever reacts to the flag turning true finds the new sample's
        // name, path and detail in place.
        window_->sampler_has_sample.set(true);
    }

    void open_sampler() override
    {
        window_->panel_open.set(true);
        // 1 is the sampler's page; the number has to follow the window's panel order.
        window_->active_panel.set(1);
    }

private:
    MainWindow* window_;
    QPointer<QQuickWindow> alive_;
};

// A missing or unconvertible argument reads as 0, which is also a valid row or pattern index:
// `clearRow` without an argument means row 0, while `setStepCount` without one asks for 0 steps
// and is refused.
std::int64_t int_arg(const QVariantList& args, qsizetype at) { return at < args.size() ? args[at].toLongLong() : 0; }

float float_arg(const QVariantList& args, qsizetype at)
{
    return at < args.size() ? static_cast<float>(args[at].toDouble()) : 0.0f;
}

// A handler on the global for a request that takes the session only, or the session and its arguments.
void on_state(QObject& state, const char* name, std::function<void(const QVariantList&)> handler)
{
    set_callback_handler(state, name, std::move(handler));
}

}  // namespace

std::shared_ptr<BeatView> main_window_beat_view(MainWindow& window) { return std::make_shared<MainBeatView>(window); }

void show_beat_model(QObject& state, const BeatModel& model)
{
    QVariantList steps;
    // The explicit `QVariant` keeps each pattern a list of its own. Appending a bare
    // `QVariantList` would join its entries to `steps`: two patterns of 32 steps would become 64
    // bools instead of two lists of 32.
    for (const auto& pattern : model.pattern_steps) steps.append(QVariant(list_of(pattern, as_bool)));
    // Properties are found by name at run time, and the result of `setProperty` is ignored: a name
    // the object doesn't declare only creates a dynamic property, without an error. Renaming one
    // means changing both sides.
    state.setProperty("patternSteps", steps);
    state.setProperty("patternNames", list_of(model.pattern_names, as_text));
    state.setProperty("patternLengths", list_of(model.pattern_lengths, as_float));
    // The per-pattern lists above are refreshed even when there is no current pattern.
    if (!model.rows) return;
    const BeatRowsModel& rows = *model.rows;
    state.setProperty("currentPattern", rows.current_pattern);
    state.setProperty("stepCount", rows.step_count);
    state.setProperty("humanize", static_cast<double>(rows.humanize));
    state.setProperty("swing", static_cast<double>(rows.swing));
    state.setProperty("rowNames", list_of(rows.names, as_text));
    state.setProperty("rowSampleNames", list_of(rows.sample_names, as_text));
    state.setProperty("rowActive", list_of(rows.active, as_bool));
    state.setProperty("rowSolo", list_of(rows.solo, as_bool));
    state.setProperty("rowPans", list_of(rows.pans, as_float));
    state.setProperty("rowVolumes", list_of(rows.volumes, as_float));
    state.setProperty("rowChannels", list_of(rows.channels, as_int));
}

// The caller has to keep the returned session: the callbacks installed here don't, and once its
// last owner lets go each request is dropped silently.
std::shared_ptr<BeatSession> beat_setup(MainWindow& window, const BeatSetup& setup)
{
    auto session = std::make_shared<BeatSession>();
    session->project = setup.project;
    session->dirty = setup.dirty;
    session->sound = engine_beat_sound(setup.engine);
    session->view = main_window_beat_view(window);
    session->loader = std::make_shared<SampleLoaderState>();
    session->loader->make_timer = setup.make_timer;
    session->loader->store = setup.store;
    // Captures the window, not the session: the session owns the loader, which owns this function,
    // so a shared session pointer here would keep all three alive forever. `live` is tested before
    // `w` is touched.
    session->loader->tell = [live = QPointer<QQuickWindow>(&window.window()), w = &window](const std::string& line) {
        if (live) w->file_notice.set(display_text(line));
    };
    // Comes after `sound` is filled, because descriptions decode at its rate. Without a store
    // `describe` stays empty.
    if (setup.store) session->describe = worker_sample_describer(setup.make_timer, session->sound.rate, *setup.store);

    // The handlers hold the session weakly: the window's callbacks may outlive the application's parts.
    const std::weak_ptr<BeatSession> weak = session;
    // Wraps a handler so that the session is locked for the whole call and can't be destroyed
    // halfway through it.
    const auto with = [weak](auto handler) {
        return [weak, handler](const QVariantList& args) {
            if (const auto held = weak.lock()) handler(held, args);
        };
    };
    using Session = std::shared_ptr<BeatSession>;
    using Args = QVariantList;
    QObject& state = window.globals().beat_sequencer_state();
    on_state(state, "clearPattern", with([](const Session& s, const Args&) { on_clear_pattern(*s); }));
    on_state(state, "clearRow", with([](const Session& s, const Args& a) { on_clear_row(*s, int_arg(a, 0)); }));
    on_state(state, "copyPattern", with([](const Session& s, const Args&) { on_copy_pattern(*s); }));
    on_state(state, "copyRow", with([](const Session& s, const Args& a) { on_copy_row(*s, int_arg(a, 0)); }));
    on_state(state, "deletePattern", with([](const Session& s, const Args&) { on_delete_pattern(*s); }));
    on_state(state, "removeRow", with([](const Session& s, const Args& a) { on_remove_row(*s, int_arg(a, 0)); }));
    on_state(state, "duplicatePattern", with([](const Session& s, const Args&) { on_duplicate_pattern(*s); }));
    on_state(state, "duplicateRow", with([](const Session& s, const Args& a) { on_duplicate_row(*s, int_arg(a, 0)); }));
    on_state(state, "setStepCount",
             with([](const Session& s, const Args& a) { on_set_step_count(*s, int_arg(a, 0)); }));
    on_state(state, "humanizeEdited",
             with([](const Session& s, const Args& a) { on_humanize_changed(*s, float_arg(a, 0)); }));
    // The count is the second argument; the first is not used.
    on_state(state, "insertSteps", with([](const Session& s, const Args& a) { on_insert_steps(*s, int_arg(a, 1)); }));
    on_state(state, "selectPattern",
             with([](const Session& s, const Args& a) { on_select_pattern(*s, int_arg(a, 0)); }));
    // Takes the shared pointer, unlike the handlers given `*s`, because a sample not yet cached is
    // loaded in the background and sounds after this call has returned.
    on_state(state, "previewRow", with([](const Session& s, const Args& a) { preview_beat_row(s, int_arg(a, 0)); }));
    on_state(state, "openRowInSampler", with([](const Session& s, const Args& a) {
                 on_open_row_in_sampler(*s, static_cast<std::int32_t>(int_arg(a, 0)));
             }));
    // A missing second argument switches the step off.
    on_state(state, "toggleStep", with([](const Session& s, const Args& a) {
                 on_toggle_step(s, static_cast<std::int32_t>(int_arg(a, 0)), a.size() > 1 && a[1].toBool());
             }));
    on_state(state, "swingEdited",
             with([](const Session& s, const Args& a) { on_swing_changed(*s, float_arg(a, 0)); }));
    // Arguments are key, row and value. `value(0)` gives an empty key when the list is empty, and
    // an unknown key changes nothing.
    on_state(state, "rowParamChanged", with([](const Session& s, const Args& a) {
                 on_row_param_changed(*s, a.value(0).toString().toStdString(), int_arg(a, 1), float_arg(a, 2));
             }));
    on_state(state, "selectRow", with([](const Session& s, const Args& a) {
                 on_select_row(*s, static_cast<std::int32_t>(int_arg(a, 0)));
             }));

    // The dropped file's name is ignored here, as the row is named from the path; the sampler's
    // drop below passes its name on.
    window.beat_sample_dropped.on([weak](QString, int track, QString path) {
        if (const auto held = weak.lock()) on_beat_sample_dropped(held, track, path_bytes(path));
    });
    window.sampler_sample_dropped.on([weak](QString name, QString path) {
        if (const auto held = weak.lock()) on_sampler_sample_dropped(held, name.toStdString(), path_bytes(path));
    });

    rebuild_beat_model(*session);
    return session;
}

}  // namespace zorvi
