// What the piano roll costs with every note in view, 5,000 against 200 at the same zoom (the grid zoomed
// all the way out, as one looks at a whole clip), in the program's own window (offscreen, Qt's software
// renderer, the clip open in the docked piano roll):
//
//   bench pianoroll-dense ratio=<worst> paint=<r> undo=<r> wheel=<r> marquee=<r> clear=<r>
//                         ms=<paint>/<undo>/<wheel>/<marquee>/<clear>
//     A note painted by a press and release on the grid, an undo, a wheel notch over the grid, a Control
//     drag whose marquee selects every note of the clip (the inspector opens) and one over empty rows
//     that selects none (it closes), each timed from the input to the frame that shows it; each figure
//     the median at 5,000 notes over the median at 200, ratio the worst of them, ms the medians at
//     5,000. A notch that does not move the view, or a marquee that misses a note, fails the line.
//
//   bench pianoroll-open ratio=<r> ms=<ms>
//     From the request to open the clip to the first frame with its notes drawn, from a clip of one note:
//     ms the median at 5,000, ratio that over the median at 200.
//
//   bench pianoroll-memory ratio=<r> rss=<MB>/<MB>
//     The resident memory of a program that made the clip and shows it open, at 5,000 notes over the same
//     at 200 (each in a process of its own, run from this one, so neither inherits the other's heap).

#include "roll_driver.hpp"

#include "pianoroll/note_layer_item.hpp"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using roll_bench::Clock;
using roll_bench::fail;
using roll_bench::median;
using roll_bench::ms_since;
using roll_bench::resident_mb;
using roll_bench::Roll;

// The grid zoomed all the way out, and scrolled so that row 0 of the view is pitch 85: the notes fill
// pitches 60 … 83, and the rows above them stay empty to paint in.
constexpr double kBeatWidth = 24, kRowHeight = 12;
constexpr int kTopPitch = 85, kRows = 24;

// Note i of a dense clip: column after column of 24 pitches, a sixteenth each, four columns a beat, so
// 5,000 notes span 52 beats, 1,250 px: all in the docked grid's view (26 rows of it, 312 px).
daw::Note dense_note(int i)
{
    return {0, 60 + i % kRows, static_cast<float>(i / kRows) * 0.25f, 0.25f, 40 + (i * 7) % 88};
}

void show_everything(Roll& roll)
{
    roll.panel.setProperty("beatWidth", kBeatWidth);
    roll.panel.setProperty("rowHeight", kRowHeight);
    roll.panel.setProperty("scrollX", 0.0);
    roll.panel.setProperty("scrollY", kRowHeight * (127 - kTopPitch));
}

// Every note of the open clip lies within the grid's view.
void check_all_in_view(Roll& roll, int count)
{
    const daw::Note last = dense_note(count - 1);
    const double right = (last.start + last.length) * kBeatWidth, bottom = (kTopPitch - 60 + 1) * kRowHeight;
    if (right > roll.grid.width() || bottom > roll.grid.height()) {
        std::fprintf(stderr, "# the notes need %.0f × %.0f px, the view is %.0f × %.0f\n", right, bottom,
                     roll.grid.width(), roll.grid.height());
        fail("the notes do not all fit in the view");
    }
}

QQuickItem& blocks_of(Roll& roll)
{
    auto* blocks = roll.grid.findChild<QQuickItem*>(QStringLiteral("noteBlocks"));
    if (!blocks) fail("the grid has no note blocks");
    return *blocks;
}

struct Costs {
    std::vector<double> paint, undo, wheel, marquee, clear;
};

// The marquee over every note (from the empty row above them to past the last column, below the lowest
// row) and one over the empty rows above them, in the grid's view.
constexpr QPointF kMarqueeFrom{1, kRowHeight + 1}, kMarqueeTo{1300, (kTopPitch - 60 + 1) * kRowHeight + 6};
constexpr QPointF kClearFrom{1, 1}, kClearTo{400, kRowHeight - 2};

