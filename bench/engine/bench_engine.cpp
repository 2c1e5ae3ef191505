// Render load and resampler speed, each against a baseline of the same run:
//   bench render load=<percent>        time to render one 512-frame stereo buffer at 48 kHz with 64 voices
//                                      sounding, 32 audible clips, an 8-row pattern and the metronome, as a
//                                      percentage of the buffer's own duration (10.67 ms)
//   bench render output-guard=<ratio>  the same buffers through the float device callback (which turns samples
//                                      that are not finite into silence) over the bare render, in alternating
//                                      rounds; 1.00 means the guard costs nothing measurable
//   bench resample speedup=<ratio>     60 s of stereo at 44.1 kHz and at 96 kHz to 48 kHz: the direct formula's
//                                      time over ours (the outputs must be bit-identical)
//   bench click-offset samples=<n>     the metronome's clicks against their beats (click_offset.cpp)

#include "click_offset.hpp"
#include "support/resample_direct.hpp"
#include "support/rig.hpp"

#include <daw/audio/device_callbacks.hpp>
#include <daw/audio/render.hpp>
#include <daw/audio/resample.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

int bench_render()
{
    constexpr std::uint32_t kRate = 48000;
    constexpr std::size_t kFrames = 512;
    constexpr int kBuffers = 4000;

    std::vector<daw::SampleHandle> samples;
    for (int i = 0; i < 4; ++i)
        samples.push_back(daw::testing::tone(kRate * 60, 0.01f * static_cast<float>(i + 1), 0.05f));

    daw::ArrangementSnapshot song;
    for (std::uint64_t t = 0; t < 8; ++t) {
        song.tracks.push_back(daw::TrackMix{t, 0.8f, 0.2f + 0.1f * static_cast<float>(t), false, false});
        for (int c = 0; c < 4; ++c)
            song.clips.push_back(daw::ScheduledClip{samples[(t + c) % 4], t, 0.0, 10000.0, 0.25 * c, 0.5, 0.5, 0.7f});
    }
    for (int r = 0; r < 8; ++r) {
        daw::PatternRowMix row;
        row.sample = samples[r % 4];
        row.steps.assign(16, 1);
        row.pan = -0.5f + 0.125f * static_cast<float>(r);
        song.rows.push_back(row);
    }
    song.step_count = 16;
    song.swing = 0.25f;

    auto transport = daw::make_shared_transport();
    transport->state.playing = true;
    transport->state.metronome_on = true;
    auto slot = std::make_shared<daw::SnapshotSlot>();
    slot->published = std::make_shared<const daw::ArrangementSnapshot>(std::move(song));
    auto ctx = daw::make_render_context(transport, slot, std::make_shared<daw::TriggerQueue>(),
                                        std::make_shared<daw::DeviceShape>());
    std::vector<float> out(kFrames * 2);
    daw::render_block(*ctx, out, 2, kRate);
    for (int v = 0; v < 64; ++v) daw::allocate_voice(*ctx, samples[v % 4], 0.3f, 0.3f, 0);  // all 64 sounding

    double sum = 0.0;
    const auto start = Clock::now();
    for (int i = 0; i < kBuffers; ++i) {
        daw::render_block(*ctx, out, 2, kRate);
        sum += out[i % out.size()];
    }
    const double per_buffer = seconds_since(start) / kBuffers;
    std::size_t sounding = 0;
    for (const auto& v : ctx->voices) sounding += v.sample ? 1 : 0;
    const double budget = static_cast<double>(kFrames) / kRate;
    std::printf("bench render load=%.2f\n", 100.0 * per_buffer / budget);
    std::printf("# render: %.1f us per buffer of %.2f ms, %zu voices sounding at the end, checksum %g\n",
                per_buffer * 1e6, budget * 1e3, sounding, sum);

    // The device callback against the bare render, round after round, each side's best round kept, so a
    // loaded machine's hiccups fall on neither side alone.
    ctx->device->channels = 2;
    ctx->device->sample_rate = kRate;
    constexpr int kRounds = 40;
    constexpr int kPerRound = 100;
    double bare = 1e30;
    double guarded = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        auto t = Clock::now();
        for (int i = 0; i < kPerRound; ++i) daw::render_block(*ctx, out, 2, kRate);
        bare = std::min(bare, seconds_since(t));
        sum += out[static_cast<std::size_t>(round) % out.size()];
        t = Clock::now();
        for (int i = 0; i < kPerRound; ++i) daw::audio_callback_f32(*ctx, out, daw::OutputTiming{});
        guarded = std::min(guarded, seconds_since(t));
        sum += out[static_cast<std::size_t>(round) % out.size()];
    }
    std::printf("bench render output-guard=%.2f\n", guarded / bare);
    std::printf("# output guard: bare %.1f us, through the callback %.1f us per buffer (checksum %g)\n",
                bare / kPerRound * 1e6, guarded / kPerRound * 1e6, sum);
    return 0;
}

int bench_resample()
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> d(-0.5f, 0.5f);
    double ours = 0.0;
    double direct = 0.0;
    bool identical = true;
    for (const std::uint32_t source : {44100u, 96000u}) {
        const std::size_t frames = std::size_t{source} * 60;
        double ours_case = 0.0;
        double direct_case = 0.0;
        for (int channel = 0; channel < 2; ++channel) {
            std::vector<float> x(frames);
            for (float& v : x) v = d(rng);
            // Ours takes a tenth of a second: the best of three keeps a busy machine's hiccups out of it. The
            // direct run lasts seconds and averages them out by itself.
            std::vector<float> fast;
            double best = 1e30;
            for (int run = 0; run < 3; ++run) {
                const auto start = Clock::now();
                fast = daw::resample_sinc(x, source, 48000);
                best = std::min(best, seconds_since(start));
            }
            ours_case += best;
            const auto start = Clock::now();
            const auto slow = daw::reference::resample_direct(x, source, 48000);
            direct_case += seconds_since(start);
            identical = identical && fast.size() == slow.size() &&
                        std::memcmp(fast.data(), slow.data(), fast.size() * sizeof(float)) == 0;
        }
        std::printf("# resample %u -> 48000: ours %.3f s, direct %.3f s, %.1fx\n", source, ours_case, direct_case,
                    direct_case / ours_case);
        ours += ours_case;
        direct += direct_case;
    }
    std::printf("bench resample speedup=%.1f\n", direct / ours);
    std::printf("bench resample identical=%s\n", identical ? "yes" : "no");
    return identical ? 0 : 1;
}

}  // namespace

int main()
{
    const int render = bench_render();
    const int resample = bench_resample();
    const int clicks = bench_click_offset();
    return render | resample | clicks;
}
