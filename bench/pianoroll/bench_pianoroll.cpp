// What a one-note edit costs the piano roll's view model, for a clip of 5,000 notes:
//   bench pianoroll-republish ms=<median> reset-ratio=<r>
// ms is the median time of one republish (the edit's note list handed to the model, which finds the one
// changed row by id and reports only it); reset-ratio is that time over the time of handing the same
// list to a model that is rebuilt whole, measured in the same run.

#include "pianoroll/note_list_model.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNotes = 5000;
constexpr int kRounds = 201;

std::vector<daw::Note> clip_notes() {
    std::vector<daw::Note> notes;
    for (int i = 0; i < kNotes; ++i)
        notes.push_back({i + 1, 36 + i % 48, static_cast<float>(i) * 0.25f, 0.25f, 64 + i % 64});
    return notes;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<daw::Note> notes = clip_notes();
    zorvi::NoteListModel model;
    model.publish(notes);
    std::vector<double> by_id, whole;
    for (int round = 0; round < kRounds; ++round) {
        daw::Note& edited = notes[static_cast<std::size_t>((round * 37) % kNotes)];
        edited.start += 0.25f;
        const auto t0 = Clock::now();
        model.publish(notes);
        const auto t1 = Clock::now();
        zorvi::NoteListModel fresh;  // the whole list anew, as a model replaced on every edit would be
        const auto t2 = Clock::now();
        fresh.publish(notes);
        const auto t3 = Clock::now();
        by_id.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        whole.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
    const double ms = median(by_id);
    std::printf("bench pianoroll-republish ms=%.3f reset-ratio=%.3f\n", ms, ms / median(whole));
    std::printf("# pianoroll-republish: %d notes, %d rounds, whole rebuild %.3f ms\n", kNotes, kRounds, median(whole));
    return 0;
}
