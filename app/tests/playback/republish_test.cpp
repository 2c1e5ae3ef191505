// Republishing: many edits between two ticks make one snapshot, a tick during an edit waits, the timer
// runs only while the song is dirty, and without an engine there is no timer at all.
#include "playback/republish.hpp"
#include "support/manual_timers.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

struct Rig {
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<DirtyFlag> dirty = std::make_shared<DirtyFlag>(true);
    std::shared_ptr<ProjectEditing> editing = std::make_shared<ProjectEditing>();
    int publishes = 0;
    test::TimerBank timers;
    std::shared_ptr<RepublishTimer> timer;

    Rig()
    {
        daw::subscribe(*project, [d = dirty](const daw::ChangeRecord&, bool) { mark_project_dirty(*d); });
        timer = start_republish_timer({project, dirty, editing, [this](const daw::Project&) { ++publishes; }},
                                      timers.factory());
    }
};

TEST(Republish, FirstTickPublishesTheStartUpSongThenOnlyChanges)
{
    Rig rig;
    ASSERT_TRUE(rig.timer);
    EXPECT_EQ(rig.timers.at(0).interval, kRepublishInterval);
    EXPECT_TRUE(rig.timers.at(0).repeating);
    rig.timers.tick(0);
    EXPECT_EQ(rig.publishes, 1);
    rig.timers.tick(0);
    EXPECT_EQ(rig.publishes, 1);
}

// A clean song wakes nothing: the tick that publishes stops the timer, and the next change starts it
// again with a whole interval before its publish (a later change does not put that off).
TEST(Republish, TheTimerRunsOnlyWhileTheSongIsDirty)
{
    Rig rig;
    test::TimerState& timer = rig.timers.at(0);
    EXPECT_TRUE(timer.active) << "the start-up song is dirty";
    rig.timers.tick(0);
    EXPECT_FALSE(timer.active);
    EXPECT_FALSE(rig.timer->running());

    daw::add_clip(*rig.project, 0, daw::ClipKind::Midi, "c", 0, 1, 0, {});
    EXPECT_TRUE(timer.active);
    EXPECT_EQ(timer.starts, 2);
    *rig.dirty = true;  // a mixer or beat change while it already runs
    EXPECT_EQ(timer.starts, 2);
    rig.timers.tick(0);
    EXPECT_EQ(rig.publishes, 2);
    EXPECT_FALSE(timer.active);

    *rig.dirty = false;
    EXPECT_FALSE(timer.active) << "clearing the flag wakes nothing";
    rig.timer.reset();
    *rig.dirty = true;
    EXPECT_FALSE(timer.active) << "a released timer stays stopped";
}

TEST(Republish, TwentyEditsInOneIntervalMakeOneSnapshot)
{
    Rig rig;
    rig.timers.tick(0);
    for (int i = 0; i < 20; ++i) daw::add_clip(*rig.project, 0, daw::ClipKind::Midi, "c", float(i), 1, 0, {});
    rig.timers.tick(0);
    rig.timers.tick(0);
    EXPECT_EQ(rig.publishes, 2);
}

TEST(Republish, UndoAndRedoMakeTheSongDirty)
{
    Rig rig;
    daw::add_clip(*rig.project, 0, daw::ClipKind::Midi, "c", 0, 1, 0, {});
    rig.timers.tick(0);
    for (bool (*step)(daw::Project&) : {&daw::undo, &daw::redo}) {
        ASSERT_TRUE(step(*rig.project));
        EXPECT_TRUE(*rig.dirty);
        rig.timers.tick(0);
        EXPECT_FALSE(*rig.dirty);
    }
    EXPECT_EQ(rig.publishes, 3);
}

TEST(Republish, ATickDuringAnEditWaitsForTheNext)
{
    Rig rig;
    {
        EditingScope scope(*rig.editing);
        rig.timers.tick(0);
        EXPECT_EQ(rig.publishes, 0);
        EXPECT_TRUE(*rig.dirty);
        EXPECT_TRUE(rig.timers.at(0).active) << "the song still waits for its publish";
    }
    rig.timers.tick(0);
    EXPECT_EQ(rig.publishes, 1);
}

TEST(Republish, NoEngineNoTimer)
{
    test::TimerBank timers;
    auto project = std::make_shared<daw::Project>(daw::project_new());
    EXPECT_EQ(start_republish_timer({project, std::make_shared<DirtyFlag>(true), nullptr, nullptr}, timers.factory()),
              nullptr);
    EXPECT_EQ(timers.size(), 0u);
}

}  // namespace
}  // namespace zorvi
