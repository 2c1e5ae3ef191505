/*
 * Gives the tests readable failure text, a copy of a project without its history, and slow
 * reference answers to the placement queries. The PrintTo overloads sit in the records' own
 * namespace, where GoogleTest finds them by argument-dependent lookup, and the project and change
 * record printers hand their clips to the Clip overload. The queries only read the project they
 * are given, so they can run beside the program's own queries on the same song.
 */
#pragma once
// Readable failure output for the song records, and small builders shared by the tests.

#include <daw/core/project.hpp>

#include <cmath>
#include <optional>
#include <ostream>

namespace daw {

inline void PrintTo(const Note& n, std::ostream* os)
{
    *os << "Note{id " << n.id << ", pitch " << n.pitch << ", start " << n.start << ", length " << n.length << ", vel "
        << n.velocity << "}";
}

inline void PrintTo(const Clip& c, std::ostream* os)
{
    *os << "Clip{id " << c.id << " \"" << c.name << "\" track " << c.track_id << " kind " << static_cast<int>(c.kind)
        << " start " << c.start << " len " << c.length << " off " << c.source_offset << " fades " << c.fade_in << "/"
        << c.fade_out << " gain " << c.gain_db << " color " << static_cast<int>(c.color) << (c.color_custom ? "*" : "")
        << " path " << (c.source_path ? "\"" + *c.source_path + "\"" : "none") << " notes " << c.notes.size() << "}";
}

inline void PrintTo(const Track& t, std::ostream* os)
{
    *os << "Track{id " << t.id << " \"" << t.name << "\" kind " << static_cast<int>(t.kind) << " color "
        << static_cast<int>(t.color) << "}";
}

inline void PrintTo(const ChangeRecord& r, std::ostream* os)
{
    *os << "ChangeRecord{kind " << static_cast<int>(r.kind);
    // An empty slot still prints as "-", so a clip's place in the text tells which of the three
    // slots held it.
    for (const auto* slot : {&r.first, &r.second, &r.third}) {
        *os << ", ";
        if (*slot)
            PrintTo(**slot, os);
        else
            *os << "-";
    }
    if (r.track) {
        *os << ", ";
        PrintTo(*r.track, os);
    }
    *os << "}";
}

inline void PrintTo(const Project& p, std::ostream* os)
{
    *os << "Project{" << p.tracks.size() << " tracks, clips [";
    for (const Clip& c : p.clips) {
        PrintTo(c, os);
        *os << " ";
    }
    *os << "], " << p.patterns.size() << " patterns, undo " << p.undo_list.size() << ", redo " << p.redo_list.size()
        << "}";
}

// The song part of a project: what undo and redo restore (no history, no observers).
inline Project song_of(const Project& project)
{
    // Clearing happens on a copy, so the caller's project keeps its history and observers.
    Project song = project;
    song.undo_list.clear();
    song.redo_list.clear();
    song.observers = {};
    return song;
}

// The placement queries as first written, every round reading the whole song: what the queries the program runs
// must give on any song.
inline bool overlaps_by_scan(const Project& project, TrackId track_id, float start, float end)
{
    // Clips may touch or overlap by up to this much without counting: against a clip from 0 to 4,
    // a start of 3.9995 is free, while 3.99 overlaps.
    const float tol = 0.001f;
    for (const Clip& clip : project.clips) {
        if (clip.track_id == track_id && clip.start + tol < end && clip.start + clip.length - tol > start) return true;
    }
    return false;
}

inline float free_start_by_rounds(const Project& project, TrackId track_id, float wanted_start, float length)
{
    const float tol = 0.001f;
    float start = std::fmax(wanted_start, 0.0f);
    if (project.clips.empty()) return start;
    const float len = std::fmax(length, tol);
    // A clip that blocked ends at or before the next start and cannot block again, so one round
    // more than there are clips is enough. With clips at 0-4 and 4-6, a wanted start of 1 and
    // length 2 moves to 4, then to 6.
    for (std::size_t round = 0; round <= project.clips.size(); ++round) {
        bool blocked = false;
        float latest_end = start;
        for (const Clip& clip : project.clips) {
            if (clip.track_id != track_id) continue;
            if (!(clip.start + tol < start + len && clip.start + clip.length - tol > start)) continue;
            const float end = clip.start + clip.length;
            if (!blocked || end >= latest_end) latest_end = end;
            blocked = true;
        }
        if (!blocked) return start;
        start = latest_end;
    }
    return start;
}

inline std::optional<TrackId> track_with_room_by_scan(const Project& project, TrackId track_id, float start,
                                                      float length)
{
    const auto fits = [&](const Track& t) {
        return (t.kind == TrackKind::Audio || t.kind == TrackKind::Midi) &&
               !overlaps_by_scan(project, t.id, start, start + length);
    };
    std::size_t first = 0;
    for (std::size_t i = 0; i < project.tracks.size(); ++i) {
        if (project.tracks[i].id != track_id) continue;
        if (fits(project.tracks[i])) return track_id;
        first = i + 1;
        break;
    }
    // The search starts after the requested track and wraps round: with four tracks and index 2
    // full, it tries 3, 0, 1, 2. An unknown id leaves `first` at 0, so the search runs from the
    // top.
    for (std::size_t k = 0; k < project.tracks.size(); ++k) {
        const Track& track = project.tracks[(first + k) % project.tracks.size()];
        if (fits(track)) return track.id;
    }
    return std::nullopt;
}

}  // namespace daw
