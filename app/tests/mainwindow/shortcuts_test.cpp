/*
 * Sends synthetic key presses and clicks to the main window and checks which callbacks they raise.
 * The fixture builds the window, gives its callbacks handlers that append a line of text to one
 * shared vector, and waits until the key scope has the focus. A test then sets window properties
 * such as the selected clip, presses keys, and compares the vector with the lines it expects.
 * Events are delivered synchronously, so the vector can be read right after a press; tests with
 * several rounds clear it between them.
 */
#include "support/window_test_support.hpp"
#include "window/callbacks.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorvi::test::find_item;
using zorvi::test::make_main_window;
using zorvi::test::wait_until;

constexpr auto control = Qt::ControlModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto alt = Qt::AltModifier;

// A window on screen with its shortcuts holding the focus, whose shortcut callbacks write what they
// were raised with into `raised`.
class Shortcuts : public ::testing::Test {
protected:
    // Qt Quick hands a window's key events to the item with the active focus, so the setup ends
    // only once the key scope has it. A failed assertion here makes GoogleTest skip the test's
    // body, so the tests can use `main` unchecked.
    void SetUp() override
    {
        main = make_main_window();
        ASSERT_TRUE(main);
        main->undo.on([this] { raised.push_back("undo"); });
        main->redo.on([this] { raised.push_back("redo"); });
        main->copy_clip.on([this](int clip) { raised.push_back("copy " + std::to_string(clip)); });
        main->duplicate_clip.on([this](int clip) { raised.push_back("duplicate " + std::to_string(clip)); });
        main->delete_selected_clips.on([this] { raised.push_back("delete"); });
        main->play_toggled.on([this](bool playing) { raised.push_back(playing ? "play true" : "play false"); });
        main->fit_timeline.on([this](int clip, float zoom, float scroll_x, float scroll_y, float width) {
            // std::to_string prints a float with six decimals, so a zoom of 1 reads "1.000000".
            // The values used here are exact in a float, which is why the tests can compare the
            // text.
            raised.push_back("fit " + std::to_string(clip) + " " + std::to_string(zoom) + " " +
                             std::to_string(scroll_x) + " " + std::to_string(scroll_y) + " " + std::to_string(width));
        });
        main->window().show();
        QQuickItem* scope = find_item(*main, "keyScope");
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(wait_until([scope] { return scope->hasActiveFocus(); })) << "the shortcuts have the focus at once";
    }

    // Whether the window accepted the key.
    bool press(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool repeat = false)
    {
        // sendEvent neither queues the event nor takes ownership, so it can live on the stack, and
        // its accepted flag holds the answer when the call returns.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text, repeat);
        QCoreApplication::sendEvent(&main->window(), &event);
        return event.isAccepted();
    }

    // A left click at the middle of `item`, as the pointer gives it.
    void click(QQuickItem& item)
    {
        // The scene's coordinates are the window's own, so one point serves as both the local and
        // the scene position. An unscaled 200 by 100 item placed at (10, 20) is clicked at (110,
        // 70).
        const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
        QQuickWindow& window = main->window();
        // The second button argument is the set still held after the event: the left one after a
        // press, none after a release.
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        }
    }

    std::unique_ptr<zorvi::MainWindow> main;
    // One entry for each callback, in the order raised, so a comparison also catches a callback
    // too many or a wrong order.
    std::vector<std::string> raised;
};

// One key press, the selection it meets and its outcome. Whether the key was accepted and what it
// raised are checked apart, because a key can be taken and still raise nothing.
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what Linux delivers: Control+letter is a control character
    // -1 means that no clip is selected.
    int selected_clip;
    bool accepted;
    std::vector<std::string> raised;
};