void dense_line(Roll& roll, const std::array<int, 2>& sizes, const std::array<int, 2>& clips)
{
    roll_bench::line_name() = "pianoroll-dense";
    std::array<Costs, 2> costs;
    constexpr int rounds = 7, per_open = 3;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            roll.app.window().open_piano_roll.raise(clips[s]);
            show_everything(roll);
            roll.timed([] {});
            check_all_in_view(roll, sizes[s]);
            const auto notes = static_cast<std::size_t>(sizes[s]);
            for (int i = 0; i < per_open; ++i) {
                Costs& c = costs[s];
                c.paint.push_back(roll.timed([&] { roll.press_and_release(roll.grid_point(200, 6)); }));
                if (roll.notes_of(clips[s]) != notes + 1) fail("the press painted no note");
                c.undo.push_back(roll.timed([&] { roll.app.window().undo.raise(); }));
                if (roll.notes_of(clips[s]) != notes) fail("the undo left the painted note");
                roll.wheel_down_and_up(roll.grid_point(300, 100), c.wheel);
                c.marquee.push_back(roll.timed([&] {
                    roll.drag(roll.grid_point(kMarqueeFrom.x(), kMarqueeFrom.y()),
                              roll.grid_point(kMarqueeTo.x(), kMarqueeTo.y()), Qt::ControlModifier);
                }));
                if (roll.selected_count() != sizes[s]) fail("the marquee did not select every note");
                c.clear.push_back(roll.timed([&] {
                    roll.drag(roll.grid_point(kClearFrom.x(), kClearFrom.y()),
                              roll.grid_point(kClearTo.x(), kClearTo.y()), Qt::ControlModifier);
                }));
                if (roll.selected_count() != 0) fail("the marquee over empty rows left notes selected");
            }
        }
    }
    const auto ratio = [&](std::vector<double> Costs::*what) {
        return median(costs[1].*what) / median(costs[0].*what);
    };
    const double paint = ratio(&Costs::paint), undo = ratio(&Costs::undo), wheel = ratio(&Costs::wheel);
    const double marquee = ratio(&Costs::marquee), clear = ratio(&Costs::clear);
    std::printf(
        "bench pianoroll-dense ratio=%.2f paint=%.2f undo=%.2f wheel=%.2f marquee=%.2f clear=%.2f "
        "ms=%.1f/%.1f/%.1f/%.1f/%.1f\n",
        std::max({paint, undo, wheel, marquee, clear}), paint, undo, wheel, marquee, clear, median(costs[1].paint),
        median(costs[1].undo), median(costs[1].wheel), median(costs[1].marquee), median(costs[1].clear));
    std::printf(
        "# pianoroll-dense: at 200 notes %.1f/%.1f/%.1f/%.1f/%.1f ms (paint/undo/wheel/marquee/clear), "
        "%zu samples each\n",
        median(costs[0].paint), median(costs[0].undo), median(costs[0].wheel), median(costs[0].marquee),
        median(costs[0].clear), costs[0].paint.size());
    std::fflush(stdout);
}

// From the request to open `clip` to the end of the first frame after its `count` notes reached the
// drawing.
double open_time(Roll& roll, int clip, int count)
{
    QQuickItem& blocks = blocks_of(roll);
    QCoreApplication::processEvents();
    const auto t0 = Clock::now();
    roll.app.window().open_piano_roll.raise(clip);
    const auto* drawing = qobject_cast<const zorvi::NoteLayerItem*>(&blocks);
    if (!drawing) fail("the note blocks are no note drawing");
    while (drawing->note_count() != count) {
        if (ms_since(t0) > 30000) fail("the clip's notes never reached the grid");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    roll.framed = false;
    roll.native.update();
    while (!roll.framed) {
        if (ms_since(t0) > 30000) fail("no frame came");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return ms_since(t0);
}

void open_line(Roll& roll, const std::array<int, 2>& sizes, const std::array<int, 2>& clips, int single)
{
    roll_bench::line_name() = "pianoroll-open";
    std::array<std::vector<double>, 2> times;
    for (int round = 0; round < 9; ++round) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            open_time(roll, single, 1);
            show_everything(roll);
            roll.timed([] {});
            times[s].push_back(open_time(roll, clips[s], sizes[s]));
        }
    }
    std::printf("bench pianoroll-open ratio=%.2f ms=%.1f\n", median(times[1]) / median(times[0]), median(times[1]));
    std::printf("# pianoroll-open: at 200 notes %.1f ms, %zu samples each\n", median(times[0]), times[0].size());
    std::fflush(stdout);
}

// The child's side of the memory line: the clip made and shown open, a few frames drawn, then the RSS.
int resident_with(int count)
{
    roll_bench::Session session = roll_bench::open_session();
    Roll& roll = *session.roll;
    const int clip = roll_bench::make_clip(roll, 0, count, dense_note);
    roll.app.window().open_piano_roll.raise(clip);
    show_everything(roll);
    for (int i = 0; i < 5; ++i) roll.timed([] {});
    check_all_in_view(roll, count);
    std::printf("rss=%.2f\n", resident_mb());
    return 0;
}

void memory_line(const QString& self)
{
    roll_bench::line_name() = "pianoroll-memory";
    const auto child = [&](int count) {
        return roll_bench::resident_mb_of_run(self, {QStringLiteral("--resident-with"), QString::number(count)});
    };
    const double small = child(200), large = child(5000);
    std::printf("bench pianoroll-memory ratio=%.3f rss=%.1f/%.1f\n", large / small, large, small);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    roll_bench::use_offscreen_screen(scratch);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--resident-with")) return resident_with(args[2].toInt());

    {
        roll_bench::Session session = roll_bench::open_session();
        Roll& roll = *session.roll;
        constexpr std::array<int, 2> sizes = {200, 5000};
        std::array<int, 2> clips{};
        for (std::size_t s = 0; s < sizes.size(); ++s)
            clips[s] = roll_bench::make_clip(roll, static_cast<int>(s), sizes[s], dense_note);
        const int single = roll_bench::make_clip(roll, 2, 1, dense_note);
        show_everything(roll);
        dense_line(roll, sizes, clips);
        open_line(roll, sizes, clips, single);
    }
    memory_line(app.applicationFilePath());
    return 0;
}
