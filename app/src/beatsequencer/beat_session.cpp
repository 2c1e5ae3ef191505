#include "beatsequencer/beat_session.hpp"

#include <daw/media/file_extension.hpp>

#include <algorithm>
#include <iostream>

namespace zorvi {
namespace {

constexpr float kLoadedSampleGain = 0.9f;

std::ostream& log_of(const BeatSession& session) { return session.log ? *session.log : std::cerr; }

bool view_alive(const BeatSession& session) { return session.view && session.view->alive(); }

// A structural edit: applied, the song dirty, the model shown again. The row keys take up the rows and
// patterns it appended; the edits that remove rows tell the keys themselves.
template <typename Edit>
void edit_and_rebuild(BeatSession& session, Edit&& edit)
{
    edit(*session.project);
    session.row_keys.follow(*session.project);
    *session.dirty = true;
    rebuild_beat_model(session);
}

std::optional<std::string> row_sample_path(const daw::Project& project, std::int64_t row)
{
    const daw::BeatRow* target = current_beat_row(project, row);
    if (!target || !target->sample_path || target->sample_path->empty()) return std::nullopt;
    return *target->sample_path;
}

std::string load_name(const std::string& given, const std::string& path)
{
    if (!given.empty()) return given;
    return daw::file_stem(path).value_or("Sample");
}

// The key of row `row` of the current pattern, or nothing when there is no such row.
std::optional<std::uint64_t> current_row_key(BeatSession& session, std::int64_t row)
{
    if (row < 0) return std::nullopt;
    return session.row_keys.key_at(*session.project,
                                   BeatRowPlace{session.project->current_pattern, static_cast<std::size_t>(row)});
}

// Plays a row's sample once at the row's volume and pan; silent without a sample or an engine.
void sound_row(const std::shared_ptr<BeatSession>& session, const daw::BeatRow& row)
{
    if (!session->sound.present() || !row.sample_path || row.sample_path->empty()) return;
    play_beat_sample(session, *row.sample_path, row.volume, row.pan);
}

// The application's store, where the sampler's descriptions are kept, as the session's loads reach it.
DecodeStore* decode_store_of(const BeatSession& session) { return session.loader ? session.loader->store : nullptr; }

std::shared_ptr<const SampleInfo> described_sample(const BeatSession& session, const std::string& path)
{
    DecodeStore* store = decode_store_of(session);
    return store ? sample_info_cache_find(*store, path) : nullptr;
}

// What a load of the file would bring, when the engine already plays it: its buffer, with its length.
std::optional<LoadedSample> held_by_engine(const BeatSession& session, const std::string& path)
{
    if (!session.sound.held) return std::nullopt;
    daw::SampleHandle sample = session.sound.held(path);
    if (!sample || sample->sample_rate == 0) return std::nullopt;
    const float duration = static_cast<float>(sample->frames()) / static_cast<float>(sample->sample_rate);
    return LoadedSample{std::move(sample), duration};
}

// A load of a sample: taken at once from the engine when it plays the file already (no second decode of
// it), else decoded in the background. `tag` is the road's, for its log lines.
void load_or_take(const std::shared_ptr<BeatSession>& session, const std::string& path, const SampleLoadDone& done,
                  SampleLoadWanted wanted, const char* tag)
{
    if (const std::optional<LoadedSample> held = held_by_engine(*session, path)) {
        describe_loaded_sample(decode_store_of(*session), path, *held);
        done(path, *held);
        return;
    }
    load_sample_async(session->loader, path, session->sound.rate, done, std::move(wanted), tag);
}

// A keyed load is wanted while its row is there and took or started no newer load; one without a key
// (the selected row when it lands, or only its sound) always is.
SampleLoadWanted load_wanted(const std::shared_ptr<BeatSession>& session, std::optional<std::uint64_t> key,
                             std::uint64_t ticket)
{
    if (!key) return {};
    return [weak = std::weak_ptr(session), key = *key, ticket] {
        const auto held = weak.lock();
        return held && held->row_keys.wants(key, ticket);
    };
}

// A load of the sampler's (its file dialog, a drop on it) into the row of `key`, or into the row
// selected when the file is ready when there is no key. It is stored unless the row already took a newer
// load; then the model is shown again, the song marked dirty and the sample sounded at gain 0.9, centred.
// A keyed row that is gone by then takes nothing and nothing sounds; the selected row of the current
// pattern may not exist, and then only the sound remains.
void load_into_row(const std::shared_ptr<BeatSession>& session, std::optional<std::uint64_t> key, std::string path,
                   std::string name)
{
    const std::uint64_t ticket = ++session->load_tickets;
    if (key) session->row_keys.start(*key, ticket);
    load_or_take(
        session, path,
        [weak = std::weak_ptr(session), key, name, ticket](const std::string& loaded_path, const LoadedSample& loaded) {
            const auto held = weak.lock();
            if (!held || !view_alive(*held)) return;
            std::optional<BeatRowPlace> at;
            std::optional<std::uint64_t> target = key;
            if (key) {
                at = held->row_keys.place_of(*key);
                if (!at) return;
            } else {
                at = BeatRowPlace{held->project->current_pattern,
                                  static_cast<std::size_t>(std::max(held->view->selected_row(), 0))};
                target = held->row_keys.key_at(*held->project, *at);
            }
            if (target && !held->row_keys.take(*target, ticket)) return;
            set_beat_row_sample(*held->project, *at, loaded_path, name);
            rebuild_beat_model(*held);
            *held->dirty = true;
            if (!held->sound.present()) return;
            held->sound.adopt(loaded_path, loaded.sample);
            if (held->sound.cached(loaded_path).value_or(false))
                held->sound.trigger(loaded_path, kLoadedSampleGain, 0.0f);
        },
        load_wanted(session, key, ticket), kSamplerTag);
}

}  // namespace

SampleDescriber worker_sample_describer(MainTimerFactory make_timer, std::uint32_t rate, DecodeStore& store)
{
    return [context = new_import_context(std::move(make_timer), store), rate](
               const std::string& path, std::function<void(const SampleInfo&)> shown) mutable {
        request_decode_for_beat(context, path, std::move(shown), rate);
    };
}

BeatSound engine_beat_sound(daw::Engine* engine)
{
    BeatSound sound;
    if (!engine) return sound;
    sound.rate = engine->sample_rate;
    sound.cached = [engine](const std::string& path) { return daw::cached_sample_state(*engine, path); };
    sound.held = [engine](const std::string& path) { return daw::find_sample(*engine, path); };
    sound.adopt = [engine](const std::string& path, daw::SampleHandle sample) {
        daw::adopt_sample(*engine, path, std::move(sample));
    };
    sound.trigger = [engine](const std::string& path, float gain, float pan) {
        daw::trigger_sample(*engine, path, gain, pan);
    };
    return sound;
}

void rebuild_beat_model(BeatSession& session)
{
    if (view_alive(session)) session.view->show_model(beat_model_of(*session.project));
    show_beat_row_in_sampler(session);
}

void show_beat_row_in_sampler(BeatSession& session)
{
    if (!view_alive(session)) return;
    const std::int32_t row = std::max(session.view->selected_row(), 0);
    const std::optional<std::string> path = row_sample_path(*session.project, row);
    if (!path) {
        session.view->show_sample(nullptr, {});
        return;
    }
    if (const auto info = described_sample(session, *path)) {
        session.view->show_sample(info.get(), *path);
        return;
    }
    // A file the engine plays is described from its buffer, without decoding it again.
    if (const std::optional<LoadedSample> held = held_by_engine(session, *path)) {
        describe_loaded_sample(decode_store_of(session), *path, *held);
        if (const auto info = described_sample(session, *path)) session.view->show_sample(info.get(), *path);
        return;
    }
    session.view->show_sample(nullptr, {});
    if (!session.describe || !session.described.insert(*path).second) return;
    // The description fills the cache in any case; it reaches the texts only while the row selected then
    // still plays this file, so a slow answer never overwrites another row's texts.
    session.describe(
        *path, [view = std::weak_ptr(session.view), project = session.project, path = *path](const SampleInfo& info) {
            const auto shown = view.lock();
            if (!shown || !shown->alive()) return;
            if (row_sample_path(*project, std::max(shown->selected_row(), 0)) != path) return;
            shown->show_sample(&info, path);
        });
}

void on_clear_pattern(BeatSession& session) { edit_and_rebuild(session, clear_beat_pattern); }

void on_clear_row(BeatSession& session, std::int64_t row)
{
    if (row < 0) return;
    edit_and_rebuild(session, [row](daw::Project& p) { clear_beat_row(p, row); });
}

void on_duplicate_row(BeatSession& session, std::int64_t row)
{
    if (row < 0) return;
    edit_and_rebuild(session, [row](daw::Project& p) { duplicate_current_beat_row(p, row); });
}

void on_remove_row(BeatSession& session, std::int64_t row)
{
    if (row < 0) return;
    session.row_keys.follow(*session.project);
    edit_and_rebuild(session, [&session, row](daw::Project& p) {
        const std::size_t pattern = p.current_pattern;
        if (remove_current_beat_row(p, row)) session.row_keys.remove_row(pattern, static_cast<std::size_t>(row));
    });
}

void on_delete_pattern(BeatSession& session)
{
    session.row_keys.follow(*session.project);
    edit_and_rebuild(session, [&session](daw::Project& p) {
        const std::size_t pattern = p.current_pattern;
        if (delete_current_beat_pattern(p)) session.row_keys.remove_pattern(pattern);
    });
}

void on_duplicate_pattern(BeatSession& session)
{
    edit_and_rebuild(session, [](daw::Project& p) { daw::duplicate_current_pattern(p.patterns, p.current_pattern); });
}

void on_set_step_count(BeatSession& session, std::int64_t steps)
{
    if (steps < kMinBeatStepCount || steps > kMaxBeatStepCount) {
        // Refused; the panel may already show the count it asked for, so it is shown the song's again.
        rebuild_beat_model(session);
        return;
    }
    edit_and_rebuild(session, [steps](daw::Project& p) { set_beat_step_count(p, steps); });
}

void on_insert_steps(BeatSession& session, std::int64_t count)
{
    if (count <= 0) return;
    edit_and_rebuild(session, [count](daw::Project& p) { insert_beat_steps(p, count); });
}

void on_select_pattern(BeatSession& session, std::int64_t index)
{
    if (index < 0) return;
    edit_and_rebuild(session, [index](daw::Project& p) { select_beat_pattern(p, index); });
}

void on_toggle_step(const std::shared_ptr<BeatSession>& session, std::int32_t flat_index, bool on)
{
    std::optional<std::int64_t> sounded;
    edit_and_rebuild(*session, [&](daw::Project& p) { sounded = toggle_beat_step(p, flat_index, on); });
    if (sounded) preview_beat_row(session, *sounded);
}

void on_humanize_changed(BeatSession& session, float value)
{
    set_beat_humanize(*session.project, value);
    *session.dirty = true;
}

void on_swing_changed(BeatSession& session, float value)
{
    set_beat_swing(*session.project, value);
    *session.dirty = true;
}

void on_row_param_changed(BeatSession& session, const std::string& key, std::int64_t row, float value)
{
    if (row < 0) return;
    set_beat_row_param(*session.project, key, row, value);
    *session.dirty = true;
}

void on_copy_row(BeatSession& session, std::int64_t row)
{
    if (auto copied = copy_beat_row(*session.project, row)) session.row_clipboard = std::move(copied);
}

void on_copy_pattern(BeatSession& session) { session.pattern_clipboard = copy_beat_pattern(*session.project); }

void on_select_row(BeatSession& session, std::int32_t row)
{
    if (!view_alive(session)) return;
    session.view->set_selected_row(row);
    show_beat_row_in_sampler(session);
}

void on_open_row_in_sampler(BeatSession& session, std::int32_t row)
{
    if (!view_alive(session)) return;
    on_select_row(session, row);
    session.view->open_sampler();
}

void preview_beat_row(const std::shared_ptr<BeatSession>& session, std::int64_t row)
{
    if (const daw::BeatRow* target = current_beat_row(*session->project, row)) sound_row(session, *target);
}

void play_beat_sample(const std::shared_ptr<BeatSession>& session, const std::string& path, float gain, float pan)
{
    const BeatSound& sound = session->sound;
    if (!sound.present()) return;
    const std::optional<bool> state = sound.cached(path);
    if (state) {
        if (*state) sound.trigger(path, gain, pan);  // a file that failed once stays silent
        return;
    }
    if (!session->step_loads.insert(path).second) return;  // loading already, or it did not decode
    load_sample_async(
        session->loader, path, sound.rate,
        [weak = std::weak_ptr(session), gain, pan](const std::string& loaded_path, const LoadedSample& loaded) {
            const auto held = weak.lock();
            if (!held || !held->sound.present()) return;
            held->sound.adopt(loaded_path, loaded.sample);
            *held->dirty = true;  // the snapshot never loads: a row naming the file plays it from the next one
            if (held->sound.cached(loaded_path).value_or(false)) held->sound.trigger(loaded_path, gain, pan);
        },
        {}, kBeatRowTag);
}

void on_beat_sample_dropped(const std::shared_ptr<BeatSession>& session, std::int32_t track, const std::string& path)
{
    log_of(*session) << "[drop] beat-sample-dropped track=" << track << " path=" << path << std::endl;
    if (track < 0) return;
    if (view_alive(*session)) session->view->set_selected_row(track);
    const std::optional<std::uint64_t> key = current_row_key(*session, track);
    const std::uint64_t ticket = ++session->load_tickets;
    if (path.empty()) {
        // Cleared at once: a load still running for the row is older and no longer lands.
        if (key) session->row_keys.take(*key, ticket);
        const BeatRowPlace at{session->project->current_pattern, static_cast<std::size_t>(track)};
        edit_and_rebuild(*session, [at](daw::Project& p) { set_beat_row_sample(p, at, {}); });
        return;
    }
    // Shown (as the row's texts in the sampler) before the file has even decoded: the row is selected.
    show_beat_row_in_sampler(*session);
    if (!key) return;
    session->row_keys.start(*key, ticket);
    load_or_take(
        session, path,
        [weak = std::weak_ptr(session), key = *key, ticket](const std::string& loaded_path,
                                                            const LoadedSample& loaded) {
            const auto held = weak.lock();
            if (!held) return;
            const std::optional<BeatRowPlace> at = held->row_keys.place_of(key);
            if (!at || !held->row_keys.take(key, ticket)) return;
            if (held->sound.present()) held->sound.adopt(loaded_path, loaded.sample);
            edit_and_rebuild(*held, [&](daw::Project& p) { set_beat_row_sample(p, *at, loaded_path); });
            if (const daw::BeatRow* row = beat_row_at(*held->project, *at)) sound_row(held, *row);
        },
        load_wanted(session, *key, ticket), kBeatRowTag);
}

void on_sampler_sample_dropped(const std::shared_ptr<BeatSession>& session, const std::string& name,
                               const std::string& path)
{
    log_of(*session) << "[drop] sampler-sample-dropped name=" << name << " path=" << path << std::endl;
    if (path.empty()) return;
    load_into_row(session, std::nullopt, path, load_name(name, path));
}

void on_sampler_file_chosen(const std::shared_ptr<BeatSession>& session, std::int32_t row, const std::string& path)
{
    if (path.empty()) return;
    const std::optional<std::uint64_t> key = current_row_key(*session, std::max(row, 0));
    if (!key) return;
    // The row already plays it: nothing to load, but its texts are shown again, since after the sampler's
    // CLEAR they are gone and this is the only way to bring them back. It is the row's newest choice, so
    // a load still running for the row no longer lands. With no row selected there is nothing to compare.
    if (row >= 0 && row_sample_path(*session->project, row) == path) {
        session->row_keys.take(*key, ++session->load_tickets);
        show_beat_row_in_sampler(*session);
        return;
    }
    load_into_row(session, key, path, load_name({}, path));
}

}  // namespace zorvi
