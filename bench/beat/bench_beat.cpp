// Beat rows and long files. `row-load`: a 60-minute FLAC dropped on a beat row while the sampler shows that row,
// its CPU seconds and the growth of the process's peak memory, over the same file dropped on the timeline; one
// decode on either road makes both ratios about 1. `sample-release`: four 5-minute samples loaded one after
// another on a row that held a 0.4-second one, and then the 0.4-second one again, the process's memory then over
// its memory before the first (once the row has held a long sample and the short one, so that what a first
// load leaves for good counts as the program's).
// Each measurement runs in a child process of its own, so that one's memory never counts in another's; the
// files are written at run time in the temporary folder and removed afterwards. A line that cannot be measured
// says why and fails the program.
#include "bench_audio_file.hpp"
#include "polled_timer.hpp"
#include "process_memory.hpp"
#include "support/engine_import_rig.hpp"

#include "beatsequencer/beat_session.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace zorvi::bench {
namespace {

double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `measure` in a child process and answers the two figures it gives, or nothing when it failed.
std::optional<std::array<double, 2>> in_child(const std::function<std::optional<std::array<double, 2>>()>& measure)
{
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(fds[0]);
        const std::optional<std::array<double, 2>> figures = measure();
        if (figures && write(fds[1], figures->data(), sizeof(*figures)) != static_cast<ssize_t>(sizeof(*figures)))
            _exit(2);
        _exit(figures ? 0 : 1);
    }
    close(fds[1]);
    std::array<double, 2> figures{};
    const bool got = read(fds[0], figures.data(), sizeof(figures)) == static_cast<ssize_t>(sizeof(figures));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return figures;
}

// The sampler as the session sees it: the texts of the selected row, and nothing else.
struct SamplerTexts final : BeatView {
    std::int32_t selected = 0;
    std::string shown;  // the sample's name, or "" when cleared
    bool alive() const override { return true; }
    void show_model(const BeatModel&) override {}
    std::int32_t selected_row() const override { return selected; }
    void set_selected_row(std::int32_t row) override { selected = row; }
    void show_sample(const SampleInfo* info, const std::string&) override { shown = info ? info->name : ""; }
    void open_sampler() override {}
};

// The program's beat session on an engine on the tests' device, its timers ticked here.
struct BeatRig {
    test::EngineImportRig engine_rig;
    std::shared_ptr<std::function<void()>> load_tick = std::make_shared<std::function<void()>>();
    std::shared_ptr<std::function<void()>> describe_tick = std::make_shared<std::function<void()>>();
    std::shared_ptr<SamplerTexts> sampler = std::make_shared<SamplerTexts>();
    std::shared_ptr<BeatSession> session = std::make_shared<BeatSession>();

    BeatRig()
    {
        session->project = engine_rig.project;
        session->dirty = std::make_shared<DirtyFlag>(false);
        session->sound = engine_beat_sound(&engine_rig.engine);
        session->view = sampler;
        session->loader = std::make_shared<SampleLoaderState>();
        session->loader->make_timer = [tick = load_tick] { return std::make_unique<PolledTimer>(tick); };
        session->loader->store = &engine_rig.store();
        session->describe =
            worker_sample_describer([tick = describe_tick] { return std::make_unique<PolledTimer>(tick); },
                                    session->sound.rate, engine_rig.store());
    }
    // Ticks both timers every 5 ms until the loads are answered and the sampler shows `name`.
    void settle(const std::string& name)
    {
        while (!session->loader->queue.empty() || sampler->shown != name || *describe_tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            for (const auto& slot : {load_tick, describe_tick}) {
                const std::function<void()> run = *slot;
                if (run) run();
            }
        }
    }
    // The republish tick (a snapshot, then the release) and a few device buffers, the release's collect after.
    void publish_and_play()
    {
        engine_rig.publish();
        for (int i = 0; i < 4; ++i) engine_rig.render();
        (void)daw::collect_released_samples(engine_rig.engine);
    }
};

// CPU seconds and peak growth of a timeline drop of the file, decoded by the worker and placed.
std::optional<std::array<double, 2>> timeline_drop(const std::string& path)
{
    test::EngineImportRig rig;
    auto tick = std::make_shared<std::function<void()>>();
    ImportContext context = new_import_context([tick] { return std::make_unique<PolledTimer>(tick); }, rig.store());
    trim_freed_memory();
    const double before = rss_bytes();
    reset_peak_rss();
    const double cpu = cpu_seconds();
    import_audio_file(path, 0, 0.0f, 120.0f, rig.targets, context);
    tick_until_stopped(tick);
    if (rig.project->clips.size() != 1) return std::nullopt;
    return std::array<double, 2>{cpu_seconds() - cpu, peak_rss_bytes() - before};
}

// The same for the file dropped on beat row 1 with the sampler showing the row.
std::optional<std::array<double, 2>> row_drop(const std::string& path)
{
    BeatRig rig;
    trim_freed_memory();
    const double before = rss_bytes();
    reset_peak_rss();
    const double cpu = cpu_seconds();
    on_beat_sample_dropped(rig.session, 1, path);
    rig.settle(clip_name_of_path(path));
    if (daw::cached_sample_state(rig.engine_rig.engine, path) != true) return std::nullopt;
    return std::array<double, 2>{cpu_seconds() - cpu, peak_rss_bytes() - before};
}

