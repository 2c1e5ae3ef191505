// A file dropped from another program, end to end in the program's own wiring: the application built as
// `main` builds it (headless, with the machine's Vulkan device), a WAV and a FLAC written for the test
// and delivered to the main window as the window system delivers a drop from another program (drag
// enter, move and drop events carrying a text/uri-list), and the event loop run until the decode is
// placed. Each becomes a clip named after its file on the track and beat under the pointer, in the
// window's clip model and its track's lane, with its waveform drawn on the graphics card and served to
// the markup; undo and redo take it out and bring it back.
//
// ZORVI_TEST_SCREENSHOT=<file.png> saves the window after the drops, for a look at it under a real
// display (xvfb-run with QT_QPA_PLATFORM=xcb).
#include "base/qt_main_timer.hpp"
#include "import/decode_store.hpp"
#include "import/shared_decode.hpp"
#include "shell/application.hpp"
#include "support/temp_tree.hpp"

#include "support/audio_fixtures.hpp"
#include "support/qt_app.hpp"
#include "support/window_test_support.hpp"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

namespace zorvi {
namespace {

// The drop's routing line is asked for (as whoever debugs a drop asks for it) before anything reads the
// switch: the test reads from it where the drop went.
const bool kLogSet = [] { return ::setenv("ZORVI_LOG", "1", 1) == 0; }();

// The window point over the middle of track row `track` at `beat`, as the window's own view lays it out.
QPointF point_over(const MainWindow& window, int track, float beat)
{
    const QPointF origin = window.window().property("timelineOrigin").toPointF();
    const double x = origin.x() + beat * 40.0 * window.zoom_x.get() - window.scroll_x.get();
    const double y =
        origin.y() + window.lanes_top.get() + (track + 0.5) * 64.0 * window.zoom_y.get() - window.scroll_y.get();
    return {x, y};
}

// What the window system sends a window when another program drags a file over it and drops it there.
void drop_from_another_program(QQuickWindow& window, const std::string& path, QPointF at)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    ASSERT_TRUE(data.formats().contains(QStringLiteral("text/uri-list")));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

const daw::Clip* clip_named(const daw::Project& project, const std::string& name)
{
    for (const daw::Clip& clip : project.clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// The clip views' waveform images showing `image`, found through the item tree (the lanes make them).
void collect_waveforms(QQuickItem* item, const QString& image, std::vector<QQuickItem*>& out)
{
    if (item->objectName() == QLatin1String("waveform") && item->isVisible() &&
        item->property("source").toUrl().toString() == image)
        out.push_back(item);
    for (QQuickItem* child : item->childItems()) collect_waveforms(child, image, out);
}

std::vector<QQuickItem*> waveform_views(const QQuickWindow& window, const QString& image)
{
    std::vector<QQuickItem*> views;
    collect_waveforms(window.contentItem(), image, views);
    return views;
}

int opaque_pixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// Two seconds (four beats at the default 120 beats a minute) of a 441 Hz square wave swelling from 0.1
// to 0.9, stereo at 44.1 kHz: no frame is silent, and the picture is a wedge.
std::vector<float> swell()
{
    constexpr int rate = 44100, frames = 2 * rate;
    std::vector<float> out;
    out.reserve(2 * frames);
    for (int f = 0; f < frames; ++f) {
        const float level = 0.1f + 0.8f * static_cast<float>(f) / frames;
        const float v = (f % 100) < 50 ? level : -level;
        out.insert(out.end(), {v, v});
    }
    return out;
}

// The swell of `seconds` seconds, stereo at 44.1 kHz.
std::vector<float> swell_of(double seconds)
{
    std::vector<float> all = swell();
    all.resize(static_cast<std::size_t>(2 * 44100 * seconds));
    return all;
}

struct DropCase {
    const char* file;
    test::AudioFormat format;
    int track;
    float beat;  // where the pointer is; the clip starts there
    bool bars_grow;
};

class DroppedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qt_app();
        // The samples folder is made under the home folder: a scratch one here.
        qputenv("HOME", QByteArray::fromStdString(home.path("")));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path(".config")));
        QString error;
        app = Application::create(&error);
        ASSERT_TRUE(app) << error.toStdString();
        QQuickWindow& native = app->window().window();
        // The size of a full-HD screen (the headless screen is much smaller), given before the start-up
        // timers run: the second maximise leaves a window that is no longer maximised alone, however
        // late a busy machine runs it.
        native.setWindowStates(Qt::WindowNoState);
        native.setGeometry(kFullHd);
        native.show();
        ASSERT_TRUE(test::wait_until([&] { return native.isExposed() && native.geometry() == kFullHd; }));
        // The start-up's deferred work (the graphics card's renderer, tens of milliseconds of the main
        // thread) is over before a test times anything against the program's threads.
        ASSERT_TRUE(test::wait_until([&] { return app->started(); }));
    }

