#pragma once
// A render context on its own, with its transport, slot and queue, driven buffer by buffer as a device would.

#include <daw/audio/render.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace daw::testing {

// left[i] = right[i] = (i + 1) / 65536: every frame tells which source frame it came from, and stays well below
// the soft clip's knee.
inline SampleHandle staircase(std::size_t frames, float scale = 1.0f)
{
    auto b = std::make_shared<SampleBuffer>();
    for (std::size_t i = 0; i < frames; ++i) {
        b->left.push_back(static_cast<float>(i + 1) / 65536.0f * scale);
        b->right.push_back(static_cast<float>(i + 1) / 65536.0f * scale);
    }
    b->sample_rate = 48000;
    return b;
}

inline SampleHandle constant(std::size_t frames, float left, float right)
{
    auto b = std::make_shared<SampleBuffer>();
    b->left.assign(frames, left);
    b->right.assign(frames, right);
    b->sample_rate = 48000;
    return b;
}

// left[i] = amplitude · sin(i · frequency), right[i] = amplitude · cos(i · frequency) (frequency in radians
// per frame): a steady, never silent sound for the benchmarks.
inline SampleHandle tone(std::size_t frames, float frequency, float amplitude)
{
    auto b = std::make_shared<SampleBuffer>();
    b->left.resize(frames);
    b->right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        b->left[i] = amplitude * std::sin(static_cast<float>(i) * frequency);
        b->right[i] = amplitude * std::cos(static_cast<float>(i) * frequency);
    }
    b->sample_rate = 48000;
    return b;
}

struct Rig {
    std::shared_ptr<SharedTransport> transport = make_shared_transport();
    std::shared_ptr<SnapshotSlot> slot = std::make_shared<SnapshotSlot>();
    std::shared_ptr<TriggerQueue> queue = std::make_shared<TriggerQueue>();
    std::shared_ptr<DeviceShape> device = std::make_shared<DeviceShape>();
    std::unique_ptr<RenderContext> ctx;

    Rig()
    {
        slot->published = std::make_shared<const ArrangementSnapshot>();
        ctx = make_render_context(transport, slot, queue, device);
    }

    std::vector<float> render(std::size_t frames, std::uint16_t channels = 2, std::uint32_t sr = 48000)
    {
        std::vector<float> out(frames * channels, -9.0f);
        render_block(*ctx, out, channels, sr);
        return out;
    }

    void publish(ArrangementSnapshot snapshot)
    {
        std::lock_guard lock(slot->mutex);
        slot->retired.reset();
        slot->published = std::make_shared<const ArrangementSnapshot>(std::move(snapshot));
    }

    template <typename F>
    void edit(F&& f)
    {
        std::lock_guard lock(transport->mutex);
        f(transport->state);
    }

    Transport state()
    {
        std::lock_guard lock(transport->mutex);
        return transport->state;
    }

    std::size_t busy_voices() const
    {
        std::size_t n = 0;
        for (const Voice& v : ctx->voices) n += v.sample ? 1 : 0;
        return n;
    }
};

}  // namespace daw::testing
