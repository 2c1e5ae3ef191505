// The beat sequencer's loads against a real engine (on a device the test plays itself) and the program's own
// describer: every road that gives a row a sample (a drop on the row, a drop on the sampler, the sampler's
// load action, a preview) decodes a file once, the sampler's texts included, and a file the engine already
// plays (placed on the timeline, or on another row) is not decoded again; a row's long sample replaced by a
// small one is freed, its preview cut short; a load that fails says why, in the timeline's words, under the
// tag of the road that asked.
#include "beatsequencer/beat_session.hpp"
#include "import/importer.hpp"

#include "support/audio_fixtures.hpp"
#include "support/engine_import_rig.hpp"
#include "support/manual_timers.hpp"
#include "support/temp_tree.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace zorvi {
namespace {

struct ShownView final : BeatView {
    std::int32_t selected = 0;
    std::vector<std::string> shown;  // a sample's name, or "" for cleared texts
    bool alive() const override { return true; }
    void show_model(const BeatModel&) override {}
    std::int32_t selected_row() const override { return selected; }
    void set_selected_row(std::int32_t row) override { selected = row; }
    void show_sample(const SampleInfo* info, const std::string&) override { shown.push_back(info ? info->name : ""); }
    void open_sampler() override {}
};

struct Clocks {
    test::ManualClock loads;
    test::ManualClock descriptions;
    test::TimerBank release_timers;
};

// The session as the program wires it to its engine, with the rig's song.
struct BeatEngineRig : Clocks, test::EngineImportRig {
    std::shared_ptr<ShownView> view = std::make_shared<ShownView>();
    std::shared_ptr<BeatSession> session = std::make_shared<BeatSession>();
    std::ostringstream log;

    BeatEngineRig() : test::EngineImportRig(release_timers.factory())
    {
        session->project = project;
        session->dirty = std::make_shared<DirtyFlag>(false);
        session->sound = engine_beat_sound(&engine);
        session->view = view;
        session->loader = std::make_shared<SampleLoaderState>();
        session->loader->make_timer = loads.factory();
        session->loader->log = &log;
        session->loader->store = &store();
        session->log = &log;
        session->describe = worker_sample_describer(descriptions.factory(), session->sound.rate, store());
    }
    DecodeStore& store() const { return *clip_cache->store; }
    // Ticks the loads' and the descriptions' timers until `done` holds.
    bool tick_until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + test::kGenerousWait;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            test::tick_once(*loads.state);
            test::tick_once(*descriptions.state);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The loads answered and the sampler showing `name`: whatever decoded the file for its texts is done.
    bool shows(const std::string& name)
    {
        return tick_until(
            [&] { return session->loader->queue.empty() && !view->shown.empty() && view->shown.back() == name; });
    }
    const std::optional<std::string>& row_path(std::size_t row)
    {
        return project->patterns[project->current_pattern].rows.at(row).sample_path;
    }
};

std::string tone(test::TempTree& tree, const std::string& name, double seconds)
{
    return test::write_audio(tree.path(name), test::tone_with_silence(0, seconds, 0, 2, 44100), 2, 44100);
}

TEST(BeatEngine, EveryRoadThatGivesARowASampleDecodesItOnce)
{
    using Road = std::function<void(BeatEngineRig&, const std::string& path)>;
    const struct {
        const char* road;
        Road give;
        std::size_t row;
    } roads[] = {
        {"dropped on row 1",
         [](BeatEngineRig& rig, const std::string& p) { on_beat_sample_dropped(rig.session, 1, p); }, 1},
        {"dropped on the sampler, row 2 selected",
         [](BeatEngineRig& rig, const std::string& p) {
             rig.view->selected = 2;
             on_sampler_sample_dropped(rig.session, "", p);
         },
         2},
        {"chosen with the sampler's load action for row 3, selected",
         [](BeatEngineRig& rig, const std::string& p) {
             rig.view->selected = 3;
             on_sampler_file_chosen(rig.session, 3, p);
         },
         3},
    };
    test::TempTree tree;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        BeatEngineRig rig;
        const std::string path = tone(tree, std::string("loop") + std::to_string(road.row) + ".wav", 2.0);
        const std::uint64_t before = shared_decodes_started(rig.store());
        road.give(rig, path);
        ASSERT_TRUE(rig.shows(clip_name_of_path(path)));
        EXPECT_EQ(rig.row_path(road.row), path);
        EXPECT_EQ(daw::cached_sample_state(rig.engine, path), true);
        // A preview of the row, and the same file given to another row, take the engine's buffer.
        preview_beat_row(rig.session, static_cast<std::int64_t>(road.row));
        on_beat_sample_dropped(rig.session, 5, path);
        ASSERT_TRUE(rig.tick_until([&] { return rig.row_path(5) == path; }));
        EXPECT_EQ(shared_decodes_started(rig.store()), before + 1);
        EXPECT_TRUE(rig.log.str().find("não decodificou") == std::string::npos) << rig.log.str();
    }
}

