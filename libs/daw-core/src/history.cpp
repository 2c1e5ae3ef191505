#include <daw/core/history.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace daw {

namespace {

// Overwrites the first clip with the copy's id; nothing when no clip has it (a record may outlive its clip).
void replace_clip(std::vector<Clip>& clips, const std::optional<Clip>& copy)
{
    if (!copy) return;
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.id == copy->id; });
    if (it != clips.end()) *it = *copy;
}

void remove_clips(std::vector<Clip>& clips, const std::optional<Clip>& copy)
{
    if (copy) std::erase_if(clips, [&](const Clip& c) { return c.id == copy->id; });
}

void append_clip(std::vector<Clip>& clips, const std::optional<Clip>& copy)
{
    if (copy) clips.push_back(*copy);
}

void revert(Project& project, const ChangeRecord& record)
{
    auto& clips = project.clips;
    switch (record.kind) {
    case ChangeKind::TrackAdded:
        if (record.track) {
            const TrackId id = record.track->id;
            std::erase_if(project.tracks, [&](const Track& t) { return t.id == id; });
        }
        break;
    case ChangeKind::ClipAdded: remove_clips(clips, record.first); break;
    case ChangeKind::ClipSplit:
        remove_clips(clips, record.third);
        replace_clip(clips, record.first);
        break;
    case ChangeKind::ClipRemoved: append_clip(clips, record.first); break;
    case ChangeKind::ClipsGlued:
        replace_clip(clips, record.first);
        append_clip(clips, record.third);
        break;
    case ChangeKind::ClipMoved:
    case ChangeKind::ClipResized:
    case ChangeKind::ClipRenamed:
    case ChangeKind::ClipRecolored:
    case ChangeKind::ClipFadesChanged:
    case ChangeKind::ClipGainChanged:
    case ChangeKind::ClipNotesChanged: replace_clip(clips, record.first); break;
    }
}

void reapply(Project& project, const ChangeRecord& record)
{
    auto& clips = project.clips;
    switch (record.kind) {
    case ChangeKind::TrackAdded:
        if (record.track) project.tracks.push_back(*record.track);
        break;
    case ChangeKind::ClipAdded: append_clip(clips, record.first); break;
    case ChangeKind::ClipSplit:
        replace_clip(clips, record.second);
        append_clip(clips, record.third);
        break;
    case ChangeKind::ClipRemoved: remove_clips(clips, record.first); break;
    case ChangeKind::ClipsGlued:
        replace_clip(clips, record.second);
        remove_clips(clips, record.third);
        break;
    case ChangeKind::ClipMoved:
    case ChangeKind::ClipResized:
    case ChangeKind::ClipRenamed:
    case ChangeKind::ClipRecolored:
    case ChangeKind::ClipFadesChanged:
    case ChangeKind::ClipGainChanged:
    case ChangeKind::ClipNotesChanged: replace_clip(clips, record.second); break;
    }
}

// Marks the slot list busy while observers run, so that subscribe can refuse to reallocate it under them.
class NotifyingScope {
public:
    explicit NotifyingScope(ObserverSlots& observers) : observers_(observers), was_(observers.notifying)
    {
        observers_.notifying = true;
    }
    ~NotifyingScope() { observers_.notifying = was_; }
    NotifyingScope(const NotifyingScope&) = delete;
    NotifyingScope& operator=(const NotifyingScope&) = delete;

private:
    ObserverSlots& observers_;
    bool was_;
};

void notify(Project& project, const ChangeRecord& record, bool reverse)
{
    NotifyingScope scope(project.observers);
    for (const ProjectObserver& observer : project.observers.entries) {
        if (observer) observer(record, reverse);
    }
}

}  // namespace

std::size_t subscribe(Project& project, ProjectObserver observer)
{
    auto& entries = project.observers.entries;
    if (project.observers.notifying) {
        // Growing the list now would move the observer that is running; there is no way to carry on safely.
        std::fputs("daw::subscribe called from inside a project observer\n", stderr);
        std::abort();
    }
    const auto empty = std::find_if(entries.begin(), entries.end(), [](const ProjectObserver& o) { return !o; });
    if (empty != entries.end()) {
        *empty = std::move(observer);
        return static_cast<std::size_t>(empty - entries.begin());
    }
    entries.push_back(std::move(observer));
    return entries.size() - 1;
}

void record_change(Project& project, ChangeRecord record)
{
    notify(project, record, false);
    project.undo_list.push_back(std::move(record));
    project.redo_list.clear();
}

bool undo(Project& project)
{
    if (project.undo_list.empty()) return false;
    ChangeRecord record = std::move(project.undo_list.back());
    project.undo_list.pop_back();
    revert(project, record);
    notify(project, record, true);
    project.redo_list.push_back(std::move(record));
    return true;
}

bool redo(Project& project)
{
    if (project.redo_list.empty()) return false;
    ChangeRecord record = std::move(project.redo_list.back());
    project.redo_list.pop_back();
    reapply(project, record);
    notify(project, record, false);
    project.undo_list.push_back(std::move(record));
    return true;
}

}  // namespace daw
