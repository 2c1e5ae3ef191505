// The render's vectorised mix against the plain one, value for value, over random songs: voices with their delays,
// fades and ends, clips with their offsets (before the source's start too), fades, gains, pans, mutes and solos,
// buffers of any length from any position, and the ramps at a loop's jump.

#include "support/mix_reference.hpp"
#include "support/rig.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace daw {
namespace {

// Draws random songs from a seed and compares the render's samples with a reference mix by exact
// float equality. Song owns the one random generator, and sources, snapshots, voices, tempos and
// buffer lengths are drawn from it in turn, so a seed fixes the whole run and one extra draw
// changes what follows it. The first test renders through a Rig and carries voices and position
// from buffer to buffer; the second calls mix_clips directly, with a LoopSplice.
constexpr std::uint64_t kFixedSeed = 20261217;

// One run that is the same every time and a fresh one; ZORVI_SEED replays one that failed.
std::vector<std::uint64_t> seeds()
{
    // A non-empty ZORVI_SEED replaces both seeds, in both tests. Text that is no number gives seed
    // 0, which is what strtoull returns for it.
    if (const char* text = std::getenv("ZORVI_SEED"); text != nullptr && *text != '\0')
        return {std::strtoull(text, nullptr, 10)};
    return {kFixedSeed, std::random_device{}()};
}

struct Song {
    std::mt19937_64 rng;
    explicit Song(std::uint64_t seed) : rng(seed) {}

    // The standard leaves the distributions' algorithms to the library, so a seed replays the same
    // song only with the same standard library.
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    std::size_t pick(std::size_t lo, std::size_t hi) { return std::uniform_int_distribution<std::size_t>(lo, hi)(rng); }
    bool chance(double p) { return uniform(0.0, 1.0) < p; }

    SampleHandle noise(std::size_t frames)
    {
        auto b = std::make_shared<SampleBuffer>();
        for (std::size_t i = 0; i < frames; ++i) {
            b->left.push_back(static_cast<float>(uniform(-1.0, 1.0)));
            b->right.push_back(static_cast<float>(uniform(-1.0, 1.0)));
        }
        b->sample_rate = 48000;
        return b;
    }

    ArrangementSnapshot snapshot(const std::vector<SampleHandle>& samples)
    {
        ArrangementSnapshot s;
        const std::size_t tracks = pick(1, 8);
        for (std::size_t t = 0; t < tracks; ++t)
            s.tracks.push_back(TrackMix{t, static_cast<float>(uniform(0.0, 1.2)), static_cast<float>(uniform(0.0, 1.0)),
                                        chance(0.15), chance(0.1)});
        for (std::size_t c = pick(0, 40); c > 0; --c) {
            ScheduledClip clip;
            clip.sample = samples[pick(0, samples.size() - 1)];
            clip.track_id = pick(0, tracks);  // now and then a track that is not there
            clip.start = uniform(0.0, 6.0);
            clip.length = uniform(0.001, 4.0);
            clip.source_offset = uniform(-0.2, 2.0);
            // Fades reach 1.0 while a length can be close to 0.001, so fades longer than their
            // clip come up too.
            clip.fade_in = chance(0.5) ? 0.0 : uniform(0.0, 1.0);
            clip.fade_out = chance(0.5) ? 0.0 : uniform(0.0, 1.0);
            clip.gain = static_cast<float>(uniform(0.0, 2.0));
            s.clips.push_back(clip);
        }
        s.master.gain = static_cast<float>(uniform(0.3, 1.2));
        s.master.pan = static_cast<float>(uniform(0.0, 1.0));
        return s;
    }

