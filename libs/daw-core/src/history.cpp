/*
 * Keeps a project's undo and redo lists and tells its observers about each change. Undo and redo
 * pop the newest record from their own list, apply it to the tracks or clips, notify, then push it
 * onto the other list. What a record does to the clips comes from a table of steps for its kind
 * and direction, which one loop carries out. Recording only announces and stores a change, so the
 * edit itself has to be made by the caller.
 */
#include <daw/core/history.hpp>

#include "clip_index.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace daw {

namespace {

// Overwrites the first clip with the copy's id; nothing when no clip has it (a record may outlive its clip).
void replace_clip(Project& project, const Clip& copy)
{
    if (const std::optional<std::size_t> at = clip_index::position_of(project, copy.id))
        clip_index::replace(project, *at, copy);
}

// Takes out every clip with the id.
void remove_clips(Project& project, ClipId id)
{
    while (const std::optional<std::size_t> at = clip_index::position_of(project, id)) clip_index::erase(project, *at);
}

void restore(Project& project, const ChangeRecord& record, bool reverse)
{
    if (record.kind == ChangeKind::TrackAdded) {
        if (!record.track) return;
        const TrackId id = record.track->id;
        if (reverse)
            std::erase_if(project.tracks, [&](const Track& t) { return t.id == id; });
        else
            project.tracks.push_back(*record.track);
        return;
    }
    for (const ClipStep& step : clip_steps(record.kind, reverse)) {
        // The step holds a pointer to member, which picks one of the record's three clip copies; a
        // copy the record left empty skips its step.
        const std::optional<Clip>& copy = record.*step.copy;
        if (!copy) continue;
        switch (step.kind) {
        case ClipStepKind::Replace: replace_clip(project, *copy); break;
        case ClipStepKind::Remove: remove_clips(project, copy->id); break;
        case ClipStepKind::Append: clip_index::append(project, *copy); break;
        }
    }
}

// Marks the slot list busy while observers run, so that subscribe can refuse to reallocate it under them.
class NotifyingScope {
public:
    // Keeps the earlier flag instead of assuming false: if an observer triggers a nested
    // notification, the end of the inner one leaves the list marked busy for the outer loop.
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

// Fills the first empty slot before growing the list, so the indices handed out earlier keep their
// meaning. With slots 0 and 2 filled and 1 empty, the result is 1.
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

// Observers hear the record before it is on the undo list. A new change then drops all redo
// records, since they continue from a state that the change has left behind.
void record_change(Project& project, ChangeRecord record)
{
    notify(project, record, false);
    project.undo_list.push_back(std::move(record));
    project.redo_list.clear();
}

bool undo(Project& project)
{
    if (project.undo_list.empty()) return false;
    // The record is moved into a local, so the reference the observers get points into neither
    // list and survives changes to both.
    ChangeRecord record = std::move(project.undo_list.back());
    project.undo_list.pop_back();
    restore(project, record, true);
    notify(project, record, true);
    project.redo_list.push_back(std::move(record));
    return true;
}

bool redo(Project& project)
{
    if (project.redo_list.empty()) return false;
    ChangeRecord record = std::move(project.redo_list.back());
    project.redo_list.pop_back();
    restore(project, record, false);
    notify(project, record, false);
    project.undo_list.push_back(std::move(record));
    return true;
}

// The spans view static tables, so they stay valid after the call. Row 0 holds the undo steps and
// row 1 the redo steps.
std::span<const ClipStep> clip_steps(ChangeKind kind, bool reverse)
{
    using enum ClipStepKind;
    constexpr auto first = &ChangeRecord::first;
    constexpr auto second = &ChangeRecord::second;
    constexpr auto third = &ChangeRecord::third;
    // Each kind's undo, then its redo.
    static constexpr ClipStep added[2][1] = {{{Remove, first}}, {{Append, first}}};
    // Undoing a split removes the third copy and puts the first back; redoing it writes the second
    // over the first and appends the third. Replace looks a clip up by the copy's id, so first and
    // second must share one id.
    static constexpr ClipStep split[2][2] = {{{Remove, third}, {Replace, first}}, {{Replace, second}, {Append, third}}};
    // Undo appends, so a removed clip returns at the end of the list, not at its old position.
    static constexpr ClipStep removed[2][1] = {{{Append, first}}, {{Remove, first}}};
    static constexpr ClipStep glued[2][2] = {{{Replace, first}, {Append, third}}, {{Replace, second}, {Remove, third}}};
    static constexpr ClipStep edited[2][1] = {{{Replace, first}}, {{Replace, second}}};
    const int way = reverse ? 0 : 1;
    switch (kind) {
    // Has no clip steps, because restore handles added tracks before it asks for any.
    case ChangeKind::TrackAdded: return {};
    case ChangeKind::ClipAdded: return added[way];
    case ChangeKind::ClipSplit: return split[way];
    case ChangeKind::ClipRemoved: return removed[way];
    case ChangeKind::ClipsGlued: return glued[way];
    case ChangeKind::ClipMoved:
    case ChangeKind::ClipResized:
    case ChangeKind::ClipRenamed:
    case ChangeKind::ClipRecolored:
    case ChangeKind::ClipFadesChanged:
    case ChangeKind::ClipGainChanged:
    case ChangeKind::ClipNotesChanged: return edited[way];
    }
    return {};
}

}  // namespace daw
