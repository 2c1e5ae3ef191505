#pragma once
// Change records on their way to the observers and between the undo and redo stacks.
//
// Every successful edit ends in record_change: the observers see the record first (reverse false), then it goes
// on top of undo_list and redo_list is emptied. undo pops undo_list, restores the copies the record holds,
// tells the observers (reverse true) and pushes the record onto redo_list; redo does the opposite without
// emptying redo_list. Undo and redo touch only tracks and clips, and never renumber ids. Neither stack has a
// depth limit.

#include <daw/core/project.hpp>

#include <cstddef>
#include <optional>
#include <span>

namespace daw {

// Puts the observer into the first empty slot (or a new one) and returns the slot's index. Must not be called
// from inside an observer: that is a programming error and stops the program.
std::size_t subscribe(Project& project, ProjectObserver observer);

// The closing step of every edit; the project already holds the edited state.
void record_change(Project& project, ChangeRecord record);

// False, with nothing changed and nobody told, when the stack is empty.
bool undo(Project& project);
bool redo(Project& project);

// What undoing (reverse) or redoing a record does to the clips, in order: one of the record's copies put in place
// of the clip with its id, the clip with its id taken out, or the copy added at the end. A copy the record lacks
// is a step skipped. The project's clips and every view's list of them follow a record by these steps; a
// track's record has none.
enum class ClipStepKind { Replace, Remove, Append };
struct ClipStep {
    ClipStepKind kind;
    std::optional<Clip> ChangeRecord::*copy;
};
std::span<const ClipStep> clip_steps(ChangeKind kind, bool reverse);

}  // namespace daw