bool bench_row_load(const std::filesystem::path& folder)
{
    const std::filesystem::path wav = folder / "sixty-minutes.wav";
    const std::filesystem::path flac = folder / "sixty-minutes.flac";
    if (write_long_audio(wav, 3600, SF_FORMAT_WAV).empty()) {
        std::printf("bench row-load failed=cannot-write-wav\n");
        return false;
    }
    const std::string encode = "flac -0 -s -f -o '" + flac.string() + "' '" + wav.string() + "'";
    const bool encoded = std::system(encode.c_str()) == 0;
    std::filesystem::remove(wav);
    if (!encoded) {
        std::printf("bench row-load failed=cannot-run-flac (install the flac package)\n");
        return false;
    }
    const auto timeline = in_child([&] { return timeline_drop(flac.string()); });
    const auto row = in_child([&] { return row_drop(flac.string()); });
    std::filesystem::remove(flac);
    if (!timeline || !row) {
        std::printf("bench row-load failed=%s\n", timeline ? "row-not-loaded" : "no-clip-placed");
        return false;
    }
    std::printf(
        "bench row-load cpu-ratio=%.3f peak-ratio=%.3f (row %.2f s CPU, %.0f MB peak growth; timeline %.2f s "
        "CPU, %.0f MB)\n",
        (*row)[0] / (*timeline)[0], (*row)[1] / (*timeline)[1], (*row)[0], (*row)[1] / 1e6, (*timeline)[0],
        (*timeline)[1] / 1e6);
    return true;
}

// `seconds` of stereo noise at 44.1 kHz as 16-bit WAV; the path, or nothing when it cannot be written.
std::string write_short_audio(const std::filesystem::path& path, double seconds)
{
    const auto frames = static_cast<sf_count_t>(seconds * kBenchRate);
    std::vector<float> block(static_cast<std::size_t>(frames) * 2);
    std::uint32_t noise = 777;
    for (float& v : block) {
        noise = noise * 1664525u + 1013904223u;
        v = (static_cast<float>(noise >> 8) / 16777216.0f - 0.5f) * 0.8f;
    }
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = kBenchRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return {};
    sf_writef_float(file, block.data(), frames);
    sf_close(file);
    return path.string();
}

// Resident memory before the first long sample, and once the row holds only the short one.
std::optional<std::array<double, 2>> row_replaced(const std::vector<std::string>& long_ones,
                                                  const std::string& short_one)
{
    BeatRig rig;
    // The row has held a long sample and then the short one before, as in a program that has run a while: what
    // the first loads leave for good (the decoders' libraries and tables, the allocator's areas for the loads'
    // threads) belongs to the program, not to any sample, and is in the figure before.
    for (const std::string& path : {long_ones.front(), short_one}) {
        on_beat_sample_dropped(rig.session, 0, path);
        rig.settle(clip_name_of_path(path));
        rig.publish_and_play();
    }
    trim_freed_memory();
    const double before = rss_bytes();
    for (const std::string& path : long_ones) {
        on_beat_sample_dropped(rig.session, 0, path);
        rig.settle(clip_name_of_path(path));
        rig.publish_and_play();  // its preview sounds
    }
    on_beat_sample_dropped(rig.session, 0, short_one);
    rig.settle(clip_name_of_path(short_one));
    rig.publish_and_play();
    trim_freed_memory();
    return std::array<double, 2>{before, rss_bytes()};
}

bool bench_sample_release(const std::filesystem::path& folder)
{
    std::vector<std::string> long_ones;
    for (int i = 0; i < 4; ++i) {
        long_ones.push_back(
            write_long_audio(folder / ("five-minutes-" + std::to_string(i) + ".wav"), 300, SF_FORMAT_WAV));
        if (long_ones.back().empty()) {
            std::printf("bench sample-release failed=cannot-write-wav\n");
            return false;
        }
    }
    const std::string short_one = write_short_audio(folder / "short.wav", 0.4);
    if (short_one.empty()) {
        std::printf("bench sample-release failed=cannot-write-wav\n");
        return false;
    }
    const auto figures = in_child([&] { return row_replaced(long_ones, short_one); });
    if (!figures) {
        std::printf("bench sample-release failed=not-measured\n");
        return false;
    }
    const auto [before, after] = *figures;
    std::printf("bench sample-release ratio=%.3f (%.1f MB before the first, %.1f MB with the short one again)\n",
                after / before, before / 1e6, after / 1e6);
    return true;
}

}  // namespace
}  // namespace zorvi::bench

int main()
{
    using namespace zorvi::bench;
    zorvi::keep_large_buffers_in_own_mappings();  // as the program does, before anything is allocated
    const auto folder = std::filesystem::temp_directory_path() / ("zorvi-bench-beat-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    bool ok = bench_sample_release(folder);
    ok = bench_row_load(folder) && ok;
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