TEST(BeatEngine, AFileOnTheTimelineIsNotDecodedAgainForARow)
{
    test::TempTree tree;
    BeatEngineRig rig;
    const std::string path = tone(tree, "placed.wav", 2.0);
    test::ManualClock import_clock;
    ImportContext context = new_import_context(import_clock.factory(), rig.store());
    request_decode(path, 0, 0, 120, rig.targets, context);
    ASSERT_TRUE(import_clock.tick_until([&] { return !*context.running; }));
    ASSERT_EQ(rig.project->clips.size(), 1u);
    const std::uint64_t before = shared_decodes_started(rig.store());
    on_beat_sample_dropped(rig.session, 0, path);
    ASSERT_TRUE(rig.shows("placed"));
    EXPECT_EQ(rig.row_path(0), path);
    EXPECT_EQ(shared_decodes_started(rig.store()), before);
}

// The other way round: a file a row holds, dropped on the timeline (straight away, or after its hover's
// prefetch), is placed from the row's decode, tiles and buffer alike.
TEST(BeatEngine, AFileOnARowIsNotDecodedAgainForTheTimeline)
{
    using Road = std::function<void(BeatEngineRig&, const std::string& path, ImportContext& context)>;
    const struct {
        const char* road;
        Road drop;
    } roads[] = {
        {"dropped", [](BeatEngineRig& rig, const std::string& p,
                       ImportContext& context) { import_audio_file(p, 0, 0, 120, rig.targets, context); }},
        {"hovered, then dropped",
         [](BeatEngineRig& rig, const std::string& p, ImportContext& context) {
             clip_cache_prefetch(*rig.clip_cache, p);
             ASSERT_TRUE(rig.tick_until([&] { return clip_cache_prefetches_in_flight(rig.store()) == 0; }));
             import_audio_file(p, 0, 0, 120, rig.targets, context);
             clip_cache_release_spares(*rig.clip_cache);
         }},
    };
    test::TempTree tree;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        BeatEngineRig rig;
        const std::string path = tone(tree, std::string("row-") + std::to_string(&road - roads) + ".wav", 2.0);
        on_beat_sample_dropped(rig.session, 0, path);
        ASSERT_TRUE(rig.tick_until([&] { return rig.row_path(0) == path; }));
        const daw::SampleHandle row_buffer = daw::find_sample(rig.engine, path);
        ASSERT_TRUE(row_buffer);
        const std::uint64_t before = shared_decodes_started(rig.store());
        test::ManualClock import_clock;
        ImportContext context = new_import_context(import_clock.factory(), rig.store());
        road.drop(rig, path, context);
        ASSERT_TRUE(import_clock.tick_until([&] { return !*context.running; }));
        ASSERT_EQ(rig.project->clips.size(), 1u);
        EXPECT_EQ(shared_decodes_started(rig.store()), before);
        EXPECT_EQ(daw::find_sample(rig.engine, path), row_buffer);
        const ClipCacheEntry* placed = clip_cache_find(*rig.clip_cache, path);
        ASSERT_TRUE(placed && placed->file->tiles);
        EXPECT_EQ(placed->file->tiles->sample_count, 2u * 44100);
    }
}