    static constexpr QRect kFullHd{0, 0, 1920, 1080};

    test::TempTree home;
    test::TempTree files;
    std::unique_ptr<Application> app;
};

// A file dragged from the explorer draws its card, and the lanes their preview of the drop, as long as
// the clip it will make, at the zoom of the moment: a one-second file is two beats at 120 beats a minute,
// 80 px at zoom 1 and 160 px at zoom 2.
TEST_F(DroppedFile, TheDragCardIsAsLongAsTheClipAtTheCurrentZoom)
{
    MainWindow& window = app->window();
    const std::string path = test::write_audio(files.path("one second.wav"), swell_of(1.0), 2, 44100);
    QQuickItem* card = test::find_item(window, "dragCard");
    ASSERT_NE(card, nullptr);
    for (const float zoom : {1.0f, 2.0f}) {
        window.zoom_x.set(zoom);
        window.begin_drag.raise("one second", QString::fromStdString(path), "", "", QColor(0x00, 0xC8, 0x53), false);
        window.drag_moved.raise(900, 500);
        ASSERT_TRUE(test::wait_until([&] { return window.drag_length.get() > 0; }))
            << "the length comes with the decode";
        EXPECT_NEAR(window.drag_length.get(), 2, 0.01);
        EXPECT_NEAR(card->width(), 80 * zoom, 0.5) << zoom;
        QQuickItem* preview = test::find_item(window, "dropPreview");
        ASSERT_NE(preview, nullptr);
        EXPECT_NEAR(preview->width(), 80 * zoom, 0.5) << "the lanes' preview of the drop, at " << zoom;
        window.drag_ended.raise();
    }
}

