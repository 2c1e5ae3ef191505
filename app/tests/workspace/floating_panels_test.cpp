// Floating panel windows on real windows (headless): the table, the detached flags, closing both ways,
// the mixer's size, the resize grip, and what follows the main window.
#include "workspace/floating_panels.hpp"

#include "support/qt_app.hpp"

#include <daw/core/edits.hpp>

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QScreen>
#include <QUrl>
#include <string>
#include <vector>

#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace zorvi {
namespace {

struct Rig {
    std::unique_ptr<MainWindow> main;
    std::shared_ptr<daw::Project> project = std::make_shared<daw::Project>(daw::project_new());
    std::shared_ptr<MixerModels> mixer = std::make_shared<MixerModels>();
    std::shared_ptr<ListModel> levels = std::make_shared<ListModel>();
    std::shared_ptr<FloatingPanels> panels;
    int made = 0;

    Rig()
    {
        test::qt_app();
        main = MainWindow::create();
        auto hub = std::make_shared<PianoRollHub>(project, std::make_shared<ProjectEditing>());
        panels = FloatingPanels::setup(*main, {project, mixer, levels, std::make_shared<DirtyFlag>(false), hub,
                                               [this] {
                                                   ++made;
                                                   return FloatingToolWindow::create();
                                               },
                                               std::make_shared<ListModel>()});
    }
    std::vector<bool> detached() const
    {
        std::vector<bool> rows;
        for (const QVariant& v : main->detached_panels.get().toList()) rows.push_back(v.toBool());
        return rows;
    }
    QSize size(PanelKind kind) const { return panels->window(kind)->window().size(); }
};

TEST(FloatingPanels, DetachTogglesOneWindowPerKind)
{
    Rig rig;
    rig.main->detach_panel.raise(0);
    ASSERT_TRUE(rig.panels->window(PanelKind::Mixer));
    EXPECT_EQ(rig.panels->window(PanelKind::Mixer)->kind.get(), 0);
    EXPECT_EQ(rig.detached(), (std::vector<bool>{true, false, false}));
    rig.main->detach_panel.raise(0);
    EXPECT_FALSE(rig.panels->window(PanelKind::Mixer));
    EXPECT_EQ(rig.detached(), (std::vector<bool>{false, false, false}));
    rig.main->detach_panel.raise(0);
    EXPECT_EQ(rig.made, 2);

    rig.main->detach_panel.raise(3);
    rig.main->detach_panel.raise(-1);
    EXPECT_EQ(rig.made, 2);
    rig.main->detach_panel.raise(0);
    rig.main->detach_panel.raise(1);
    rig.main->detach_panel.raise(2);
    EXPECT_EQ(rig.detached(), (std::vector<bool>{false, true, true}));
}

// Every floating window is a tool window of the main window (its transient), so that the window manager
// keeps it above the main window when that is clicked, as tool windows stay on every desktop.
TEST(FloatingPanels, EveryFloatingWindowStaysAboveTheMainWindow)
{
    Rig rig;
    for (const PanelKind kind : {PanelKind::Mixer, PanelKind::Sampler, PanelKind::PianoRoll}) {
        rig.main->detach_panel.raise(static_cast<int>(kind));
        ASSERT_TRUE(rig.panels->window(kind));
        const QQuickWindow& floating = rig.panels->window(kind)->window();
        EXPECT_EQ(floating.transientParent(), &rig.main->window()) << static_cast<int>(kind);
        EXPECT_EQ(floating.type(), Qt::Tool)
            << "the window system is told of the transient parent only for a tool window";
    }
}

TEST(FloatingPanels, ClosingByTheButtonOrTheWindowSystemEmptiesTheEntry)
{
    Rig rig;
    rig.main->detach_panel.raise(1);
    rig.panels->window(PanelKind::Sampler)->close_requested.raise();
    EXPECT_FALSE(rig.panels->window(PanelKind::Sampler));
    EXPECT_EQ(rig.detached(), (std::vector<bool>{false, false, false}));

    rig.main->detach_panel.raise(1);
    rig.panels->window(PanelKind::Sampler)->window().close();
    EXPECT_FALSE(rig.panels->window(PanelKind::Sampler));
    EXPECT_EQ(rig.detached(), (std::vector<bool>{false, false, false}));
    QCoreApplication::processEvents();  // the released windows go
}

// The screen's area a window may take (the offscreen screen is smaller than a mixer of ten tracks).
QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool on_screen(const QQuickWindow& window) { return available().contains(window.geometry()); }

TEST(FloatingPanels, TheMixerFitsItsChannelsAndFollowsAddedTracks)
{
    Rig rig;
    rig.main->detach_panel.raise(0);
    FloatingToolWindow& mixer = *rig.panels->window(PanelKind::Mixer);
    const double content = std::clamp<double>(mixer.content_height.get(), 240, 640);
    const auto strips = [](int channels) { return std::min(channels * 105, available().width()); };
    EXPECT_EQ(rig.size(PanelKind::Mixer), QSize(strips(11), std::min(static_cast<int>(content), available().height())));
    EXPECT_EQ(mixer.mixer_muted.get().value<QObject*>(), &rig.mixer->muted);  // the main window's lists
    EXPECT_EQ(mixer.mixer_levels.get().value<QObject*>(), rig.levels.get());

    mixer.window().resize(300, 300);
    daw::add_track(*rig.project, daw::TrackKind::Audio, "Track 11");
    rig.panels->refit_floating_mixer_widths();
    EXPECT_EQ(rig.size(PanelKind::Mixer), QSize(strips(12), 300));

    mixer.add_insert.raise(0);  // an insert added here: the lists refresh and the window fits again
    EXPECT_EQ(rig.project->tracks[0].channel.inserts.size(), 1u);
    EXPECT_EQ(rig.mixer->insert_counts.get(0).toInt(), 1);
    EXPECT_EQ(mixer.max_insert_count.get(), 1);
    EXPECT_EQ(rig.size(PanelKind::Mixer).width(), strips(12));
    // The height too: from its content again, no longer the 300 the window was given above.
    const double refitted = std::clamp<double>(mixer.content_height.get(), 240, 640);
    ASSERT_NE(static_cast<int>(refitted), 300);
    EXPECT_EQ(rig.size(PanelKind::Mixer).height(), std::min(static_cast<int>(refitted), available().height()));
}

// No floating window opens or grows past the screen's available area: a mixer of twenty tracks opens as
// wide as the screen (its strips scroll inside it), tracks added later keep it there, and a grip drag
// stops at the screen's edges, so the master strip, the close button and the grip stay in reach.
TEST(FloatingPanels, NoFloatingWindowOpensOrGrowsPastTheScreen)
{
    Rig rig;
    rig.main->window().setGeometry(available());
    for (int t = 11; t <= 20; ++t) daw::add_track(*rig.project, daw::TrackKind::Audio, "Track " + std::to_string(t));
    rig.main->detach_panel.raise(0);
    const QQuickWindow& mixer = rig.panels->window(PanelKind::Mixer)->window();
    EXPECT_TRUE(on_screen(mixer)) << mixer.geometry().x() << "," << mixer.geometry().width();
    EXPECT_EQ(mixer.width(), available().width());
    daw::add_track(*rig.project, daw::TrackKind::Audio, "Track 21");
    rig.panels->refit_floating_mixer_widths();
    EXPECT_TRUE(on_screen(mixer));

    rig.main->detach_panel.raise(2);
    FloatingToolWindow& roll = *rig.panels->window(PanelKind::PianoRoll);
    EXPECT_TRUE(on_screen(roll.window()));
    roll.resize_drag_started.raise();
    roll.resize_dragged.raise(10, 10);
    roll.resize_dragged.raise(5000, 5000);
    EXPECT_TRUE(on_screen(roll.window()));
    EXPECT_EQ(roll.window().geometry().bottomRight(), available().bottomRight());
}

// A new floating window opens over the panel it left, inside the screen and below the main window's
// header and transport. (They opened at (0, 0) or (640, 0), over the header.)
TEST(FloatingPanels, ANewWindowOpensOverThePanelItLeftClearOfTheHeader)
{
    Rig rig;
    rig.main->window().setGeometry(available());
    rig.main->panel_open.set(true);
    for (const PanelKind kind : {PanelKind::Sampler, PanelKind::PianoRoll, PanelKind::Mixer}) {
        rig.main->detach_panel.raise(static_cast<int>(kind));
        const QRect opened = rig.panels->window(kind)->window().geometry();
        const QRectF panel = rig.main->panel_area.get().translated(rig.main->window().position());
        EXPECT_TRUE(available().contains(opened)) << static_cast<int>(kind);
        EXPECT_GE(opened.top(), rig.main->window().y() + rig.main->body_top.get()) << "clear of the header";
        EXPECT_EQ(opened.left(), std::clamp(static_cast<int>(panel.left()), available().left(),
                                            available().right() + 1 - opened.width()));
        EXPECT_TRUE(opened.intersects(panel.toRect())) << "over the panel it left";
        if (opened.height() <= panel.bottom() - (rig.main->window().y() + rig.main->body_top.get())) {
            EXPECT_LE(opened.bottom(), panel.bottom()) << "the status bar under the panel stays in sight";
        }
        rig.main->detach_panel.raise(static_cast<int>(kind));
    }
}

// An item of a window's visual tree by object name.
QQuickItem* item_named(QQuickItem* root, const QString& name)
{
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

// The window's shortcuts act from a floating window as from the main window, whatever it hosts: Space
// plays and stops the song, the undo keys undo it (it has one history), Delete and F act on the
// arrangement (a floating piano roll's Delete on its notes, which it shows); other keys raise nothing.
// (Only the undo keys did: Space did nothing in a floating window.)
TEST(FloatingPanels, AFloatingWindowsShortcutsAreTheMainWindows)
{
    Rig rig;
    std::vector<std::string> raised;
    rig.main->undo.on([&] { raised.push_back("undo"); });
    rig.main->redo.on([&] { raised.push_back("redo"); });
    rig.main->play_toggled.on([&](bool playing) { raised.push_back(playing ? "play" : "stop"); });
    rig.main->delete_selected_clips.on([&] { raised.push_back("delete"); });
    rig.main->fit_timeline.on([&](int, float, float, float, float) { raised.push_back("fit"); });
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // as Linux delivers Control+letter
        bool repeat = false;
    };
    const Key keys[] = {{Qt::Key_Z, Qt::ControlModifier, "\x1a"},
                        {Qt::Key_Y, Qt::ControlModifier, "\x19"},
                        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
                        {Qt::Key_Space, Qt::NoModifier, " "},
                        {Qt::Key_Space, Qt::NoModifier, " ", true},  // a held Space's repeat does nothing
                        {Qt::Key_Space, Qt::NoModifier, " "},
                        {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
                        {Qt::Key_F, Qt::NoModifier, "f"},
                        {Qt::Key_Z, Qt::NoModifier, "z"}};
    for (const int kind : {2, 0, 1}) {
        raised.clear();
        rig.main->detach_panel.raise(kind);
        QQuickWindow& floating = rig.panels->window(*panel_kind(kind))->window();
        floating.requestActivate();
        QQuickItem* scope = item_named(floating.contentItem(), "keyScope");
        ASSERT_TRUE(scope);
        ASSERT_TRUE(test::wait_until([scope] { return scope->hasActiveFocus(); })) << "the keys have the focus at once";
        for (const Key& k : keys) {
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text), k.repeat);
            QCoreApplication::sendEvent(&floating, &press);
        }
        std::vector<std::string> expected{"undo", "redo", "redo", "play", "stop", "delete", "fit"};
        if (kind == 2) std::erase(expected, "delete");
        EXPECT_EQ(raised, expected) << kind;
        EXPECT_FALSE(rig.main->window().property("playing").toBool());
        rig.main->detach_panel.raise(kind);
    }
}

