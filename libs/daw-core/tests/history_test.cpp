// Change records reaching the observers, and undo and redo moving them between the two stacks.
#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

namespace daw {
namespace {

// Drives a default project through edits, undo and redo, then checks both the clips or tracks that
// result and what the observers were told on the way. The fixture gives each test its own project,
// and watch() subscribes an observer that appends to the shared log, so entries stand in call
// order. Tests that care only about later calls subscribe after their setup edits, which keeps
// those out of the log. The stack sizes copied during a call show whether a record had reached a
// list by then.
struct Seen {
    std::size_t slot;
    ChangeRecord record;
    bool reverse;
    std::size_t undo_size;  // the stacks as the observer found them
    std::size_t redo_size;
};

class History : public testing::Test {
protected:
    Project project = project_new();
    std::vector<Seen> seen;

    // An observer that logs what it is told. Looking at the stacks from inside is for this test only.
    std::size_t watch(std::size_t tag)
    {
        // The result is the slot that subscribe chose, which need not equal the tag. The lambda
        // keeps the fixture's address, which holds because the project storing it is a member of
        // the same fixture.
        return subscribe(project, [this, tag](const ChangeRecord& record, bool reverse) {
            seen.push_back({tag, record, reverse, project.undo_list.size(), project.redo_list.size()});
        });
    }

    ClipId clip(TrackId track, float start, float length, float offset = 0.0f)
    {
        return add_clip(project, track, ClipKind::Audio, "clip", start, length, offset, std::nullopt).value();
    }
};

TEST_F(History, ObserversSeeANewRecordBeforeItIsOnTheUndoList)
{
    watch(0);
    const ClipId id = clip(0, 0.0f, 4.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].record.kind, ChangeKind::ClipAdded);
    EXPECT_EQ(seen[0].record.first->id, id);
    EXPECT_FALSE(seen[0].reverse);
    // Zero during the call and one afterwards: the record is pushed only once the observers have
    // run.
    EXPECT_EQ(seen[0].undo_size, 0u);
    ASSERT_EQ(project.undo_list.size(), 1u);
    EXPECT_EQ(project.undo_list.back(), seen[0].record);
}

TEST_F(History, ObserversSeeAnUndoneRecordBeforeItIsOnTheRedoList)
{
    clip(0, 0.0f, 4.0f);
    watch(0);
    ASSERT_TRUE(undo(project));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].reverse);
    // The add left one record here, so zero on both lists means that during the call the record
    // has left the undo list and is not yet on the redo list.
    EXPECT_EQ(seen[0].undo_size, 0u);
    EXPECT_EQ(seen[0].redo_size, 0u);
    EXPECT_EQ(project.redo_list.size(), 1u);
    EXPECT_TRUE(project.clips.empty());

    ASSERT_TRUE(redo(project));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[1].reverse);
    EXPECT_EQ(seen[1].undo_size, 0u);
    EXPECT_EQ(project.undo_list.size(), 1u);
    EXPECT_EQ(project.clips.size(), 1u);
}

TEST_F(History, UndoAndRedoOnEmptyStacksDoNothing)
{
    watch(0);
    // Comparing whole projects works despite the subscribed lambda, because observer slots compare
    // only by whether they are filled.
    const Project before = project;
    EXPECT_FALSE(undo(project));
    EXPECT_FALSE(redo(project));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(project, before);
}

TEST_F(History, ObserversAreCalledInSlotOrderSkippingEmptySlots)
{
    watch(0);
    watch(1);
    watch(2);
    // Emptying the slot in place, rather than erasing it, keeps the third observer at index 2.
    project.observers.entries[1] = nullptr;
    add_track(project, TrackKind::Midi, "Keys");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].slot, 0u);
    EXPECT_EQ(seen[1].slot, 2u);
    EXPECT_EQ(seen[0].record, seen[1].record);
}

TEST_F(History, SubscribeFillsTheFirstEmptySlotOrAppends)
{
    EXPECT_EQ(watch(0), 0u);
    // With slots 1 and 2 empty, the next two subscriptions fill them in order; the last finds none
    // free and is appended as slot 3.
    project.observers.entries.push_back(nullptr);
    project.observers.entries.push_back(nullptr);
    EXPECT_EQ(watch(1), 1u);
    EXPECT_EQ(watch(2), 2u);
    EXPECT_EQ(watch(3), 3u);
}

TEST_F(History, UndoingADeletionPutsTheClipBackAtTheEnd)
{
    const ClipId a = clip(0, 0.0f, 1.0f);
    const ClipId b = clip(1, 0.0f, 1.0f);
    const Clip original = project.clips.front();
    ASSERT_TRUE(delete_clip(project, a));
    ASSERT_TRUE(undo(project));
    ASSERT_EQ(project.clips.size(), 2u);
    // Deleting the first clip moved the other to index 0, and undo appends, so the order is now b,
    // a instead of a, b.
    EXPECT_EQ(project.clips[0].id, b);
    EXPECT_EQ(project.clips[1], original);
    // The clip to remove now sits at index 1, not at 0 where it was first deleted, so going by its
    // old position would take the wrong one.
    ASSERT_TRUE(redo(project));
    ASSERT_EQ(project.clips.size(), 1u);
    EXPECT_EQ(project.clips[0].id, b);
}