// Ten files dropped together land in the dropped order, track by track, though the first ones (the
// longest, a FLAC) end their decodes last; one of them has a name that is not valid UTF-8, and it opens
// all the same, as the system's bytes.
TEST_F(DroppedFile, FilesDroppedTogetherLandInTheDroppedOrderTrackByTrack)
{
    MainWindow& window = app->window();
    std::vector<std::string> paths;
    QList<QUrl> urls;
    for (int i = 0; i < 10; ++i) {
        const bool long_one = i < 2;
        // Appended piece by piece: GCC 12 at -O3 misreads "t" + … as an overlapping copy (-Wrestrict).
        std::string name = "t";
        name += std::to_string(i);
        name += long_one ? ".flac" : ".wav";
        if (i == 4) name = "t4 bad\xff\xfename.wav";
        const double seconds = long_one ? 40.0 - 10 * i : 0.5;
        paths.push_back(test::write_audio(files.path(name), test::tone_with_silence(0, seconds, 0, 2, 44100), 2, 44100,
                                          long_one ? test::AudioFormat::Flac : test::AudioFormat::WavFloat));
        urls.append(QUrl::fromEncoded("file://" + QByteArray::fromStdString(paths.back()).toPercentEncoding("/")));
    }
    QMimeData data;
    data.setUrls(urls);
    const QPointF at = point_over(window, 0, 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.window(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.window(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    ASSERT_TRUE(test::wait_until([&] { return app->project().clips.size() == paths.size(); }))
        << app->project().clips.size() << " of " << paths.size() << " placed";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto clip = std::find_if(app->project().clips.begin(), app->project().clips.end(),
                                       [&](const daw::Clip& c) { return c.source_path == paths[i]; });
        ASSERT_NE(clip, app->project().clips.end()) << paths[i];
        EXPECT_EQ(clip->track_id, static_cast<daw::TrackId>(i)) << paths[i];
        EXPECT_NEAR(clip->start, 2, 0.03) << paths[i];
    }
}

TEST_F(DroppedFile, BecomesAClipOnTheTrackAndBeatUnderThePointerWithItsWaveformAndIsUndone)
{
    MainWindow& window = app->window();
    const DropCase cases[] = {
        {"loop.wav", test::AudioFormat::WavFloat, 2, 4, false},
        // Near the end of the 32 bars shown at start-up: eight bars must follow the clip's end.
        {"pad take.flac", test::AudioFormat::Flac, 6, 120, true},
    };
    int clips = 0;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = test::write_audio(files.path(c.file), swell(), 2, 44100, c.format);
        const int bars_before = window.bar_count.get();
        // The beat under the pointer is in view: scrolled so that it is 160 px into the lanes.
        window.scroll_x.set(std::fmax(0.0f, c.beat * 40 - 160));
        test::process_events();
        const QPointF at = point_over(window, c.track, c.beat);

        testing::internal::CaptureStderr();
        drop_from_another_program(window.window(), path, at);
        const std::string name = std::filesystem::path(c.file).stem();
        const bool placed = test::wait_until([&] { return clip_named(app->project(), name) != nullptr; });
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(placed) << log;
        EXPECT_TRUE(kLogSet);
        EXPECT_NE(log.find("[drop] OS: fell to TIMELINE logical=("), std::string::npos) << log;
        // A late second maximise made the window the headless screen's 800 × 800 again, and the clip
        // then lay outside the narrow lanes, never shown and never given its image.
        EXPECT_EQ(window.window().geometry(), kFullHd) << "the start-up left the window's size alone";
        ++clips;

        const daw::Clip& clip = *clip_named(app->project(), name);
        EXPECT_EQ(clip.track_id, static_cast<daw::TrackId>(c.track));
        EXPECT_NEAR(clip.start, c.beat, 0.03);
        EXPECT_NEAR(clip.length, 4, 0.02);
        ASSERT_EQ(static_cast<int>(app->project().clips.size()), clips);

        const ClipListModel& rows = app->views().clips;
        const std::optional<int> row = rows.find(static_cast<int>(clip.id));
        ASSERT_TRUE(row);
        EXPECT_EQ(rows.row(*row).name, QString::fromStdString(name));
        EXPECT_EQ(rows.row(*row).track, c.track);

        // The image: drawn on the graphics card when the clip's view asks, then served by the provider.
        ASSERT_TRUE(test::wait_until([&] { return !rows.row(*rows.find(static_cast<int>(clip.id))).image.isEmpty(); }));
        const QString source = rows.row(*rows.find(static_cast<int>(clip.id))).image;
        auto* provider = dynamic_cast<QQuickImageProvider*>(window.engine().imageProvider(QStringLiteral("waveform")));
        ASSERT_NE(provider, nullptr);
        QSize size;
        const QImage image = provider->requestImage(source.section(QLatin1Char('/'), 3), &size, {});
        EXPECT_GT(image.width(), 1);
        EXPECT_GT(opaque_pixels(image), image.width()) << "every column holds a bar";

        // Shown by the lane of its track, at its beat.
        ASSERT_TRUE(test::wait_until([&] { return !waveform_views(window.window(), source).empty(); }));
        const std::vector<QQuickItem*> views = waveform_views(window.window(), source);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->property("status").toInt(), 1) << "Image.Ready: the provider served it";
        const QPointF shown = views[0]->mapToScene({0, 0});
        const QPointF track_top = point_over(window, c.track, c.beat) - QPointF(0, 32 * window.zoom_y.get());
        EXPECT_NEAR(shown.x(), at.x(), 8) << "the well starts a few pixels inside the clip";
        EXPECT_GE(shown.y(), track_top.y());
        EXPECT_LT(shown.y(), track_top.y() + 64 * window.zoom_y.get());

        const int end_bar = static_cast<int>(std::ceil((clip.start + clip.length) / 4));
        if (c.bars_grow)
            EXPECT_EQ(window.bar_count.get(), end_bar + 8);
        else
            EXPECT_EQ(window.bar_count.get(), bars_before);
    }

    if (const char* screenshot = std::getenv("ZORVI_TEST_SCREENSHOT")) {
        // Zoomed out to show both clips; their views ask for images of the new width.
        window.zoom_x.set(0.2f);
        window.scroll_x.set(0);
        test::run_events_for(500);
        EXPECT_TRUE(window.window().grabWindow().save(QString::fromLocal8Bit(screenshot)));
    }

    // Undo takes the last drop out of the song and the window; redo brings it back.
    const daw::ClipId last = app->project().clips.back().id;
    window.undo.raise();
    EXPECT_EQ(app->project().clips.size(), 1u);
    EXPECT_FALSE(app->views().clips.find(static_cast<int>(last)));
    window.redo.raise();
    ASSERT_EQ(app->project().clips.size(), 2u);
    EXPECT_EQ(app->project().clips.back().id, last);
    EXPECT_TRUE(app->views().clips.find(static_cast<int>(last)));
}

