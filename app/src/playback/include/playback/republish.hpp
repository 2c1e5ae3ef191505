// Arrangement republishing: instead of building a snapshot for the engine on every change of the song,
// every change sets one dirty flag and a 90 ms timer publishes at most one snapshot per tick. The timer
// runs only while the flag is set, so a song nobody touches costs nothing. The flag starts set, so the
// first tick publishes the start-up arrangement. Main thread only.
#pragma once

#include "base/dirty_flag.hpp"
#include "base/main_timer.hpp"

#include <daw/core/project.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace zorvi {

inline constexpr std::chrono::milliseconds kRepublishInterval{90};

// Marks the song as being edited by a handler that may, in between, hand control to the event loop (a
// dialog, a nested loop): a republish tick that finds the mark waits for the next one instead of
// reading a half-made edit.
struct ProjectEditing {
    int depth = 0;
};

class EditingScope {
public:
    explicit EditingScope(ProjectEditing& editing) : editing_(editing) { ++editing_.depth; }
    ~EditingScope() { --editing_.depth; }
    EditingScope(const EditingScope&) = delete;
    EditingScope& operator=(const EditingScope&) = delete;

private:
    ProjectEditing& editing_;
};

struct RepublishParts {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<DirtyFlag> dirty;
    std::shared_ptr<const ProjectEditing> editing;
    std::function<void(const daw::Project&)> publish;  // builds and swaps in a snapshot; empty without engine
};

// The body of project observer 1: every change record, done or undone, makes the song dirty.
void mark_project_dirty(DirtyFlag& dirty);

// One tick: when the flag is set and the song is not being edited, clears the flag and publishes.
void republish_if_dirty(const RepublishParts& parts);

// The republish timer: it ticks every 90 ms while the flag is set. Setting the flag starts it (a first
// tick one interval later); a tick that leaves the flag clear stops it. A tick during an edit leaves the
// flag set, so the timer goes on until the edit is over and its song published. Releasing the handle
// stops it for good.
class RepublishTimer {
public:
    RepublishTimer(RepublishParts parts, std::unique_ptr<MainTimer> timer);
    RepublishTimer(const RepublishTimer&) = delete;
    RepublishTimer& operator=(const RepublishTimer&) = delete;

    void wake();  // starts the timer unless it runs
    bool running() const { return timer_->active(); }

private:
    void tick();

    RepublishParts parts_;
    std::unique_ptr<MainTimer> timer_;
};

// Starts listening to the flag (and the timer, as the flag starts set); nothing (no timer) without an
// engine, so no snapshot is ever built then.
std::shared_ptr<RepublishTimer> start_republish_timer(RepublishParts parts, const MainTimerFactory& make_timer);

}  // namespace zorvi
