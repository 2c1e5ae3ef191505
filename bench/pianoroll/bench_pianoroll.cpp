// What the piano roll costs at 5,000 notes against 200, in the same run:
//
//   bench pianoroll-republish ms=<median> reset-ratio=<r>
//     The view model alone: ms is the median time of one republish of a 5,000-note clip (the edit's note
//     list handed to the model, which finds the one changed row by id and reports only it); reset-ratio is
//     that time over handing the same list to a model that is rebuilt whole.
//
//   bench pianoroll-edit ratio=<worst> paint=<r> undo=<r> wheel=<r> ms=<paint>/<undo>/<wheel>
//     The program's own window (offscreen, Qt's software renderer), the clip open in the docked piano
//     roll: a note painted by a press and release on the grid, an undo, and a wheel notch over the grid,
//     each timed from the input to the frame that shows it. Each figure is the median at 5,000 notes over
//     the median at 200; ratio is the worst of the three, ms the medians at 5,000. The view shows the same
//     200 notes in both clips, so the figures are what the notes out of view cost.

#include "pianoroll/note_list_model.hpp"
#include "roll_driver.hpp"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using roll_bench::Clock;
using roll_bench::fail;
using roll_bench::median;
using roll_bench::ms_since;
using roll_bench::Roll;

void republish_line()
{
    constexpr int notes_in_clip = 5000, rounds = 201;
    std::vector<daw::Note> notes;
    for (int i = 0; i < notes_in_clip; ++i)
        notes.push_back({i + 1, 36 + i % 48, static_cast<float>(i) * 0.25f, 0.25f, 64 + i % 64});
    zorvi::NoteListModel model;
    model.publish(notes);
    std::vector<double> by_id, whole;
    for (int round = 0; round < rounds; ++round) {
        daw::Note& edited = notes[static_cast<std::size_t>((round * 37) % notes_in_clip)];
        edited.start += 0.25f;
        auto t0 = Clock::now();
        model.publish(notes);
        by_id.push_back(ms_since(t0));
        zorvi::NoteListModel fresh;  // the whole list anew, as a model replaced on every edit would be
        t0 = Clock::now();
        fresh.publish(notes);
        whole.push_back(ms_since(t0));
    }
    const double ms = median(by_id);
    std::printf("bench pianoroll-republish ms=%.3f reset-ratio=%.3f\n", ms, ms / median(whole));
    std::printf("# pianoroll-republish: %d notes, %d rounds, whole rebuild %.3f ms\n", notes_in_clip, rounds,
                median(whole));
}

// Note i of a clip. The first 200 fill the view the rounds look at: pitches 60 … 64, four a beat each,
// a sixteenth long, over beats 0 … 10. The rest lie beyond the view, from beat 20 to the grid's end (bar
// 64), 30 pitches lower down: a clip of 5,000 shows the very same notes as one of 200.
constexpr int kInView = 200;
daw::Note pattern_note(int i)
{
    if (i < kInView) return {0, 60 + i % 5, static_cast<float>(i / 5) * 0.25f, 0.25f, 100};
    const int j = i - kInView;
    return {0, 20 + j % 30, 20.0f + static_cast<float>(j / 30) * 1.45f, 0.5f, 100};
}

struct Costs {
    std::vector<double> paint, undo, wheel;
};

// One round on the open clip: a note painted in the empty row above the pattern, its undo, and a wheel
// notch down and back up (two samples).
void one_round(Roll& roll, Costs& costs, int clip, std::size_t notes_before)
{
    // Row 0 of the view is pitch 70; the pattern's top pitch 64 lies six rows below.
    const QPointF empty_cell = roll.grid_point(200, 10);
    costs.paint.push_back(roll.timed([&] { roll.press_and_release(empty_cell); }));
    if (roll.notes_of(clip) != notes_before + 1) fail("the press painted no note");
    costs.undo.push_back(roll.timed([&] { roll.app.window().undo.raise(); }));
    if (roll.notes_of(clip) != notes_before) fail("the undo left the painted note");
    roll.wheel_down_and_up(roll.grid_point(300, 100), costs.wheel);
}

void edit_line()
{
    roll_bench::line_name() = "pianoroll-edit";
    roll_bench::Session session = roll_bench::open_session();
    Roll& roll = *session.roll;
    QQuickItem* panel = &roll.panel;
    zorvi::Application* app = session.app.get();

    constexpr std::array<int, 2> sizes = {200, 5000};
    std::array<int, 2> clips{};
    for (std::size_t s = 0; s < sizes.size(); ++s)
        clips[s] = roll_bench::make_clip(roll, static_cast<int>(s), sizes[s], pattern_note);

    std::array<Costs, 2> costs;
    constexpr int rounds = 9, per_open = 3;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            app->window().open_piano_roll.raise(clips[s]);
            // The pattern's rows in view: row 0 is pitch 70.
            panel->setProperty("scrollY", 20.0 * (127 - 70));
            roll.timed([] {});
            for (int i = 0; i < per_open; ++i) one_round(roll, costs[s], clips[s], static_cast<std::size_t>(sizes[s]));
        }
    }
    const auto ratio = [&](std::vector<double> Costs::*what) {
        return median(costs[1].*what) / median(costs[0].*what);
    };
    const double paint = ratio(&Costs::paint), undo = ratio(&Costs::undo), wheel = ratio(&Costs::wheel);
    std::printf("bench pianoroll-edit ratio=%.2f paint=%.2f undo=%.2f wheel=%.2f ms=%.1f/%.1f/%.1f\n",
                std::max({paint, undo, wheel}), paint, undo, wheel, median(costs[1].paint), median(costs[1].undo),
                median(costs[1].wheel));
    std::printf("# pianoroll-edit: at 200 notes %.1f/%.1f/%.1f ms (paint/undo/wheel), %zu samples each\n",
                median(costs[0].paint), median(costs[0].undo), median(costs[0].wheel), costs[0].paint.size());
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    roll_bench::use_offscreen_screen(scratch);
    QGuiApplication app(argc, argv);
    republish_line();
    edit_line();
    return 0;
}
