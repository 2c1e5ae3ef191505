// What the meters cost the render, against the same render with them switched off, in the same run:
//   bench mixer-meters overhead=<percent>   the extra time of a 512-frame stereo buffer at 48 kHz with 64 tracks
//                                           playing two clips each, measuring every track and the master, over
//                                           the time of that buffer unmeasured
// Both variants render the very same song from the same position; the best of many short alternating rounds is
// kept for each: on a busy machine a long round is rarely undisturbed, a short one often is.

#include "support/rig.hpp"

#include <daw/audio/render.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kFrames = 512;
constexpr std::size_t kTracks = 64;
constexpr int kBuffers = 20;
constexpr int kRounds = 600;

daw::SnapshotRef sixty_four_tracks()
{
    std::vector<daw::SampleHandle> samples;
    for (int i = 0; i < 4; ++i)
        samples.push_back(daw::testing::tone(kRate * 30, 0.01f * static_cast<float>(i + 1), 0.01f));
    daw::ArrangementSnapshot song;
    for (std::uint64_t t = 0; t < kTracks; ++t) {
        song.tracks.push_back(daw::TrackMix{t, 0.5f, static_cast<float>(t % 11) / 10.0f, false, false});
        for (int c = 0; c < 2; ++c)
            song.clips.push_back(daw::ScheduledClip{samples[(t + c) % 4], t, 0.0, 1000.0, 0.5 * c, 0.5, 0.5, 0.7f});
    }
    return std::make_shared<const daw::ArrangementSnapshot>(std::move(song));
}

struct Player {
    explicit Player(const daw::SnapshotRef& song, bool metered)
    {
        auto transport = daw::make_shared_transport();
        transport->state.playing = true;
        auto slot = std::make_shared<daw::SnapshotSlot>();
        slot->published = song;
        ctx = daw::make_render_context(transport, slot, std::make_shared<daw::TriggerQueue>(),
                                       std::make_shared<daw::DeviceShape>());
        if (!metered) ctx->meters.reset();
    }

    // Seconds per buffer over kBuffers buffers from the song's start.
    double run(double& checksum)
    {
        {
            std::lock_guard lock(ctx->transport->mutex);
            ctx->transport->state.start_tick = 0;
        }
        std::vector<float> out(kFrames * 2);
        daw::render_block(*ctx, out, 2, kRate);  // takes the seek
        const auto start = Clock::now();
        for (int i = 0; i < kBuffers; ++i) {
            daw::render_block(*ctx, out, 2, kRate);
            checksum += out[static_cast<std::size_t>(i) % out.size()];
        }
        return std::chrono::duration<double>(Clock::now() - start).count() / kBuffers;
    }

    std::unique_ptr<daw::RenderContext> ctx;
};

}  // namespace

int main()
{
    const daw::SnapshotRef song = sixty_four_tracks();
    Player metered(song, true);
    Player bare(song, false);
    double checksum_metered = 0.0;
    double checksum_bare = 0.0;
    double best_metered = 1e30;
    double best_bare = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        best_bare = std::min(best_bare, bare.run(checksum_bare));
        best_metered = std::min(best_metered, metered.run(checksum_metered));
    }
    float loudest = 0.0f;
    for (std::size_t t = 0; t < kTracks; ++t)
        loudest = std::max(loudest, daw::take_channel_peak(*metered.ctx->meters, t, kTracks));
    const bool same_sound = checksum_metered == checksum_bare;
    std::printf("bench mixer-meters overhead=%.2f\n", 100.0 * (best_metered - best_bare) / best_bare);
    std::printf(
        "# mixer-meters: %.1f us metered, %.1f us bare per %.2f ms buffer, %zu tracks, loudest track %.4f, "
        "same output: %s\n",
        best_metered * 1e6, best_bare * 1e6, 1e3 * static_cast<double>(kFrames) / kRate, kTracks,
        static_cast<double>(loudest), same_sound ? "yes" : "no");
    return same_sound && loudest > 0.0f ? 0 : 1;
}