TEST(FloatingPanels, ThemeAndSamplerTextsFollowTheMainWindow)
{
    Rig rig;
    rig.main->theme_index.set(4);
    rig.main->sampler_sample_name.set("kick");
    rig.main->sampler_has_sample.set(true);
    rig.main->detach_panel.raise(1);
    const SharedGlobals& g = rig.panels->window(PanelKind::Sampler)->globals();
    EXPECT_EQ(g.theme().property("themeIndex").toInt(), 4);
    EXPECT_EQ(g.sampler_info().property("sampleName").toString(), "kick");
    EXPECT_TRUE(g.sampler_info().property("hasSample").toBool());

    rig.main->theme_index.set(6);
    rig.main->sampler_sample_detail.set("WAV · 1.50s");
    EXPECT_EQ(g.theme().property("themeIndex").toInt(), 6);
    EXPECT_EQ(g.sampler_info().property("sampleDetail").toString(), "WAV · 1.50s");
}

// The floating sampler is a panel of its own in its own engine: it shows its window's SamplerInfo, shares
// every control with the docked one (each side's edit shows on the other), and its CLEAR resets that
// window's texts only. The dock shows the sampler's header over an empty page meanwhile.
TEST(FloatingPanels, TheFloatingSamplerIsAPanelOfItsOwnWithItsWindowsTexts)
{
    Rig rig;
    rig.main->sampler_sample_name.set("kick");
    rig.main->sampler_has_sample.set(true);
    rig.main->active_panel.set(1);  // the main sampler is built once its page shows
    rig.main->panel_open.set(true);
    rig.main->detach_panel.raise(1);
    FloatingToolWindow& floating = *rig.panels->window(PanelKind::Sampler);
    // The floating window builds its panel once the window system shows it.
    ASSERT_TRUE(test::wait_until([&] { return floating.window().isExposed(); }));
    QQuickItem* name_line = item_named(floating.window().contentItem(), "nameLine");
    QQuickItem* own_panel = item_named(floating.window().contentItem(), "samplerPanel");
    QQuickItem* main_panel = item_named(rig.main->window().contentItem(), "samplerPanel");
    ASSERT_TRUE(name_line && own_panel && main_panel);
    EXPECT_EQ(name_line->property("text").toString(), "kick");

    const struct {
        QQuickItem* edited;
        QQuickItem* other;
        const char* control;
        QVariant value;
    } edits[] = {
        {own_panel, main_panel, "volume", 0.2},
        {main_panel, own_panel, "pitchTune", 0.5 + 14.0 / 48},
        {own_panel, main_panel, "filterType", "HP"},
        {main_panel, own_panel, "lfoOn", true},
    };
    for (const auto& e : edits) {
        e.edited->setProperty(e.control, e.value);
        EXPECT_EQ(e.other->property(e.control), e.value) << e.control;
    }
    QQuickItem* tune = item_named(floating.window().contentItem(), "tuneKnob");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->property("valueText").toString(), "+14 st");
    // Every control the program shares, edited on either side by turns, its numbers and switches to another
    // value; and SamplerInfo holds no control that is not shared.
    const QObject& info = rig.main->globals().sampler_info();
    const QStringList shared = info.property("controlNames").toStringList();
    const QStringList texts{"sampleDetail", "samplePath", "hasSample", "sampleName", "controlNames"};
    for (int i = info.metaObject()->propertyOffset(); i < info.metaObject()->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(info.metaObject()->property(i).name());
        EXPECT_TRUE(texts.contains(name) || shared.contains(name)) << name.toStdString() << " is not shared";
    }
    bool turn = false;
    for (const QString& name : shared) {
        const QByteArray key = name.toLatin1();
        QQuickItem* edited = (turn = !turn) ? own_panel : main_panel;
        QQuickItem* other = edited == own_panel ? main_panel : own_panel;
        const QVariant now = edited->property(key.constData());
        ASSERT_TRUE(now.isValid()) << key.constData() << ": no control of the panel";
        QVariant value;
        if (now.typeId() == QMetaType::Bool)
            value = !now.toBool();
        else if (now.typeId() == QMetaType::Double)
            value = now.toDouble() == 0.25 ? 0.625 : 0.25;
        else
            continue;  // a choice of names (the filter's type above)
        edited->setProperty(key.constData(), value);
        EXPECT_EQ(other->property(key.constData()), value) << key.constData();
    }
    QQuickItem* cover = item_named(rig.main->window().contentItem(), "samplerFloatingCover");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isVisible()) << "the docked sampler is covered while it floats";
    EXPECT_DOUBLE_EQ(cover->y(), main_panel->parentItem()->y() + 26);

    QMetaObject::invokeMethod(own_panel, "clearSample");
    const SharedGlobals& g = floating.globals();
    EXPECT_EQ(g.sampler_info().property("sampleName").toString(), "No Sample");
    EXPECT_FALSE(g.sampler_info().property("hasSample").toBool());
    EXPECT_EQ(name_line->property("text").toString(), "No Sample");
    EXPECT_EQ(rig.main->sampler_sample_name.get(), "kick");
    EXPECT_EQ(main_panel->property("sampleName").toString(), "kick");
}

