/*
 * Runs the installed handler on a point narrowed to floats and returns its clip.
 */
#include "markup/clip_at_answer.hpp"

#include <utility>

namespace zorvi {

int ClipAtAnswer::clipAt(double track, double x, double scroll, double pxPerBeat)
{
    Handler running = std::exchange(handler, nullptr);
    if (!running) return -1;
    const int clip = running(static_cast<float>(track), static_cast<float>(x), static_cast<float>(scroll),
                             static_cast<float>(pxPerBeat));
    // A handler installed during the call stays; the old one returns only to an empty slot.
    if (!handler) handler = std::move(running);
    return clip;
}

}  // namespace zorvi
