// The mixer in the main window with the application's own list models: an edit of one channel rewrites
// one row and reaches one strip, and no strip is made anew by a channel edit or an insert refresh.
#include "mixer/mixer_wiring.hpp"
#include "support/window_test_support.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace zorvi {
namespace {

QQuickItem* find(QQuickItem* item, const char* name);

struct MixerWindow {
    MixerWindow()
    {
        assign_mixer_channels(*models, *project);
        assign_mixer_inserts(*models, *project);
        show_mixer_models(*window, *models);
        window->mixer_levels.set(QVariantList(11, 0.0f));
        QVariantList names;
        for (const daw::Track& track : project->tracks) names.append(QString::fromStdString(track.name));
        window->track_names.set(names);
        // The mixer page, shown: its panel is built the first time it shows.
        window->active_panel.set(0);
        window->panel_open.set(true);
    }

    // The items named `name` under `item`, by the visual tree (a repeater's items are not its QObject
    // children).
    static void collect(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name) found.push_back(child);
            collect(child, name, found);
        }
    }

    // The strips in channel order.
    std::vector<QQuickItem*> strips() const
    {
        std::vector<QQuickItem*> found;
        collect(test::find_item(*window, "mixerPanel"), QStringLiteral("channelStrip"), found);
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("channelIndex").toInt() < b->property("channelIndex").toInt();
        });
        return found;
    }

    std::unique_ptr<MainWindow> window = test::make_main_window();
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<MixerModels> models = std::make_shared<MixerModels>();
    std::shared_ptr<DirtyFlag> dirty = std::make_shared<DirtyFlag>(false);
    MixerContext context{project, models, dirty, [this] { assign_mixer_inserts(*models, *project); }};
};

QQuickItem* find(QQuickItem* item, const char* name)
{
    std::vector<QQuickItem*> found;
    MixerWindow::collect(item, QString::fromLatin1(name), found);
    return found.empty() ? nullptr : found.front();
}

TEST(MixerWindow, AChannelEditReachesItsOwnStripAndRecreatesNone)
{
    MixerWindow mixer;
    ASSERT_TRUE(mixer.window);
    const std::vector<QQuickItem*> before = mixer.strips();
    ASSERT_EQ(before.size(), 11u);
    EXPECT_EQ(before.front()->property("channelName").toString(), QStringLiteral("Track 1"));
    EXPECT_EQ(before.back()->property("channelName").toString(), QStringLiteral("Master"));
    EXPECT_TRUE(before.back()->property("isMaster").toBool());

    mixer_channel_changed(mixer.context, QStringLiteral("muted"), 2, 1.0f);
    mixer_channel_changed(mixer.context, QStringLiteral("volume"), 4, 0.6f);
    EXPECT_TRUE(*mixer.dirty);
    const std::vector<QQuickItem*> after = mixer.strips();
    EXPECT_EQ(after, before) << "the same strips";
    for (std::size_t c = 0; c < after.size(); ++c)
        EXPECT_EQ(after[c]->property("muted").toBool(), c == 2) << "strip " << c;
    QQuickItem* readout = find(after[4], "volumeReadout");
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->property("text").toString(), QStringLiteral("-12.0 dB"));

    mixer_add_insert(mixer.context, 3);
    EXPECT_EQ(mixer.strips(), before) << "an insert refresh rewrites rows, it makes no strip anew";
    EXPECT_EQ(after[3]->property("insertCount").toInt(), 1);
    QQuickItem* row = find(after[3], "insertRow0");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->property("inUse").toBool());
    EXPECT_EQ(row->property("slotName").toString(), QStringLiteral("Insert 1"));

    mixer_channel_changed(mixer.context, QStringLiteral("volume"), 4, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(mixer.project->tracks[4].channel.volume, 0.6f) << "not a number changes nothing";
}

}  // namespace
}  // namespace zorvi
