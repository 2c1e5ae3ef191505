// What the timeline's tests share: a song with its view models and observers subscribed as the program
// subscribes them, a plain window, and a tester on every model.
#pragma once

#include "arrangement/models.hpp"
#include "arrangement/timeline.hpp"
#include "arrangement/timeline_window.hpp"
#include "support/prefetch_wait.hpp"
#include "support/qt_app.hpp"
#include "waveform/waveform_follow.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvi::test {

// Sets up a song that timeline tests can edit and then compare with what the views hold. Song
// creates the project, fills the models from it and then subscribes its observers, so later edits
// reach the rows, the tiles and a change counter. Handlers get everything through one context,
// whose window is a FakeWindow of plain stored values unless a test passes its own. Song's members
// depend on their declaration order, because the constructor body and the model testers use those
// declared earlier.
struct FakeWindow final : TimelineWindow {
    int bpm_ = 120;
    int beats_per_bar_ = 4;
    int bar_count_ = 32;
    bool snap_ = true;
    int selected_clip_ = -1;
    float zoom_x_ = 1, zoom_y_ = 1, scroll_x_ = 0, scroll_y_ = 0;
    float max_scroll_x_ = 100000, max_scroll_y_ = 100000, lanes_left_ = 0, lanes_top_ = 25;

    int bpm() const override { return bpm_; }
    int beats_per_bar() const override { return beats_per_bar_; }
    int bar_count() const override { return bar_count_; }
    void set_bar_count(int bars) override { bar_count_ = bars; }
    bool snap_enabled() const override { return snap_; }
    int selected_clip() const override { return selected_clip_; }
    void set_selected_clip(int id) override { selected_clip_ = id; }
    float zoom_x() const override { return zoom_x_; }
    void set_zoom_x(float z) override { zoom_x_ = z; }
    float zoom_y() const override { return zoom_y_; }
    void set_zoom_y(float z) override { zoom_y_ = z; }
    float scroll_x() const override { return scroll_x_; }
    // Stored as given, with no clamp to max_scroll_x_, so a test reads back exactly the value the
    // calling code computed.
    void set_scroll_x(float s) override { scroll_x_ = s; }
    float scroll_y() const override { return scroll_y_; }
    void set_scroll_y(float s) override { scroll_y_ = s; }
    float max_scroll_x() const override { return max_scroll_x_; }
    float max_scroll_y() const override { return max_scroll_y_; }
    float lanes_left() const override { return lanes_left_; }
    float lanes_top() const override { return lanes_top_; }
};

// The default song (ten tracks), its models filled and kept in step, the tile observer beside them.
struct Song {
    // The observer and the handlers see `shown` when given (a real window), else `window`.
    explicit Song(std::shared_ptr<TimelineWindow> shown = nullptr)
    {
        // The member initialisers have already run, so `window` exists here. When another window
        // is passed in, the FakeWindow is still created but not connected, and changing its fields
        // does not affect the handlers.
        if (!shown) shown = window;
        context.project = std::make_shared<daw::Project>(daw::project_new());
        context.models = models;
        context.tiles = std::make_shared<WaveformTileCache>(256);
        context.clip_cache = std::make_shared<test::CacheWithStore>();
        context.transport = daw::make_shared_transport();
        context.window = shown;
        // The context points into this Song here, and the prefetch callback below captures `this`,
        // so a copy of the context must not be used after the Song is gone.
        context.log = &log;
        context.prefetch = [this](const std::string& path) { prefetched.push_back(path); };
        // Filled before the view observer is subscribed, so that observer starts from complete
        // models and has only later changes to follow.
        fill_view_models(*context.models, project());
        // Ignores the direction flag, so a change reported in reverse raises the count too; it
        // never goes down.
        daw::subscribe(project(), [this](const daw::ChangeRecord&, bool) { ++dirty_marks; });
        daw::subscribe(project(), make_view_observer(context.models, shown));
        // Captures the shared pointer by value, so the subscription itself keeps the tile cache
        // alive.
        daw::subscribe(project(), [tiles = context.tiles](const daw::ChangeRecord& r, bool reverse) {
            follow_clip_edit(*tiles, r, reverse);
        });
    }

    daw::Project& project() { return *context.project; }
    ClipListModel& clips() { return context.models->clips; }
    ListModel& names() { return context.models->track_names; }
    ListModel& colours() { return context.models->track_colors; }

    // A refused clip throws, so callers can use the returned id without checking it.
    daw::ClipId add(daw::TrackId track, float start, float length, daw::ClipKind kind = daw::ClipKind::Audio,
                    std::string name = "clip", std::optional<std::string> path = std::nullopt)
    {
        const auto id = daw::add_clip(project(), track, kind, std::move(name), start, length, 0, std::move(path));
        if (!id) throw std::runtime_error("add_clip refused");
        return *id;
    }
    // The reference points into project().clips, so look the clip up again after an edit that may
    // add or remove clips.
    const daw::Clip& clip(daw::ClipId id)
    {
        for (const daw::Clip& c : project().clips)
            if (c.id == id) return c;
        throw std::runtime_error("no clip " + std::to_string(id));
    }
    bool has_clip(daw::ClipId id)
    {
        for (const daw::Clip& c : project().clips)
            if (c.id == id) return true;
        return false;
    }
    const ClipRow& row_of(daw::ClipId id)
    {
        const auto at = clips().find(static_cast<int>(id));
        if (!at) throw std::runtime_error("no row " + std::to_string(id));
        return clips().row(*at);
    }
    // The rows as the project would give them now, in model order: the test of "view and song agree".
    void expect_rows_match_project()
    {
        // The loop below visits rows only, so a clip without a row would slip through: with three
        // clips and two correct rows, each comparison would pass. This count catches that. A
        // failure returns from this helper, not from the calling test.
        ASSERT_EQ(clips().count(), static_cast<int>(project().clips.size()));
        for (const ClipRow& row : clips().rows()) {
            ClipRow expected = clip_to_row(clip(static_cast<daw::ClipId>(row.id)), *models->images);
            // Selection is not among the inputs of clip_to_row, so it is taken from the row itself
            // and thereby left out of the comparison.
            expected.selected = row.selected;
            EXPECT_EQ(row, expected) << "row of clip " << row.id;
        }
    }
    std::vector<int> row_ids()
    {
        std::vector<int> ids;
        for (const ClipRow& row : clips().rows()) ids.push_back(row.id);
        return ids;
    }

    // The comma expression calls qt_app() and then yields true. Members initialise in declaration
    // order, so this must stay first for the call to precede the creation of the models.
    bool app_ready = (qt_app(), true);
    std::shared_ptr<ViewModels> models = std::make_shared<ViewModels>();
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    TimelineContext context;
    std::ostringstream log;
    std::vector<std::string> prefetched;
    int dirty_marks = 0;
    // Declared after `models`, whose lists the testers point at, and so destroyed before it. They
    // are attached before the constructor body runs, which means the initial fill is checked as
    // well; in Fatal mode a broken model rule aborts the test program.
    QAbstractItemModelTester clip_tester{&models->clips, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester name_tester{&models->track_names, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester colour_tester{&models->track_colors,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal};
};

}  // namespace zorvi::test