TEST_F(History, UndoingASplitRestoresTheClipAndRedoAppendsTheRightPartAgain)
{
    const ClipId a = clip(0, 2.0f, 4.0f);
    const ClipId other = clip(1, 0.0f, 1.0f);
    const Clip original = project.clips.front();
    const ClipId right = split_clip(project, a, 3.0f).value();
    const std::vector<Clip> after_split = project.clips;

    ASSERT_TRUE(undo(project));
    ASSERT_EQ(project.clips.size(), 2u);
    EXPECT_EQ(project.clips[0], original);
    EXPECT_EQ(project.clips[1].id, other);

    ASSERT_TRUE(redo(project));
    // Comparing the whole list shows that redo brings back the right part with its former id and
    // place, not as a new clip.
    EXPECT_EQ(project.clips, after_split);
    EXPECT_EQ(project.clips.back().id, right);
}

TEST_F(History, UndoingAGlueRestoresTheFirstClipAndAppendsTheSecond)
{
    const ClipId a = clip(0, 0.0f, 4.0f);
    // Starts where the first clip ends (0 + 4), with an offset that carries on from there as well.
    // The third clip is added after it so that undo's appending shows: a, b, c comes back as a, c,
    // b.
    const ClipId b = clip(0, 4.0f, 2.0f, 4.0f);
    const ClipId c = clip(2, 0.0f, 1.0f);
    const Clip first = project.clips[0];
    const Clip second = project.clips[1];
    ASSERT_EQ(glue_clip(project, a), b);

    ASSERT_TRUE(undo(project));
    ASSERT_EQ(project.clips.size(), 3u);
    EXPECT_EQ(project.clips[0], first);
    EXPECT_EQ(project.clips[1].id, c);
    EXPECT_EQ(project.clips[2], second);

    ASSERT_TRUE(redo(project));
    ASSERT_EQ(project.clips.size(), 2u);
    EXPECT_EQ(project.clips[0].length, 6.0f);
    EXPECT_EQ(project.clips[1].id, c);
}

TEST_F(History, UndoingATrackRemovesItAndRedoAppendsIt)
{
    const TrackId id = add_track(project, TrackKind::Bus, "Bus");
    const Track added = project.tracks.back();
    ASSERT_TRUE(undo(project));
    EXPECT_EQ(project.tracks, project_new().tracks);
    ASSERT_TRUE(redo(project));
    ASSERT_EQ(project.tracks.size(), 11u);
    EXPECT_EQ(project.tracks.back(), added);
    EXPECT_EQ(project.tracks.back().id, id);
}

TEST_F(History, ANewEditAfterUndoEmptiesTheRedoList)
{
    const ClipId a = clip(0, 0.0f, 4.0f);
    ASSERT_TRUE(rename_clip(project, a, "one"));
    ASSERT_TRUE(undo(project));
    ASSERT_EQ(project.redo_list.size(), 1u);
    // The undone rename is waiting on the redo list; recording this edit must discard it.
    ASSERT_TRUE(set_clip_gain(project, a, -6.0f));
    EXPECT_TRUE(project.redo_list.empty());
    EXPECT_FALSE(redo(project));
}

TEST_F(History, AnEditThatChangesNothingStillRecords)
{
    const ClipId a = clip(0, 0.0f, 4.0f);
    ASSERT_TRUE(set_clip_gain(project, a, -3.0f));
    ASSERT_TRUE(undo(project));
    watch(0);
    // Undo has put the gain back to 0, so this sets the value already there and the record's
    // before and after copies match. It still counts as a new edit: it joins the add on the undo
    // list and clears the redo list.
    ASSERT_TRUE(set_clip_gain(project, a, 0.0f));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].record.first, seen[0].record.second);
    EXPECT_EQ(project.undo_list.size(), 2u);
    EXPECT_TRUE(project.redo_list.empty());
}

TEST_F(History, ARecordWhoseClipIsGoneStillMovesAndIsAnnounced)
{
    const ClipId a = clip(0, 0.0f, 4.0f);
    ASSERT_TRUE(rename_clip(project, a, "renamed"));
    project.clips.clear();  // as if something outside the history had removed it
    watch(0);
    // With no clip left to rename, undo still succeeds and moves the record, and redo moves it
    // back, so both records end on the undo list.
    ASSERT_TRUE(undo(project));
    EXPECT_TRUE(project.clips.empty());
    ASSERT_TRUE(redo(project));
    EXPECT_TRUE(project.clips.empty());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].record.kind, ChangeKind::ClipRenamed);
    EXPECT_EQ(project.undo_list.size(), 2u);
}

TEST_F(History, UndoAndRedoLeaveMixerAndPatternsAlone)
{
    const ClipId a = clip(0, 0.0f, 4.0f);
    // Written straight into the project, so no record exists for these two values. Undoing the
    // deletion and then the add must not reset them, as restoring a snapshot of the whole project
    // would.
    project.tracks[0].channel.volume = 0.3f;
    project.patterns[0].steps[0][0] = 1;
    ASSERT_TRUE(delete_clip(project, a));
    ASSERT_TRUE(undo(project));
    ASSERT_TRUE(undo(project));
    EXPECT_EQ(project.tracks[0].channel.volume, 0.3f);
    EXPECT_EQ(project.patterns[0].steps[0][0], 1);
}

TEST(HistoryDeathTest, SubscribingFromInsideAnObserverStopsTheProgram)
{
    Project project = project_new();
    // The nested subscribe runs only when add_track announces its record. EXPECT_DEATH executes
    // that in a child process and matches the text against its error output, so the test program
    // itself survives.
    subscribe(project, [&project](const ChangeRecord&, bool) { subscribe(project, [](const ChangeRecord&, bool) {}); });
    EXPECT_DEATH(add_track(project, TrackKind::Audio, "x"), "inside a project observer");
}

}  // namespace
}  // namespace daw
