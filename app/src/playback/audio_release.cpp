/*
 * Gathers every file path that the song's audio clips, its undo and redo records, its pattern rows
 * and the clipboard still name, then has the clip cache and the engine drop the audio of other
 * paths. run() builds the set afresh on each call and gives both the same test. collect() then
 * counts the samples still waiting and keeps a repeating timer going until that count reaches
 * zero.
 */
#include "playback/audio_release.hpp"

namespace zorvi {
namespace {

void add_source(std::unordered_set<std::string>& paths, const daw::Clip& clip)
{
    if (clip.kind == daw::ClipKind::Audio && clip.source_path) paths.insert(*clip.source_path);
}

}  // namespace

std::unordered_set<std::string> audio_files_in_use(const daw::Project& project,
                                                   const std::optional<daw::Clip>& clipboard)
{
    std::unordered_set<std::string> paths;
    for (const daw::Clip& clip : project.clips) add_source(paths, clip);
    for (const auto* list : {&project.undo_list, &project.redo_list}) {
        for (const daw::ChangeRecord& record : *list) {
            for (const auto* clip : {&record.first, &record.second, &record.third}) {
                // Each of a record's three clip slots may be empty.
                if (*clip) add_source(paths, **clip);
            }
        }
    }
    for (const daw::BeatPattern& pattern : project.patterns) {
        for (const daw::BeatRow& row : pattern.rows) {
            if (row.sample_path) paths.insert(*row.sample_path);
        }
    }
    if (clipboard) add_source(paths, *clipboard);
    return paths;
}

AudioRelease::AudioRelease(AudioReleaseParts parts) : parts_(std::move(parts))
{
    // collect() dereferences the engine unchecked, so the timer that calls it exists only with an
    // engine.
    if (parts_.engine && parts_.make_timer) collect_timer_ = parts_.make_timer();
}

void AudioRelease::run()
{
    if (parts_.editing && parts_.editing->depth > 0) return;  // the next publish or edit comes after it
    const std::shared_ptr<const daw::Project> project = parts_.project.lock();
    if (!project) return;
    const std::unordered_set<std::string> in_use =
        audio_files_in_use(*project, parts_.clipboard ? *parts_.clipboard : std::optional<daw::Clip>{});
    const auto used = [&in_use](const std::string& path) { return in_use.contains(path); };
    if (parts_.clip_cache) clip_cache_release_unused(*parts_.clip_cache, used);
    if (!parts_.engine) return;
    daw::release_unused_samples(*parts_.engine, used);
    collect();
}

void AudioRelease::collect()
{
    waiting_ = daw::collect_released_samples(*parts_.engine);
    if (!collect_timer_) return;
    if (waiting_ == 0) {
        collect_timer_->stop();
        return;
    }
    // A run() during the wait finds the timer active and leaves its pace alone.
    if (!collect_timer_->active()) collect_timer_->start(kReleaseCollectInterval, true, [this] { collect(); });
}

}  // namespace zorvi
