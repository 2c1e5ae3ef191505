// A top-level window kept within the screen it stands on.
#pragma once

#include <QSize>
#include <QWindow>

namespace zorvi {

// Keeps the window's minimum size at `wanted` where its screen's available area allows it, and at that
// area where the screen is smaller (a small screen, or desktop scaling: 1366 × 768 at 1.25 is 1093 × 614
// logical pixels), following the window to another screen and the area's changes. A minimum larger than
// the screen made the window larger than the screen, its edges and their controls out of reach.
void keep_minimum_within_screen(QWindow& window, QSize wanted);

}  // namespace zorvi
