#pragma once
// The mixer state of one channel: a track's or the master's. The mixer panel writes these fields directly
// (no change record); the values below are those of a new channel.

#include <string>
#include <vector>

namespace daw {

struct InsertSlot {
    std::string name{};
    bool enabled = true;

    friend bool operator==(const InsertSlot&, const InsertSlot&) = default;
};

struct ChannelState {
    std::vector<InsertSlot> inserts{};  // effect inserts, in order
    float volume = 0.8f;                // 0 … 1, kept in range by the mixer
    float pan = 0.5f;                   // 0 … 1, 0.5 is the centre
    bool muted = false;
    bool soloed = false;
    bool armed = false;  // record-armed

    friend bool operator==(const ChannelState&, const ChannelState&) = default;
};

}  // namespace daw