// A row naming a file the engine does not hold yet (a pasted pattern's, say) is silent in the snapshot, which
// never decodes on the main thread; a switched-on step loads the file in the background, and the snapshot
// published once it has arrived plays it.
TEST(BeatEngine, ARowsFileLoadsOffTheMainThreadAndTheNextSnapshotPlaysIt)
{
    test::TempTree tree;
    BeatEngineRig rig;
    const std::string path = tone(tree, "pasted.wav", 0.5);
    const auto row_sample = [&] { return rig.engine.snapshot_slot->published->rows.at(4).sample; };
    rig.project->patterns[0].rows[4].sample_path = path;
    on_toggle_step(rig.session, 4 * 16, true);
    rig.publish();
    *rig.session->dirty = false;
    EXPECT_FALSE(row_sample());
    ASSERT_TRUE(rig.tick_until([&] { return daw::cached_sample_state(rig.engine, path) == true; }));
    EXPECT_TRUE(static_cast<bool>(*rig.session->dirty));
    rig.publish();
    EXPECT_TRUE(row_sample());
}

// The rig's publish is the republish tick's: a snapshot for the render, then the release of what nothing uses.
TEST(BeatEngine, ARowsLongSampleReplacedByASmallOneIsFreed)
{
    test::TempTree tree;
    BeatEngineRig rig;
    const std::string small = tone(tree, "small.wav", 0.4);
    const std::string long_one = tone(tree, "long.wav", 20.0);
    on_beat_sample_dropped(rig.session, 0, small);
    ASSERT_TRUE(rig.shows("small"));
    rig.publish();
    rig.render();
    const std::size_t small_only = daw::sample_cache_bytes(rig.engine);

    on_beat_sample_dropped(rig.session, 0, long_one);
    ASSERT_TRUE(rig.shows("long"));
    rig.publish();
    rig.render();  // its preview sounds, and the render plays the snapshot with it
    ASSERT_GT(daw::sample_cache_bytes(rig.engine), small_only);

    on_beat_sample_dropped(rig.session, 0, small);
    ASSERT_TRUE(rig.shows("small"));
    rig.publish();
    // Two buffers: the render takes the new snapshot and the long sample's preview, which would play for 20 s,
    // ends; the release's next look then frees the buffer.
    for (int i = 0; i < 2; ++i) rig.render();
    for (std::size_t t = 0; t < rig.release_timers.size(); ++t) {
        if (rig.release_timers.at(t).active) rig.release_timers.tick(t);
    }
    EXPECT_EQ(rig.release.waiting(), 0u);
    EXPECT_EQ(daw::sample_cache_bytes(rig.engine), small_only);
    EXPECT_EQ(daw::cached_sample_state(rig.engine, long_one), std::nullopt);
}

// What the timeline's worker road answers for the file: the reason it logs after "não decodificou: ".
std::string timeline_reason(const std::string& path)
{
    DecodeStore store;
    auto [tx, rx] = make_channel<ClipDecodeReply>();
    process_decode_job(store, DecodeJob{DecodeJob::Clip{std::move(tx), path, 120, 48000, {}}});
    std::optional<ClipDecodeReply> reply;
    if (rx.try_receive(reply) != TryReceive::Received || reply->ok()) return "(decoded)";
    return reply->error().message;
}