// A file dropped on the dock's piano roll, which takes no files, makes nothing: the track rows the dock
// covers are not to be seen there (it became a clip on the track under the dock, seen once it closed).
TEST_F(DroppedFile, DroppedOnAPanelThatTakesNoFilesMakesNothing)
{
    MainWindow& window = app->window();
    window.active_panel.set(2);
    window.panel_open.set(true);
    test::process_events();
    const QRectF dock = window.panel_area.get();
    ASSERT_GT(dock.height(), 100);
    const std::string path = test::write_audio(files.path("kick.wav"), swell(), 2, 44100);

    testing::internal::CaptureStderr();
    drop_from_another_program(window.window(), path, dock.center());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[drop] OS: over NO TARGET"), std::string::npos) << log;
    test::run_events_for(200);
    EXPECT_TRUE(app->project().clips.empty());
}

// A file dragged over the window and taken away again: decoded ahead while it hovers, and nothing of it
// is kept once the drag has left.
TEST_F(DroppedFile, HoveredAndTakenAwayKeepsNothingDecoded)
{
    const std::string path = test::write_audio(files.path("passing.wav"), swell(), 2, 44100);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(600, 400), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&app->window().window(), &enter);
    ClipCache& cache = app->clip_cache();
    ASSERT_TRUE(test::wait_until([&] { return clip_cache_lookup(cache, path); }));
    EXPECT_GT(clip_cache_bytes(cache), 0u);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&app->window().window(), &leave);
    EXPECT_FALSE(clip_cache_lookup(cache, path));
    EXPECT_EQ(clip_cache_bytes(cache), 0u);
    EXPECT_TRUE(app->project().clips.empty());
}

// The window closed while every road decodes a long file (a hover's prefetch, a drop on a beat row, a drop
// on the sampler, the timeline's worker): each decode stops where it is and each thread is joined before the
// program's parts go, so the close takes a small part of what one of those decodes takes on this machine now,
// and nothing of the store's is left running.
TEST_F(DroppedFile, ClosedDuringLongDecodesStopsThemAndJoinsTheirThreads)
{
    std::vector<std::string> paths;
    for (const char* name : {"hovered.wav", "row.wav", "sampler.wav", "timeline.wav"})
        paths.push_back(test::write_audio(files.path(name), test::tone_with_silence(0, 600, 0, 1, 44100), 1, 44100));
    // What one decode of such a file takes here, now: the close is measured against it.
    const auto decode_began = std::chrono::steady_clock::now();
    {
        DecodeStore alone;
        ASSERT_TRUE(decode_file_shared(alone, paths[0], 48000).ok());
    }
    const auto one_decode = std::chrono::steady_clock::now() - decode_began;

    DecodeStore& store = app->decode_store();
    const std::uint64_t began = shared_decodes_started(store);
    clip_cache_prefetch(app->clip_cache(), paths[0]);
    app->window().beat_sample_dropped.raise(QString(), 1, QString::fromStdString(paths[1]));
    app->window().sampler_sample_dropped.raise(QString(), QString::fromStdString(paths[2]));
    ImportContext context = new_import_context(qt_main_timer_factory(), store);
    request_clip_decode(context, paths[3], 120, 48000, [](ClipDecodeReply) {});
    // As a rule all four run at once; on a loaded machine one may end before the last begins, and the close then
    // meets the others: every road has begun its decode, and at least one still runs.
    ASSERT_TRUE(test::wait_until([&] {
        const std::size_t now = shared_decodes_in_flight(store);
        return now == 4 || (shared_decodes_started(store) - began >= 4 && now > 0);
    }));
    const auto close_began = std::chrono::steady_clock::now();
    app.reset();
    const auto close = std::chrono::steady_clock::now() - close_began;
    EXPECT_LT(close, one_decode / 3) << "the close took " << std::chrono::duration<double>(close).count()
                                     << " s, one decode " << std::chrono::duration<double>(one_decode).count() << " s";
}

