#pragma once
// The mixer as both top-level windows carry it, under the same names in their markup: the lists the
// mixer panel shows, one row per channel (the tracks in order, then the master), and the events of
// its strips. MainWindow and FloatingToolWindow take these members with their own root. UI thread
// only.

#include "window/window_interface.hpp"

#include <QObject>
#include <QString>

namespace zorvi {

class WindowMixer {
public:
    WindowModelProperty mixer_muted;
    WindowModelProperty mixer_soloed;
    WindowModelProperty mixer_armed;
    WindowModelProperty mixer_volumes;  // 0 … 1
    WindowModelProperty mixer_pans;     // 0 … 1, 0.5 is the centre
    WindowModelProperty mixer_levels;   // meter levels
    WindowModelProperty mixer_insert_counts;
    WindowModelProperty mixer_insert_names;    // 8 per channel: insert k of channel c at c × 8 + k
    WindowModelProperty mixer_insert_enabled;  // laid out like the names
    WindowProperty<int> max_insert_count;      // the number of insert rows the strips show

    WindowCallback<void(QString parameter, int channel, float value)> mixer_channel_changed;
    WindowCallback<void(int channel)> add_insert;
    WindowCallback<void(int channel, int slot)> remove_insert;
    WindowCallback<void(int channel, int slot)> toggle_insert;

protected:
    explicit WindowMixer(QObject* const& root)
        : mixer_muted{root, "mixerMuted"},
          mixer_soloed{root, "mixerSoloed"},
          mixer_armed{root, "mixerArmed"},
          mixer_volumes{root, "mixerVolumes"},
          mixer_pans{root, "mixerPans"},
          mixer_levels{root, "mixerLevels"},
          mixer_insert_counts{root, "mixerInsertCounts"},
          mixer_insert_names{root, "mixerInsertNames"},
          mixer_insert_enabled{root, "mixerInsertEnabled"},
          max_insert_count{root, "maxInsertCount"},
          mixer_channel_changed{root, "mixerChannelChanged"},
          add_insert{root, "addInsert"},
          remove_insert{root, "removeInsert"},
          toggle_insert{root, "toggleInsert"}
    {
    }
    ~WindowMixer() = default;
};

}  // namespace zorvi