// All rows share one window, so each clears the record and sets its own selection before the
// press; a row can be added or moved without regard to its neighbours.
TEST_F(Shortcuts, TheTable)
{
    // The rows fix rules that are easy to lose: the delivered text does not matter for Ctrl+Z,
    // only the key and modifiers do; Shift turns Ctrl+Z into redo but makes Ctrl+Y and Ctrl+C
    // refused; copy and duplicate need a selection, while delete is raised without one.
    const std::vector<KeyCase> cases = {
        {"Ctrl+Z as a control character", Qt::Key_Z, control, "\x1a", -1, true, {"undo"}},
        {"Ctrl+Z as a letter", Qt::Key_Z, control, "z", -1, true, {"undo"}},
        {"Ctrl+Z under Caps Lock", Qt::Key_Z, control, "Z", -1, true, {"undo"}},
        {"Ctrl+Alt+Z", Qt::Key_Z, control | alt, "\x1a", -1, true, {"undo"}},
        {"Alt+Z", Qt::Key_Z, alt, "z", -1, false, {}},
        {"Ctrl+Shift+Z", Qt::Key_Z, control | shift, "\x1a", -1, true, {"redo"}},
        {"Ctrl+Y", Qt::Key_Y, control, "\x19", -1, true, {"redo"}},
        {"Ctrl+Shift+Y", Qt::Key_Y, control | shift, "\x19", -1, false, {}},
        {"Ctrl+C", Qt::Key_C, control, "\x03", 7, true, {"copy 7"}},
        {"Ctrl+C without a selection", Qt::Key_C, control, "\x03", -1, false, {}},
        {"Ctrl+Shift+C", Qt::Key_C, control | shift, "\x03", 7, false, {}},
        {"Ctrl+D", Qt::Key_D, control, "\x04", 7, true, {"duplicate 7"}},
        {"Ctrl+Shift+D", Qt::Key_D, control | shift, "\x04", 7, true, {"duplicate 7"}},
        {"Ctrl+D without a selection", Qt::Key_D, control, "\x04", -1, false, {}},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", -1, true, {"delete"}},
        {"Ctrl+Backspace", Qt::Key_Backspace, control, "\x08", -1, true, {"delete"}},
        // The fit key sends the canvas's width: 1380 - 540 - 205 px in the window at its preferred size.
        {"F without a selection",
         Qt::Key_F,
         Qt::NoModifier,
         "f",
         -1,
         true,
         {"fit -1 1.000000 0.000000 0.000000 635.000000"}},
        {"Shift+F", Qt::Key_F, shift, "F", 4, true, {"fit 4 1.000000 0.000000 0.000000 635.000000"}},
        {"Alt+F", Qt::Key_F, alt, "f", 4, true, {"fit 4 1.000000 0.000000 0.000000 635.000000"}},
        {"Ctrl+F", Qt::Key_F, control, "\x06", 4, true, {"fit 4 1.000000 0.000000 0.000000 635.000000"}},
        {"X", Qt::Key_X, Qt::NoModifier, "x", 4, false, {}},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 4, false, {}},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", 4, false, {}},
    };
    for (const KeyCase& c : cases) {
        raised.clear();
        main->selected_clip.set(c.selected_clip);
        // fromLatin1 turns each byte into one character, so "\x1a" arrives as a single control
        // character. EXPECT lets the remaining rows run after a failure, and `what` names the row
        // that failed.
        EXPECT_EQ(press(c.key, c.modifiers, QString::fromLatin1(c.text)), c.accepted) << c.what;
        EXPECT_EQ(raised, c.raised) << c.what;
    }
}