// Whatever the floating window hosts, an audio file dropped on it is the sampler's sample, and the song
// is left as it was.
TEST(FloatingPanels, AnAudioFileDroppedOnAnyFloatingWindowGoesToTheSampler)
{
    for (const PanelKind kind : {PanelKind::Mixer, PanelKind::Sampler, PanelKind::PianoRoll}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Rig rig;
        const std::vector<daw::Track> tracks = rig.project->tracks;
        std::vector<QString> dropped;
        rig.main->sampler_sample_dropped.on([&](QString name, QString path) { dropped.push_back(name + "|" + path); });
        rig.main->timeline_drop.on([&](QString, int, float, bool, QString) { dropped.push_back("timeline"); });
        rig.main->detach_panel.raise(static_cast<int>(kind));
        FloatingToolWindow& floating = *rig.panels->window(kind);

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/samples/snare.wav")});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&floating.window(), &enter);
        EXPECT_TRUE(floating.file_drag_over.get());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&floating.window(), &drop);
        EXPECT_FALSE(floating.file_drag_over.get());
        EXPECT_EQ(dropped, std::vector<QString>{"snare|/samples/snare.wav"});

        QMimeData text;
        text.setUrls({QUrl::fromLocalFile("/samples/notes.txt")});
        QDropEvent ignored(QPointF(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&floating.window(), &ignored);
        EXPECT_EQ(dropped.size(), 1u);
        EXPECT_TRUE(rig.project->clips.empty());
        EXPECT_EQ(rig.project->tracks, tracks);
    }
}

