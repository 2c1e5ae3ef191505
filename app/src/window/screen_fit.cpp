/*
 * Holds a window's minimum size within the available area of whichever screen it is on, so that
 * the minimum cannot force it larger than that screen.
 */
#include "window/screen_fit.hpp"

#include <QPointer>
#include <QScreen>

namespace zorvi {
namespace {

// Lives on the window; follows the window's screen and that screen's available area.
class MinimumWithinScreen final : public QObject {
public:
    MinimumWithinScreen(QWindow& window, QSize wanted) : QObject(&window), window_(&window), wanted_(wanted)
    {
        connect(&window, &QWindow::screenChanged, this, [this](QScreen* screen) { follow(screen); });
        follow(window.screen());
    }

private:
    void follow(QScreen* screen)
    {
        // Without this, a change on a screen the window has left would still call apply().
        if (screen_) disconnect(screen_, nullptr, this, nullptr);
        screen_ = screen;
        if (screen) connect(screen, &QScreen::availableGeometryChanged, this, [this] { apply(); });
        apply();
    }

    // Each dimension is limited on its own: 1200 × 800 wanted on 1000 × 900 available gives 1000 ×
    // 800.
    void apply() { window_->setMinimumSize(screen_ ? wanted_.boundedTo(screen_->availableSize()) : wanted_); }

    QWindow* window_;
    QSize wanted_;
    QPointer<QScreen> screen_;
};

}  // namespace

void keep_minimum_within_screen(QWindow& window, QSize wanted) { new MinimumWithinScreen(window, wanted); }

}  // namespace zorvi