// The names of this process's threads other than the calling one, read from /proc.
std::vector<std::string> other_threads()
{
    std::vector<std::string> names;
    const std::string self = std::to_string(::gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

// The threads the program starts for itself: unnamed ones carry the name of the thread that started them (the
// test program's), and the decode worker is named "zorvi-decode". Qt's own are named after their class.
std::vector<std::string> program_threads()
{
    std::ifstream comm("/proc/self/comm");
    std::string program;
    std::getline(comm, program);
    std::vector<std::string> ours;
    for (const std::string& name : other_threads())
        if (name == program || name == "zorvi-decode") ours.push_back(name);
    return ours;
}

// Applications made in turn under one scratch home folder (where the samples folder and the settings go).
class ApplicationLifetime : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qt_app();
        qputenv("HOME", QByteArray::fromStdString(home.path("")));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path(".config")));
    }

    // A new application, shown, once what waits for its first frame has run; null when it cannot start.
    static std::unique_ptr<Application> start()
    {
        QString error;
        std::unique_ptr<Application> app = Application::create(&error);
        EXPECT_TRUE(app) << error.toStdString();
        if (!app) return nullptr;
        app->window().window().show();
        EXPECT_TRUE(test::wait_until([&] { return app->started(); }));
        return app;
    }

    test::TempTree home;
    test::TempTree files;
};

// Two applications made and destroyed in turn, each closed while every road decodes: nothing either of them
// started is left, no thread, no decoded buffer and no sample description, so the second starts as the first did.
TEST_F(ApplicationLifetime, TwoApplicationsInTurnLeaveNoThreadAndNoBufferBehind)
{
    const std::string hovered = test::write_audio(files.path("hovered.wav"), swell(), 2, 44100);
    const std::string long_one =
        test::write_audio(files.path("long.wav"), test::tone_with_silence(0, 300, 0, 1, 44100), 1, 44100);
    const std::vector<std::string> before = program_threads();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("application " + std::to_string(round + 1));
        std::unique_ptr<Application> app = start();
        ASSERT_TRUE(app && app->started());
        ClipCache& cache = app->clip_cache();
        clip_cache_prefetch(cache, hovered);
        ASSERT_TRUE(test::wait_until([&] { return clip_cache_lookup(cache, hovered); }));
        std::weak_ptr<const WaveformTiles> tiles;
        std::weak_ptr<const daw::SampleBuffer> sample;  // none without an output device
        {
            const std::optional<ClipCacheEntry> entry = clip_cache_get(cache, hovered);
            ASSERT_TRUE(entry);
            tiles = entry->file->tiles;
            sample = entry->file->sample();
        }

        DecodeStore& store = app->decode_store();
        // A beat row's load describes its file for the sampler's texts; the description is the store's.
        app->window().beat_sample_dropped.raise(QString(), 0, QString::fromStdString(hovered));
        ASSERT_TRUE(test::wait_until([&] { return sample_info_cache_find(store, hovered) != nullptr; }));
        const std::weak_ptr<const SampleInfo> description = sample_info_cache_find(store, hovered);
        clip_cache_prefetch(cache, long_one);
        app->window().beat_sample_dropped.raise(QString(), 1, QString::fromStdString(long_one));
        ImportContext context = new_import_context(qt_main_timer_factory(), store);
        request_clip_decode(context, long_one, 120, 48000, [](ClipDecodeReply) {});
        ASSERT_TRUE(test::wait_until([&] { return shared_decodes_in_flight(store) > 0; }));
        app.reset();
        EXPECT_EQ(program_threads(), before);
        EXPECT_TRUE(tiles.expired());
        EXPECT_TRUE(sample.expired());
        EXPECT_TRUE(description.expired());
    }
}

// A clip's waveform image, drawn and served to the window, is the application's: it goes with it, the copy
// the window's image provider reads included, so the next application's clip of the same id starts with none.
TEST_F(ApplicationLifetime, AClipsWaveformImageGoesWithItsApplication)
{
    const std::string path = test::write_audio(files.path("loop.wav"), swell(), 2, 44100);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("application " + std::to_string(round + 1));
        std::unique_ptr<Application> app = start();
        ASSERT_TRUE(app && app->started());
        app->window().timeline_drop.raise(QStringLiteral("loop.wav"), 0, 0, false, QString::fromStdString(path));
        ASSERT_TRUE(test::wait_until([&] { return clip_named(app->project(), "loop") != nullptr; }));
        const daw::ClipId id = clip_named(app->project(), "loop")->id;
        const ClipListModel& rows = app->views().clips;
        ASSERT_TRUE(test::wait_until([&] {
            const std::optional<int> at = rows.find(static_cast<int>(id));
            return at && !rows.row(*at).image.isEmpty();
        }));
        const WaveformImages& images = *app->views().images;
        const std::weak_ptr<const WaveformImage> image = images.store.image(id);
        const std::weak_ptr<const PublishedWaveformImages> published = images.published;
        ASSERT_EQ(published_waveform_image(*images.published, id), image.lock()) << "served to the window";
        app.reset();
        EXPECT_TRUE(image.expired());
        EXPECT_TRUE(published.expired());
    }
}

}  // namespace
}  // namespace zorvi