// Delete acts on what was pressed last: after a press on the docked piano roll (a note clicked there) it
// deletes the notes selected in it and leaves the clip open in it, which is selected in the arrangement;
// after a press on the arrangement it deletes the selected clips again.
TEST_F(Shortcuts, DeleteActsOnThePianoRollAfterAPressOnIt)
{
    QQuickItem* workspace = find_item(*main, "workspace");
    workspace->setProperty("activePanel", 2);
    workspace->setProperty("panelOpen", true);
    // The lookup is repeated at each poll and tested for null first, so the wait works whether the
    // grid does not exist yet or is only hidden.
    ASSERT_TRUE(wait_until([&] { return find_item(*main, "noteGrid") && find_item(*main, "noteGrid")->isVisible(); }));
    // Writes into the same record under another name, so "delete notes" and "delete" tell which of
    // the two deletions the key reached.
    zorvi::set_callback_handler(main->globals().piano_roll_actions(), "deleteSelectedNotes",
                                [this](const QVariantList&) { raised.push_back("delete notes"); });
    // With a clip selected too, a key that went to the arrangement by mistake would have something
    // to delete there.
    main->selected_clip.set(3);
    const auto delete_key = [this] { return press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")); };

    click(*find_item(*main, "noteGrid"));
    EXPECT_TRUE(delete_key());
    EXPECT_TRUE(press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\x08")));
    EXPECT_EQ(raised, (std::vector<std::string>{"delete notes", "delete notes"}));

    raised.clear();
    click(*find_item(*main, "arrangementCanvas"));
    EXPECT_TRUE(delete_key());
    EXPECT_EQ(raised, (std::vector<std::string>{"delete"}));

    raised.clear();
    // Puts the key back on the piano roll first. Otherwise the "delete" expected below could be
    // left over from the press on the arrangement above.
    click(*find_item(*main, "noteGrid"));
    workspace->setProperty("activePanel", 0);  // the mixer's page in its place: a press there is not on the roll
    // The grid only supplies a position here: the event goes to the window, which finds what lies
    // under that point itself.
    click(*find_item(*main, "noteGrid"));
    EXPECT_TRUE(delete_key());
    EXPECT_EQ(raised, (std::vector<std::string>{"delete"}));
}

TEST_F(Shortcuts, FitSendsTheCurrentView)
{
    // The values differ from each other and from the defaults, so a swapped or stale argument
    // would show in the text.
    main->selected_clip.set(3);
    main->zoom_x.set(2.5f);
    main->scroll_x.set(120);
    main->scroll_y.set(64);
    press(Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    EXPECT_EQ(raised, (std::vector<std::string>{"fit 3 2.500000 120.000000 64.000000 635.000000"}));
}

TEST_F(Shortcuts, SpaceFlipsThePlayStateFirst)
{
    QObject* body = find_item(*main, "workspace");
    bool playing_when_raised = false;
    // This handler takes the place of the fixture's; if both stayed, `raised` would hold each
    // entry twice.
    main->play_toggled.on([&](bool playing) {
        raised.push_back(playing ? "play true" : "play false");
        // Read inside the callback, since a look after the press could not tell whether the state
        // flipped before or after the callback was raised.
        playing_when_raised = body->property("playing").toBool();
    });
    EXPECT_TRUE(press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    EXPECT_TRUE(body->property("playing").toBool());
    EXPECT_TRUE(playing_when_raised);
    main->window().setProperty("beatOpen", true);  // the beat panel, built now, plays too
    QObject* panel = find_item(*main, "beatPopup");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->property("playing").toBool());
    main->window().setProperty("beatOpen", false);
    // Control makes no difference to Space: this second press flips the state back to false.
    EXPECT_TRUE(press(Qt::Key_Space, control, QStringLiteral(" ")));
    EXPECT_FALSE(body->property("playing").toBool());
    EXPECT_EQ(raised, (std::vector<std::string>{"play true", "play false"}));
}

// A held key acts once: its repeats are taken, so that they go nowhere else, and do nothing.
TEST_F(Shortcuts, AHeldShortcutKeyActsOnce)
{
    main->selected_clip.set(7);
    const std::vector<KeyCase> cases = {
        {"Ctrl+Z", Qt::Key_Z, control, "\x1a", 7, true, {"undo"}},
        {"Ctrl+Y", Qt::Key_Y, control, "\x19", 7, true, {"redo"}},
        {"Ctrl+C", Qt::Key_C, control, "\x03", 7, true, {"copy 7"}},
        {"Ctrl+D", Qt::Key_D, control, "\x04", 7, true, {"duplicate 7"}},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 7, true, {"delete"}},
        {"Space", Qt::Key_Space, Qt::NoModifier, " ", 7, true, {"play true"}},
        {"F", Qt::Key_F, Qt::NoModifier, "f", 7, true, {"fit 7 1.000000 0.000000 0.000000 635.000000"}},
        {"X", Qt::Key_X, Qt::NoModifier, "x", 7, false, {}},
    };
    for (const KeyCase& c : cases) {
        raised.clear();
        // The first press is a real one and the three after it are auto-repeats. If repeats acted,
        // Space would record true, false, true, false instead of a single "play true". X is
        // refused all four times, as it is no shortcut.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(press(c.key, c.modifiers, QString::fromLatin1(c.text), i > 0), c.accepted) << c.what << " " << i;
        EXPECT_EQ(raised, c.raised) << c.what;
    }
}

TEST_F(Shortcuts, AKeyWithoutAHandlerIsStillAccepted)
{
    // Clears the handler. Acceptance follows from the key and not from whether somebody listens,
    // so the key does not travel on to something else.
    main->undo.on(nullptr);
    EXPECT_TRUE(press(Qt::Key_Z, control, QStringLiteral("\x1a")));
    EXPECT_TRUE(raised.empty());
}

TEST_F(Shortcuts, TheFocusComesBackToTheShortcuts)
{
    QQuickItem* scope = find_item(*main, "keyScope");
    QQuickItem* body = find_item(*main, "workspace");
    body->setFlag(QQuickItem::ItemIsFocusScope);
    body->forceActiveFocus();
    // The rest depends on this: if the key scope still had the focus, a refused key would say
    // nothing about focused panels.
    ASSERT_FALSE(scope->hasActiveFocus());
    EXPECT_FALSE(press(Qt::Key_Z, control, QStringLiteral("\x1a")));
    EXPECT_TRUE(raised.empty()) << "keys of a focused panel are not shortcuts";
    // The focus has to be back when the call returns, as the next line checks it without waiting.
    main->focus_key_scope();
    EXPECT_TRUE(scope->hasActiveFocus());
    EXPECT_TRUE(press(Qt::Key_Z, control, QStringLiteral("\x1a")));
    EXPECT_EQ(raised, (std::vector<std::string>{"undo"}));
}

}  // namespace