// The main window knows where every open floating window stands over it, in its own coordinates, as
// the window opens, moves, grows and closes: a drag that started in the main window lands nothing under
// one.
TEST(FloatingPanels, TheMainWindowKnowsWhereEveryFloatingWindowStands)
{
    Rig rig;
    rig.main->window().setPosition(40, 30);
    const auto covers = [&] {
        std::vector<std::pair<int, QRect>> rows;
        for (const QVariant& v : rig.main->floating_covers.get().toList()) {
            const QVariantMap m = v.toMap();
            rows.emplace_back(m["kind"].toInt(),
                              QRect(m["x"].toInt(), m["y"].toInt(), m["width"].toInt(), m["height"].toInt()));
        }
        return rows;
    };
    const auto expected = [&] {
        std::vector<std::pair<int, QRect>> rows;
        for (const PanelKind kind : {PanelKind::Mixer, PanelKind::Sampler, PanelKind::PianoRoll})
            if (const FloatingToolWindow* w = rig.panels->window(kind))
                rows.emplace_back(static_cast<int>(kind),
                                  w->window().geometry().translated(-rig.main->window().position()));
        return rows;
    };
    const auto shown = [&](const char* step) {
        const QDeadlineTimer deadline(10000);
        while (covers() != expected() && !deadline.hasExpired()) QCoreApplication::processEvents();
        EXPECT_EQ(covers(), expected()) << step;
        EXPECT_EQ(covers().size(), static_cast<std::size_t>(rig.detached()[0] + rig.detached()[1] + rig.detached()[2]))
            << step;
    };
    shown("none open");
    for (const int kind : {0, 1, 2}) rig.main->detach_panel.raise(kind);
    shown("three open");
    rig.panels->window(PanelKind::Sampler)->window().setPosition(333, 222);
    shown("the sampler moved");
    rig.panels->window(PanelKind::PianoRoll)->window().resize(500, 300);
    shown("the piano roll smaller");
    rig.main->window().setPosition(90, 60);
    shown("the main window moved");
    rig.main->detach_panel.raise(0);
    shown("the mixer closed");
    ASSERT_EQ(covers().size(), 2u);
}

}  // namespace
}  // namespace zorvi
