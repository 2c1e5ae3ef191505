/*
 * Builds the track lists in one pass over the song, hands them and the mixer's insert lists to the
 * main window, and then has the explorer open its first folder.
 */
#include "window_models.hpp"


namespace zorvi {

WindowModels fill_window_models(MainWindow& window, const daw::Project& project, MixerModels& mixer,
                                Explorer& explorer, std::ostream& log) {
    WindowModels models{std::make_shared<ListModel>(), std::make_shared<ListModel>()};
    QVariantList names, colors;
    for (const daw::Track& track : project.tracks) {
        names.append(QString::fromStdString(track.name));
        colors.append(static_cast<int>(track.color));
    }
    models.track_names->assign_values(names);
    models.track_colors->assign_values(colors);
    // The window gets bare pointers, so the caller must keep the returned models for as long as
    // the window shows them.
    window.track_names.set(models.track_names.get());
    window.track_colors.set(models.track_colors.get());
    // No clips yet: an empty list replaces the placeholder clips the body shows before it is fed.
    if (project.clips.empty()) window.clips.set(QVariantList{});

    // Must precede the last of the lines below: the lists are passed by address, but
    // max_insert_count is copied as a number.
    assign_mixer_inserts(mixer, project);
    window.mixer_insert_counts.set(&mixer.insert_counts);
    window.mixer_insert_names.set(&mixer.insert_names);
    window.mixer_insert_enabled.set(&mixer.insert_enabled);
    window.max_insert_count.set(mixer.max_insert_count);

    explorer.open_initial_folder(log);
    return models;
}

}  // namespace zorvi
