#pragma once
// The song in memory: tracks, one flat list of clips, the master channel, the beat patterns, and the undo
// history with its observers. One Project lives on the main thread for the whole run; the audio thread never
// reads it (it gets immutable snapshots).
//
//   project_new()        the default song: "Track 1" … "Track 10" (ids 0 … 9) and the pattern "BEAT SEQUENCER"
//   <daw/core/edits.hpp>    the undoable edits and the two placement queries
//   <daw/core/history.hpp>  subscribe, undo, redo
//   <daw/core/ids.hpp>      id and colour rules
//
// Positions and lengths are in beats (quarter notes). A lookup by id finds the first clip with the id, through
// the project's clip index.

#include <daw/core/mixer.hpp>
#include <daw/midi/note.hpp>
#include <daw/midi/pattern.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace daw {

using TrackId = std::uint64_t;
using ClipId = std::uint64_t;

enum class TrackKind : std::uint8_t { Audio = 0, Midi = 1, Instrument = 2, Drums = 3, Fx = 4, Bus = 5, Master = 6 };
enum class ClipKind : std::uint8_t { Audio = 0, Midi = 1 };

struct Track {
    std::string name{};
    ChannelState channel{};
    TrackId id = 0;
    TrackKind kind = TrackKind::Audio;
    std::uint8_t color = 1;  // palette index: id % 19 + 1

    friend bool operator==(const Track&, const Track&) = default;
};

struct Clip {
    std::string name{};
    std::vector<Note> notes{};                 // MIDI clips only
    std::optional<std::string> source_path{};  // the audio file the clip plays
    ClipId id = 0;
    TrackId track_id = 0;
    float start = 0.0f;          // beats from the song's start, never below 0
    float length = 0.0f;         // beats, above 0.001 when made by an edit
    float source_offset = 0.0f;  // beats into the source where the clip begins, never below 0
    float fade_in = 0.0f;        // beats
    float fade_out = 0.0f;       // beats
    float gain_db = 0.0f;        // −24 … +12
    ClipKind kind = ClipKind::Audio;
    bool color_custom = false;  // set once the user picked the colour
    std::uint8_t color = 0;     // palette index

    friend bool operator==(const Clip&, const Clip&) = default;
};

enum class ChangeKind : std::uint8_t {
    TrackAdded = 0,
    ClipAdded = 1,
    ClipSplit = 2,
    ClipMoved = 3,
    ClipRemoved = 4,
    ClipsGlued = 5,
    ClipResized = 6,
    ClipRenamed = 7,
    ClipRecolored = 8,
    ClipFadesChanged = 9,
    ClipGainChanged = 10,
    ClipNotesChanged = 11,
};

// One undoable edit, holding whole copies of what it touched:
//   TrackAdded                 track = the new track
//   ClipAdded, ClipRemoved     first = the clip
//   ClipSplit                  first = the clip before the cut, second = left part (same id), third = right part
//   ClipsGlued                 first = the first clip before, second = the merged clip (same id), third = the
//                              absorbed second clip
//   every other kind           first = the clip before, second = the clip after
struct ChangeRecord {
    ChangeKind kind = ChangeKind::ClipAdded;
    std::optional<Clip> first{};
    std::optional<Clip> second{};
    std::optional<Clip> third{};
    std::optional<Track> track{};

    friend bool operator==(const ChangeRecord&, const ChangeRecord&) = default;
};

// Called with each record as it is made or redone (reverse false) and undone (reverse true). Observers run
// synchronously inside the edit, in slot order, and must neither read nor edit the project meanwhile.
using ProjectObserver = std::function<void(const ChangeRecord& record, bool reverse)>;

// The observer slots; an empty function is an empty slot. Callables cannot be compared, so two slot lists are
// equal when the same slots are filled.
struct ObserverSlots {
    std::vector<ProjectObserver> entries{};  // not "slots": that is a macro in Qt code
    bool notifying = false;                  // the list must not change while observers run

    friend bool operator==(const ObserverSlots& a, const ObserverSlots& b);
};

// Where each clip sits in `Project::clips` and each track's clips in order of their starts, so that a lookup or a
// placement reads what it needs and not the whole song. The edits and undo/redo keep it in step as they change
// the clips; when other hands changed `clips` (its size differs from what was indexed, or an id is not where the
// index has it), the next use builds it again. Derived from the clips, so two indexes always compare equal.
struct ClipIndex {
    struct Span {
        float start = 0.0f;
        float length = 0.0f;
        ClipId id = 0;
    };
    struct TrackClips {
        std::vector<Span> by_start{};  // ordered by start; equal starts in the order they came
        float longest = 0.0f;          // no clip of the track is longer; it only grows until the index is rebuilt
        // The room before each clip: `reach[i]` is the latest end of the clips before `by_start[i]` (the last
        // entry the track's latest end), and `gaps` a max-tree over each clip's start less that reach, so a
        // placement finds the first gap that can hold a length without reading the clips in the way. Both are
        // brought up to date lazily from `settled`, the first entry an edit touched.
        std::vector<float> reach{};
        std::vector<double> gaps{};
        std::size_t settled = 0;
        std::size_t leaves = 0;     // gap leaves written at the last settling
        std::size_t irregular = 0;  // clips too short or too far out for the gap search's rounding bounds
    };
    std::unordered_map<ClipId, std::size_t> position{};  // the first clip with each id
    std::set<ClipId> ids{};                              // the same ids, in order: the largest is the last
    std::unordered_map<TrackId, TrackClips> tracks{};
    std::size_t indexed = 0;  // clips.size() when the index was last in step
    bool valid = false;
    bool duplicate_ids =
        false;  // only hands other than the edits make them; the index is then rebuilt after each change
    std::size_t spans_read = 0;  // spans the placement queries read, summed: how a test holds their cost flat
    std::size_t rebuilds = 0;    // times it was built from the clips: once, unless other hands changed them

    friend bool operator==(const ClipIndex&, const ClipIndex&) { return true; }
};

// A stack of records that grows without moving the ones it holds: a long history costs nothing more to add to.
using ChangeHistory = std::deque<ChangeRecord>;

struct Project {
    std::vector<Track> tracks{};  // in creation order
    std::vector<Clip> clips{};    // every clip of every track
    ChannelState master{};
    std::vector<BeatPattern> patterns{};
    std::uint64_t current_pattern = 0;  // index into patterns: the one shown and played
    ChangeHistory undo_list{};          // top is the back
    ChangeHistory redo_list{};
    ObserverSlots observers{};
    mutable ClipIndex clip_index{};  // main thread only, like the rest of the song

    friend bool operator==(const Project&, const Project&) = default;
};

// The default song: ten audio tracks "Track 1" … "Track 10" with ids 0 … 9 and colours 1 … 10, no clips, one
// pattern "BEAT SEQUENCER" of eight rows and sixteen silent steps, empty history and no observers.
Project project_new();

}  // namespace daw
