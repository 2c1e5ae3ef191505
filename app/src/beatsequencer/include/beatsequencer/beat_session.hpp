// The beat sequencer's handlers: every request of the BeatSequencerState global applied to the song's
// current pattern, the samples of rows (dropped on a row, dropped on the sampler, chosen with the
// sampler's load action) and the sampler texts of the selected row. A structural edit marks the song
// dirty (the shell's republish carries it to the engine) and shows the whole model again; knob edits
// store their clamped value without a new model, so the control keeps its own. Nothing here is undoable.
// Main thread only; the window is reached through BeatView, the engine through BeatSound.
#pragma once

#include "base/dirty_flag.hpp"
#include "beatsequencer/beat_edits.hpp"
#include "beatsequencer/beat_loader.hpp"
#include "beatsequencer/beat_model.hpp"
#include "beatsequencer/beat_row_keys.hpp"
#include "import/decode_worker.hpp"

#include <daw/audio/engine.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace zorvi {

// The engine as the beat sequencer uses it. Without an engine (no output device) every member is empty
// and nothing sounds; rows are still edited.
struct BeatSound {
    std::uint32_t rate = 0;  // the engine's sample rate, which loads decode at
    std::function<std::optional<bool>(const std::string& path)> cached;  // see daw::cached_sample_state
    // The buffer the engine holds for the file (see daw::find_sample): a load of a file the engine plays
    // already takes it instead of decoding the file again.
    std::function<daw::SampleHandle(const std::string& path)> held;
    std::function<void(const std::string& path, daw::SampleHandle sample)> adopt;
    std::function<void(const std::string& path, float gain, float pan)> trigger;  // a cached sample only
    bool present() const { return static_cast<bool>(trigger); }
};
// The engine's calls, or an absent sound for null. The engine must outlive the handlers.
BeatSound engine_beat_sound(daw::Engine* engine);

// The main window as the handlers see it.
class BeatView {
public:
    virtual ~BeatView() = default;
    virtual bool alive() const = 0;  // false once the window is gone: every call below is then skipped
    virtual void show_model(const BeatModel& model) = 0;
    virtual std::int32_t selected_row() const = 0;
    virtual void set_selected_row(std::int32_t row) = 0;
    // The sampler's texts for the sample at `path`, or cleared for null.
    virtual void show_sample(const SampleInfo* info, const std::string& path) = 0;
    virtual void open_sampler() = 0;  // the bottom panel open on its sampler page
};

// The decode worker's description of a sample for the sampler texts: `shown` runs on the main thread
// once the description is in the store's descriptions (see request_decode_for_beat).
using SampleDescriber = std::function<void(const std::string& path, std::function<void(const SampleInfo&)> shown)>;
// The decode worker's describer, its replies handed over by timers from `make_timer`; at `rate`, the beat
// loads' rate, so that a description asked for while the row's own load decodes the file shares that decode.
SampleDescriber worker_sample_describer(MainTimerFactory make_timer, std::uint32_t rate, DecodeStore& store);

struct BeatSession {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<DirtyFlag> dirty;
    BeatSound sound;
    std::shared_ptr<BeatView> view;
    std::shared_ptr<SampleLoaderState> loader;
    SampleDescriber describe;
    std::ostream* log = nullptr;  // the error stream when null
    // Copy slots that nothing pastes from yet.
    std::optional<CopiedBeatRow> row_clipboard;
    std::optional<daw::BeatPattern> pattern_clipboard;
    // Files a switched-on step or a preview has started loading, and files whose description was asked
    // for: each is asked once, whatever its outcome, so a file that does not decode is not decoded again
    // at every step and every edit (once one decodes, the engine's cache or the description cache answers).
    std::unordered_set<std::string> step_loads;
    std::unordered_set<std::string> described;
    // Sample loads for rows (drops on a row or on the sampler, the sampler's file dialog) are numbered as
    // they start, and each row keeps the number of the newest one applied to it: a large file given to a
    // row first can't land after, and over, a small one given to the same row later, while loads for
    // different rows all land. The keys also keep a load's row while rows and patterns around it change.
    std::uint64_t load_tickets = 0;
    BeatRowKeys row_keys;
};

// The model shown again from the song, then the sampler texts of the selected row.
void rebuild_beat_model(BeatSession& session);
void show_beat_row_in_sampler(BeatSession& session);

// The structural edits: applied, dirty, shown again. `on_*` are the global's callbacks by name.
void on_clear_pattern(BeatSession& session);
void on_clear_row(BeatSession& session, std::int64_t row);
void on_duplicate_row(BeatSession& session, std::int64_t row);
void on_remove_row(BeatSession& session, std::int64_t row);
void on_delete_pattern(BeatSession& session);
void on_duplicate_pattern(BeatSession& session);
void on_set_step_count(BeatSession& session, std::int64_t steps);
void on_insert_steps(BeatSession& session, std::int64_t count);
void on_select_pattern(BeatSession& session, std::int64_t index);
void on_toggle_step(const std::shared_ptr<BeatSession>& session, std::int32_t flat_index, bool on);
// Knob and row controls: stored clamped, dirty, not shown again.
void on_humanize_changed(BeatSession& session, float value);
void on_swing_changed(BeatSession& session, float value);
void on_row_param_changed(BeatSession& session, const std::string& key, std::int64_t row, float value);
// The copy slots.
void on_copy_row(BeatSession& session, std::int64_t row);
void on_copy_pattern(BeatSession& session);
// Rows and the sampler.
void on_select_row(BeatSession& session, std::int32_t row);
void on_open_row_in_sampler(BeatSession& session, std::int32_t row);
void preview_beat_row(const std::shared_ptr<BeatSession>& session, std::int64_t row);

// Plays a sample once: at once when the engine has it, else once a background load has brought it in.
void play_beat_sample(const std::shared_ptr<BeatSession>& session, const std::string& path, float gain, float pan);

// A file dropped on beat row `track` of the current pattern (the sampler shows that row from now on).
// Once it has decoded in the background it becomes that row's sample, the row named after it and
// sounded at its volume and pan: the row it was dropped on, in the pattern it was dropped on, wherever
// that row is by then, and nowhere once it is gone. An empty path clears the row's sample at once; a
// row that does not exist takes nothing.
void on_beat_sample_dropped(const std::shared_ptr<BeatSession>& session, std::int32_t track, const std::string& path);
// A file dropped on the sampler: loaded in the background into the row selected when it is ready.
void on_sampler_sample_dropped(const std::shared_ptr<BeatSession>& session, const std::string& name,
                               const std::string& path);
// A file chosen with the sampler's load action for row `row` of the current pattern (−1, no row
// selected, loads into row 0); nothing is loaded when row `row` already plays it, but its texts are shown
// again. The file lands on the row it was chosen for, as a drop on a row does.
void on_sampler_file_chosen(const std::shared_ptr<BeatSession>& session, std::int32_t row, const std::string& path);

}  // namespace zorvi
