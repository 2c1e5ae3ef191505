#pragma once
// Where a clip lies on the arrangement in pixels, and how far beyond the view a lane still makes clip
// views. One rule for the lane's filter (`TrackClipsModel`) and for the markup that draws a clip without
// it (`ClipLayout`, the markup's face of these functions).
//
// A clip's place is its start in beats times the pixels a beat takes, its width its length times the
// same, both stored as the views store them (32-bit figures); the width is at least 4 px, so the
// shortest clip can still be taken hold of. A lane makes the views of the clips within a quarter of the
// view's extent beyond each of its edges (the width for beats, the height for rows), so a short scroll
// finds them made.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

inline constexpr double kClipMinimumWidth = 4;  // pixels

double clip_pixel_x(double pixels_per_beat, double start);
double clip_pixel_width(double pixels_per_beat, double length);
// The margin beyond each edge of a view `extent` pixels long.
double view_margin(double extent);
// Whether a clip from `start` to `end` (pixels) lies within the view from `left`, `width` long, or its
// margin; a width of 0 or less takes in everything.
bool near_view(double start, double end, double left, double width);

class ClipLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ClipLayout(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE double x(double pixelsPerBeat, double start) const { return clip_pixel_x(pixelsPerBeat, start); }
    Q_INVOKABLE double width(double pixelsPerBeat, double length) const
    {
        return clip_pixel_width(pixelsPerBeat, length);
    }
    Q_INVOKABLE double margin(double extent) const { return view_margin(extent); }
    // A clip of `start` and `length` beats against the view (lane pixels).
    Q_INVOKABLE bool nearView(double start, double length, double pixelsPerBeat, double viewLeft,
                              double viewWidth) const
    {
        return near_view(start * pixelsPerBeat, (start + length) * pixelsPerBeat, viewLeft, viewWidth);
    }
};

}  // namespace zorvi
