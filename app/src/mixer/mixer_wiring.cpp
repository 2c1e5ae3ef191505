/*
 * Connects the project's mixer state to the window's list models and the window's signals back to
 * the project. Whole models are filled by the assign functions and handed over by
 * show_mixer_models(), while a single fader or switch change updates just its own row. Insert
 * edits change the project and then call the context's refresh, if it has one. Channel indexes
 * serve directly as model rows, which holds because both sides put the master last.
 */
#include "mixer/mixer_wiring.hpp"

#include <algorithm>
#include <cstdint>

namespace zorvi {
namespace {

// Also for std::vector<bool>, whose elements arrive as plain bools.
template <typename T>
QVariantList variants(const std::vector<T>& values)
{
    QVariantList out;
    out.reserve(static_cast<qsizetype>(values.size()));
    for (const T v : values) out.append(QVariant::fromValue(v));
    return out;
}

// Overload for text: std::string becomes QString, the string type QML reads.
QVariantList variants(const std::vector<std::string>& values)
{
    QVariantList out;
    for (const std::string& v : values) out.append(QString::fromStdString(v));
    return out;
}

}  // namespace

void assign_mixer_channels(MixerModels& models, const daw::Project& project)
{
    const MixerChannelLists lists = build_mixer_channel_models(project);
    models.muted.assign_values(variants(lists.muted));
    models.soloed.assign_values(variants(lists.soloed));
    models.armed.assign_values(variants(lists.armed));
    models.volumes.assign_values(variants(lists.volumes));
    models.pans.assign_values(variants(lists.pans));
}

void assign_mixer_inserts(MixerModels& models, const daw::Project& project)
{
    const MixerInserts inserts = flatten_mixer_inserts(project);
    models.insert_counts.assign_values(variants(inserts.counts));
    models.insert_names.assign_values(variants(inserts.names));
    models.insert_enabled.assign_values(variants(inserts.enabled));
    models.max_insert_count = inserts.max_count;
}

void update_mixer_model_row(MixerModels& models, std::int64_t channel, MixerKey key, float value)
{
    // Bounds the index before it is narrowed to the int row below.
    if (channel < 0 || channel > INT32_MAX) return;
    // The same rule set_mixer_param() stores by, so the row shows what the project holds: a volume
    // of 1.3 is 1 in both.
    const float v = mixer_value(key, value);
    const int row = static_cast<int>(channel);
    switch (key) {
    case MixerKey::Volume: models.volumes.set_value(row, 0, v); break;
    case MixerKey::Pan: models.pans.set_value(row, 0, v); break;
    case MixerKey::Muted: models.muted.set_value(row, 0, v != 0); break;
    case MixerKey::Soloed: models.soloed.set_value(row, 0, v != 0); break;
    case MixerKey::Arm: models.armed.set_value(row, 0, v != 0); break;
    case MixerKey::Unknown: break;
    }
}

// The window receives the addresses of the models, so they must outlive its use of them. The
// largest insert count is passed as a number instead, so call this again after
// assign_mixer_inserts() has changed it.
void show_mixer_models(WindowMixer& window, MixerModels& models)
{
    window.mixer_muted.set(&models.muted);
    window.mixer_soloed.set(&models.soloed);
    window.mixer_armed.set(&models.armed);
    window.mixer_volumes.set(&models.volumes);
    window.mixer_pans.set(&models.pans);
    window.mixer_insert_counts.set(&models.insert_counts);
    window.mixer_insert_names.set(&models.insert_names);
    window.mixer_insert_enabled.set(&models.insert_enabled);
    window.max_insert_count.set(models.max_insert_count);
}

// Both callbacks hold the shared pointer, which keeps the list alive as long as the view exists.
// Resizing adds or drops rows at the end only, leaving the others in place.
MeterView list_meter_view(std::shared_ptr<ListModel> levels)
{
    return {[levels](std::size_t rows) {
                const auto wanted = static_cast<int>(std::min<std::size_t>(rows, INT32_MAX));
                while (levels->count() < wanted) levels->append_row({0.0f});
                while (levels->count() > wanted) levels->remove_last_row();
            },
            [levels](std::size_t row, float level) {
                if (row <= INT32_MAX) levels->set_value(static_cast<int>(row), 0, level);
            }};
}

void mixer_channel_changed(const MixerContext& mixer, const QString& key, std::int64_t channel, float value)
{
    const MixerKey code = parse_mixer_key(key.toStdString());
    // A refused change leaves the models and the dirty flag as they were. The project goes first,
    // so a row is never updated for a channel it lacks.
    if (!set_mixer_param(*mixer.project, code, channel, value)) return;
    update_mixer_model_row(*mixer.models, channel, code, value);
    *mixer.dirty = true;
}

void mixer_add_insert(const MixerContext& mixer, std::int64_t channel)
{
    // The result is not looked at: the refresh runs even if the channel was full and nothing was
    // added.
    add_mixer_insert(*mixer.project, channel);
    if (mixer.refresh) mixer.refresh();
}

void mixer_remove_insert(const MixerContext& mixer, std::int64_t channel, std::int64_t slot)
{
    remove_mixer_insert(*mixer.project, channel, slot);
    if (mixer.refresh) mixer.refresh();
}

void mixer_toggle_insert(const MixerContext& mixer, std::int64_t channel, std::int64_t slot)
{
    toggle_mixer_insert(*mixer.project, channel, slot);
    if (mixer.refresh) mixer.refresh();
}

// Each handler keeps its own copy of the context, so whatever the context points to must live as
// long as the window can emit. The extra callback runs after the refresh, for adding and removing
// but not for toggling, which leaves the number of inserts alone.
void install_mixer_handlers(WindowMixer& window, MixerContext mixer, std::function<void()> after_insert_edit)
{
    window.mixer_channel_changed.on(
        [mixer](QString key, int channel, float value) { mixer_channel_changed(mixer, key, channel, value); });
    window.add_insert.on([mixer, after_insert_edit](int channel) {
        mixer_add_insert(mixer, channel);
        if (after_insert_edit) after_insert_edit();
    });
    window.remove_insert.on([mixer, after_insert_edit](int channel, int slot) {
        mixer_remove_insert(mixer, channel, slot);
        if (after_insert_edit) after_insert_edit();
    });
    window.toggle_insert.on([mixer](int channel, int slot) { mixer_toggle_insert(mixer, channel, slot); });
}

}  // namespace zorvi