namespace zorvi {
namespace {

// An audio device that takes its time to open: it opens (and finds no device) only once the test lets it,
// and tells which thread opened it and that it has returned.
struct SlowDevice {
    std::promise<void> let_open;
    std::shared_future<void> opened_when = let_open.get_future().share();
    std::atomic<pid_t> thread{0};
    std::atomic<bool> returned{false};

    StartUpDevices devices()
    {
        StartUpDevices d;
        d.open_engine = [this](std::shared_ptr<daw::SharedTransport>) -> StartedEngine {
            thread = static_cast<pid_t>(::syscall(SYS_gettid));
            opened_when.wait_for(std::chrono::seconds(60));
            returned = true;
            return daw::EngineError{daw::EngineError::Kind::NoDevice, {}};
        };
        return d;
    }
};

QQuickWindow* main_window_shown()
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isVisible()) return quick;
    return nullptr;
}

bool transport_playing(const Application& app)
{
    std::lock_guard lock(const_cast<daw::SharedTransport&>(app.transport()).mutex);
    return app.transport().state.playing;
}

// While the audio device is still opening, the window is already shown; a file dropped on it and a Space
// pressed then are not lost: they reach the handlers once start-up has installed them.
TEST(StartUpDevices, ADropAndASpaceBeforeTheAudioDeviceWaitForIt)
{
    test::qt_app();
    test::TempTree home, files;
    qputenv("HOME", QByteArray::fromStdString(home.path("")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path(".config")));
    const std::string path = test::write_audio(files.path("early.wav"), swell(), 2, 44100, test::AudioFormat::WavFloat);
    SlowDevice device;
    bool sent = false;
    // Runs while start-up waits for the device (its event loop turns meanwhile).
    QTimer::singleShot(0, [&] {
        QQuickWindow* window = main_window_shown();
        if (!window) {
            device.let_open.set_value();
            return;
        }
        drop_from_another_program(*window, path, QPointF(window->width() * 0.6, window->height() * 0.4));
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(window, &key);
        }
        sent = true;
        device.let_open.set_value();
    });
    QString error;
    std::unique_ptr<Application> app = Application::create(&error, {}, device.devices());
    ASSERT_TRUE(app) << error.toStdString();
    ASSERT_TRUE(sent) << "the window was shown before the device opened";
    EXPECT_FALSE(app->has_sound());
    EXPECT_TRUE(test::wait_until([&] { return clip_named(app->project(), "early") != nullptr; }));
    EXPECT_TRUE(transport_playing(*app));
}

// The window closed while the device is still opening: the program ends once the device has answered, and
// the thread that opened it is joined.
TEST(StartUpDevices, ClosedWhileTheDeviceOpensEndsAndJoinsItsThread)
{
    test::qt_app();
    test::TempTree home;
    qputenv("HOME", QByteArray::fromStdString(home.path("")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path(".config")));
    SlowDevice device;
    QTimer::singleShot(0, [&] {
        if (QQuickWindow* window = main_window_shown()) window->close();
        device.let_open.set_value();
    });
    QString error;
    std::unique_ptr<Application> app = Application::create(&error, {}, device.devices());
    ASSERT_TRUE(app) << error.toStdString();
    bool ended = false;
    QTimer::singleShot(30000, [&] {
        if (!ended) QGuiApplication::exit(1);
    });
    EXPECT_EQ(app->run(), 0);
    ended = true;
    const pid_t opener = device.thread;
    app.reset();
    EXPECT_TRUE(device.returned);
    ASSERT_NE(opener, 0);
    EXPECT_FALSE(std::filesystem::exists("/proc/self/task/" + std::to_string(opener))) << "the opening thread is left";
}

}  // namespace
}  // namespace zorvi