// An MP3 of one frame after its Info frame, cut short (435 bytes, made by an encoder from one frame of a sine).
constexpr const char* kOneFrameMp3 =
    "49443304000000000023545353450000000f0000034c61766635392e32372e3130300000000000000000000000fffb40c0000000"
    "0000000000000000000000000000496e666f0000000f000000010000018600ffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffff000000004c61766335392e333700000000000000000000000024"
    "0211000000000000018626e3c2570000000000fffb50c400000a2c432e55948001811566233ad00007aac38e3385d364f1a1c108"
    "1c581f5e1f181c46041e89e5b32e5a0fa83b136bf0f860501404030282440c4e68d1a36c1f7880100431383fc1074e74f9ce5fce"
    "72feee9f772e0f83e0f87c100c4a00c1fd20010800010400186a3a187b7108004314e4646831b4ca35b8850081c6fb074a767330"
    "38a2662584c611848b7bafd6c11d01d3e03944982d5f85a8768c2896ff8ee18612e2447affe4899178bc625dfff2e99178bc8974"
    "bbfc4415054447bfe0aa0052b1803801d9803c";

std::string write_hex(const std::string& path, std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A file that does not decode says why in the timeline's words, on every road a file takes: on the error
// stream under the road's tag, and in the window's one line without it.
TEST(BeatEngine, AFailedLoadSaysWhyInTheTimelinesWordsOnEveryRoad)
{
    test::TempTree tree;
    const std::string one_frame = write_hex(tree.path("one frame.mp3"), kOneFrameMp3);
    const std::string fifo = tree.path("fifo/x.wav");
    std::filesystem::create_directories(tree.path("fifo"));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = tree.path("folder/x.flac");
    std::filesystem::create_directories(folder);
    using Road = std::function<void(BeatEngineRig&, const std::string& path, ImportContext& context)>;
    const struct {
        const char* road;
        const char* tag;  // "" for the timeline's, which logs to the error stream itself
        Road give;
    } roads[] = {
        {"dropped on the lanes", "",
         [](BeatEngineRig& rig, const std::string& p, ImportContext& context) {
             import_audio_file(p, 0, 0, 120, rig.targets, context);
         }},
        {"dragged from the explorer onto the lanes", "",
         [](BeatEngineRig& rig, const std::string& p, ImportContext& context) {
             request_decode(p, 0, 0, 120, rig.targets, context);
         }},
        {"dropped on a beat row", "[beat]",
         [](BeatEngineRig& rig, const std::string& p, ImportContext&) { on_beat_sample_dropped(rig.session, 1, p); }},
        {"dropped on the sampler", "[sampler]",
         [](BeatEngineRig& rig, const std::string& p, ImportContext&) {
             on_sampler_sample_dropped(rig.session, "", p);
         }},
        {"chosen with the sampler's load action", "[sampler]",
         [](BeatEngineRig& rig, const std::string& p, ImportContext&) { on_sampler_file_chosen(rig.session, 1, p); }},
    };
    for (const std::string& path : {one_frame, fifo, folder}) {
        const std::string why = timeline_reason(path);
        ASSERT_NE(why, "(decoded)");
        ASSERT_FALSE(why.empty());
        const std::string line = clip_name_of_path(path) + " não decodificou: " + why;
        for (const auto& road : roads) {
            SCOPED_TRACE(path + ", " + road.road);
            BeatEngineRig rig;
            std::vector<std::string> told;
            rig.targets.tell = [&](const std::string& l) { told.push_back(l); };
            rig.session->loader->tell = [&](const std::string& l) { told.push_back(l); };
            test::ManualClock import_clock;
            ImportContext context = new_import_context(import_clock.factory(), rig.store());
            road.give(rig, path, context);
            ASSERT_TRUE(import_clock.tick_until([&] { return !*context.running; }));
            ASSERT_TRUE(rig.tick_until([&] { return rig.session->loader->queue.empty(); }));
            EXPECT_EQ(told, std::vector<std::string>{line}) << "the window's line";
            if (*road.tag != '\0') {
                EXPECT_NE(rig.log.str().find(std::string(road.tag) + " " + line + "\n"), std::string::npos)
                    << rig.log.str();
            }
            EXPECT_TRUE(rig.project->clips.empty());
            EXPECT_FALSE(rig.row_path(1));  // nothing changed
        }
    }
}

}  // namespace
}  // namespace zorvi
