#pragma once
// Readable failure output for the song records, and small builders shared by the tests.

#include <daw/core/project.hpp>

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
    Project song = project;
    song.undo_list.clear();
    song.redo_list.clear();
    song.observers = {};
    return song;
}

}  // namespace daw
