// The mixer seen from the song: the per-channel lists the mixer panel shows, built from the project's
// channel states, and the mixer's edits applied to them. Channel c < track count is the c-th track's
// channel, channel = track count the master's; every list has the tracks' rows first and the master's
// last. Mixer edits change the song in place: no change record, no undo entry. Main thread only.
#pragma once

#include <daw/core/project.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvi {

// The channel parameters a strip reports; the codes are the lists' order.
enum class MixerKey : std::uint8_t { Volume = 0, Pan = 1, Muted = 2, Soloed = 3, Arm = 4, Unknown = 5 };

// Exact, case-sensitive: "volume", "pan", "muted", "soloed", "arm"; anything else is Unknown.
MixerKey parse_mixer_key(std::string_view key);

struct MixerChannelLists {
    std::vector<bool> muted;
    std::vector<bool> soloed;
    std::vector<bool> armed;
    std::vector<float> volumes;      // 0 … 1
    std::vector<float> pans;         // 0 … 1, 0.5 is the centre
    std::vector<std::string> names;  // the strips' labels: the tracks' names, then "Master"
};

MixerChannelLists build_mixer_channel_models(const daw::Project& project);

// The insert lists hold eight positions per channel: insert k of channel c at c × 8 + k.
inline constexpr std::size_t kInsertStride = 8;

struct MixerInserts {
    std::vector<std::int32_t> counts;  // per channel
    std::vector<std::string> names;    // (channels × 8), "" where no insert is
    std::vector<bool> enabled;         // laid out like the names
    std::int32_t max_count = 0;        // the largest count, 0 when no channel has an insert
};

MixerInserts flatten_mixer_inserts(const daw::Project& project);

// The channel's state, or null for a channel outside 0 … track count.
daw::ChannelState* mixer_channel(daw::Project& project, std::int64_t channel);

// The value a parameter takes: volume and pan held within 0 … 1, the flags on from 0.5.
float mixer_value(MixerKey key, float value);

// Writes the parameter into the channel. False, with nothing changed, for an unknown key, a channel
// outside the song and a value that is not finite.
bool set_mixer_param(daw::Project& project, MixerKey key, std::int64_t channel, float value);

// Appends "Insert <n + 1>" (n: the inserts the channel had), enabled. Refused on a channel outside the
// song and on one that already has eight: the lists have room for eight per channel, and a ninth would
// land on the next channel's rows.
bool add_mixer_insert(daw::Project& project, std::int64_t channel);
// Removes insert `slot` (the later ones move down); false when there is no such insert.
bool remove_mixer_insert(daw::Project& project, std::int64_t channel, std::int64_t slot);
// Switches insert `slot` on or off; false when there is no such insert.
bool toggle_mixer_insert(daw::Project& project, std::int64_t channel, std::int64_t slot);

}  // namespace zorvi
