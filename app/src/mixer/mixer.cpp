/*
 * Reads and edits the channel strips of a project, addressing each by one index: tracks first, the
 * master last. The builders copy strip state into parallel lists in that same order, so an index
 * means the same strip in them as in mixer_channel(). Each edit resolves its strip through
 * mixer_channel() first and returns false, with the project untouched, when the strip, insert or
 * value is not acceptable.
 */
#include "mixer/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace zorvi {
namespace {

// Every channel in list order: the tracks', then the master's.
template <typename Fn>
void for_each_channel(const daw::Project& project, Fn&& fn)
{
    for (const daw::Track& track : project.tracks) fn(track.channel);
    fn(project.master);
}

// Insert `slot` of the channel; null without a channel or such an insert.
daw::InsertSlot* mixer_insert(daw::ChannelState* state, std::int64_t slot)
{
    if (!state || slot < 0 || slot >= static_cast<std::int64_t>(state->inserts.size())) return nullptr;
    return &state->inserts[static_cast<std::size_t>(slot)];
}

}  // namespace

// The match is exact and case-sensitive: "Volume" gives Unknown, which set_mixer_param() refuses.
MixerKey parse_mixer_key(std::string_view key)
{
    if (key == "volume") return MixerKey::Volume;
    if (key == "pan") return MixerKey::Pan;
    if (key == "muted") return MixerKey::Muted;
    if (key == "soloed") return MixerKey::Soloed;
    if (key == "arm") return MixerKey::Arm;
    return MixerKey::Unknown;
}

MixerChannelLists build_mixer_channel_models(const daw::Project& project)
{
    MixerChannelLists lists;
    for_each_channel(project, [&](const daw::ChannelState& channel) {
        lists.muted.push_back(channel.muted);
        lists.soloed.push_back(channel.soloed);
        lists.armed.push_back(channel.armed);
        lists.volumes.push_back(channel.volume);
        lists.pans.push_back(channel.pan);
    });
    for (const daw::Track& track : project.tracks) lists.names.push_back(track.name);
    // Keeps names as long as the other lists, whose last entry is the master's.
    lists.names.push_back("Master");
    return lists;
}

MixerInserts flatten_mixer_inserts(const daw::Project& project)
{
    // One block of kInsertStride positions per channel, the extra one for the master. With a
    // stride of 8, insert 2 of channel 1 lands at 1 × 8 + 2 = 10; positions without an insert stay
    // empty and disabled.
    const std::size_t channels = project.tracks.size() + 1;
    MixerInserts inserts;
    inserts.names.assign(channels * kInsertStride, std::string());
    inserts.enabled.assign(channels * kInsertStride, false);
    std::size_t c = 0;
    for_each_channel(project, [&](const daw::ChannelState& channel) {
        const std::size_t count = channel.inserts.size();
        inserts.counts.push_back(static_cast<std::int32_t>(count));
        inserts.max_count = std::max(inserts.max_count, static_cast<std::int32_t>(count));
        // Never past the channel's own eight positions, whatever a channel holds.
        for (std::size_t k = 0; k < std::min(count, kInsertStride); ++k) {
            inserts.names[c * kInsertStride + k] = channel.inserts[k].name;
            inserts.enabled[c * kInsertStride + k] = channel.inserts[k].enabled;
        }
        ++c;
    });
    return inserts;
}

daw::ChannelState* mixer_channel(daw::Project& project, std::int64_t channel)
{
    const auto tracks = static_cast<std::int64_t>(project.tracks.size());
    // An index equal to the track count is valid and means the master: with 3 tracks, 0 to 2 are
    // tracks, 3 the master, and −1 or 4 give null. The pointer leads into the project, so don't
    // keep it across a change of the track list.
    if (channel < 0 || channel > tracks) return nullptr;
    if (channel == tracks) return &project.master;
    return &project.tracks[static_cast<std::size_t>(channel)].channel;
}

float mixer_value(MixerKey key, float value)
{
    // Switches have no in-between: 0.5 and above becomes 1, anything less 0.
    if (key == MixerKey::Volume || key == MixerKey::Pan) return std::clamp(value, 0.0f, 1.0f);
    return value >= 0.5f ? 1.0f : 0.0f;
}

bool set_mixer_param(daw::Project& project, MixerKey key, std::int64_t channel, float value)
{
    // Checked before anything is written, because clamping lets a NaN through and it would be
    // stored as the level.
    if (key == MixerKey::Unknown || !std::isfinite(value)) return false;
    daw::ChannelState* state = mixer_channel(project, channel);
    if (!state) return false;
    const float v = mixer_value(key, value);
    switch (key) {
    case MixerKey::Volume: state->volume = v; break;
    case MixerKey::Pan: state->pan = v; break;
    case MixerKey::Muted: state->muted = v != 0; break;
    case MixerKey::Soloed: state->soloed = v != 0; break;
    case MixerKey::Arm: state->armed = v != 0; break;
    case MixerKey::Unknown: return false;
    }
    return true;
}

bool add_mixer_insert(daw::Project& project, std::int64_t channel)
{
    daw::ChannelState* state = mixer_channel(project, channel);
    if (!state || state->inserts.size() >= kInsertStride) return false;
    // The number is the count before the push plus one, so a third insert is called "Insert 3".
    // Inserts are addressed by position, not by this name.
    state->inserts.push_back({"Insert " + std::to_string(state->inserts.size() + 1), true});
    return true;
}

bool remove_mixer_insert(daw::Project& project, std::int64_t channel, std::int64_t slot)
{
    daw::ChannelState* state = mixer_channel(project, channel);
    // Covers a null channel as well as a bad slot, so the erase gets a valid position. Later
    // inserts move down one slot.
    if (!mixer_insert(state, slot)) return false;
    state->inserts.erase(state->inserts.begin() + slot);
    return true;
}

bool toggle_mixer_insert(daw::Project& project, std::int64_t channel, std::int64_t slot)
{
    daw::InsertSlot* insert = mixer_insert(mixer_channel(project, channel), slot);
    if (!insert) return false;
    insert->enabled = !insert->enabled;
    return true;
}

}  // namespace zorvi