    // Changes the context's voices in place, so call it between two renders, not during one.
    void voices(RenderContext& ctx, const std::vector<SampleHandle>& samples)
    {
        for (std::size_t v = pick(0, kVoiceCount); v > 0; --v) {
            const float pan = static_cast<float>(uniform(-1.0, 1.0));
            const auto [l, r] = equal_power_gains(pan, static_cast<float>(uniform(0.0, 1.5)));
            // Delays reach 3000 frames and buffers at most 2048, so a voice can wait through a
            // whole buffer before it starts.
            allocate_voice(ctx, samples[pick(0, samples.size() - 1)], l, r, static_cast<std::uint32_t>(pick(0, 3000)));
        }
        // A slot without a sample is passed over, as there is no source to read a length from. The
        // position may equal frames(), the very end of the source, and the ending step takes the
        // voice's current fade to zero over kVoiceFadeFrames frames.
        for (Voice& v : ctx.voices) {
            if (!v.sample) continue;
            if (chance(0.3)) v.position = static_cast<double>(pick(0, v.sample->frames()));
            if (chance(0.1)) v.fade_step = v.fade / static_cast<float>(kVoiceFadeFrames);  // ending
        }
    }
};

std::vector<SampleHandle> sources(Song& song)
{
    std::vector<SampleHandle> samples;
    // Lengths of 1 and 63 frames do not divide into whole vectors, and the short sources run out
    // inside a buffer, while 120000 frames last 2.5 seconds at 48 kHz.
    for (const std::size_t frames : {1u, 63u, 700u, 5000u, 30000u, 120000u}) samples.push_back(song.noise(frames));
    return samples;
}

TEST(MixReference, TheRenderEqualsThePlainMixToTheBit)
{
    for (const std::uint64_t seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " (replay with ZORVI_SEED=" + std::to_string(seed) + ")");
        // Printed on a passing run too; the trace above shows only beside a failure.
        std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
        Song song(seed);
        const auto samples = sources(song);
        for (int round = 0; round < 6; ++round) {
            testing::Rig rig;
            const ArrangementSnapshot s = song.snapshot(samples);
            rig.publish(s);
            const auto bpm = static_cast<std::uint32_t>(song.pick(60, 200));
            const std::uint64_t start = song.pick(0, 4000);
            rig.edit([&](Transport& t) {
                t.bpm = bpm;
                t.start_tick = start;
                t.playing = true;
            });
            rig.render(1);  // adopts the song and stands on the start tick
            song.voices(*rig.ctx, samples);
            const double spb = 48000.0 * 60.0 / bpm;
            for (int buffer = 0; buffer < 12; ++buffer) {
                const std::size_t frames = song.pick(1, 2048);
                // Taken before rig.render, which moves the voices and the position on: both mixes
                // must begin from the same state.
                const auto expected = reference::render(s, rig.ctx->voices, rig.ctx->position, frames, spb);
                const auto got = rig.render(frames);
                for (std::size_t i = 0; i < got.size(); ++i)
                    ASSERT_EQ(got[i], expected[i]) << "round " << round << ", buffer " << buffer << ", sample " << i;
            }
        }
    }
}

TEST(MixReference, TheClipsAtALoopsJumpEqualThePlainMixToTheBit)
{
    for (const std::uint64_t seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " (replay with ZORVI_SEED=" + std::to_string(seed) + ")");
        std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
        // Shifted by one so that these songs differ from the other test's for the same seed.
        Song song(seed + 1);
        const auto samples = sources(song);
        for (int round = 0; round < 40; ++round) {
            const ArrangementSnapshot s = song.snapshot(samples);
            const double spb = 48000.0 * 60.0 / static_cast<double>(song.pick(60, 200));
            // About half the positions fall on a whole frame and the rest midway between two: 1.5
            // beats at 120 bpm give 36000 or 36000.5.
            const double position = std::floor(song.uniform(0.0, 6.0) * spb) + (song.chance(0.5) ? 0.0 : 0.5);
            const std::size_t count = song.pick(1, kMixChunk);
            LoopSplice splice;
            // The jump may lie inside the buffer or up to 100 frames past its end, so buffers that
            // stop just short of it are tried too. In about one round in eleven (0.3 * 0.3)
            // neither field is set and the splice keeps its defaults.
            if (song.chance(0.7)) splice.to_wrap = song.pick(1, count + 100);
            if (song.chance(0.7)) splice.since_wrap = song.pick(0, kLoopRampFrames);
            const auto expected = reference::mix_clips(s, position, count, spb, splice);
            std::vector<float> l(count, 0.0f);
            std::vector<float> r(count, 0.0f);
            daw::mix_clips(s, position, 0, count, spb, l.data(), r.data(), {}, splice);
            for (std::size_t f = 0; f < count; ++f) {
                ASSERT_EQ(l[f], expected.l[f]) << "round " << round << ", frame " << f;
                ASSERT_EQ(r[f], expected.r[f]) << "round " << round << ", frame " << f;
            }
        }
    }
}

}  // namespace
}  // namespace daw
