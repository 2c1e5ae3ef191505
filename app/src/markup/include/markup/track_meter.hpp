#pragma once
// `TrackMeter`: the narrow stereo meter at a track row's right edge, drawn by one item: two 5 px bars with
// a 1 px line between them, `gap` / 2 on either side of the line, the three centred in the item. A bar is
// rounded at three corners and square at its bottom outer corner (left for the left bar). Inside its 1 px
// border the fill rises from 1 px above the bottom, `level` of the travel (the bar's height less 2), and
// shows the part of a scale fixed to the bar that it covers: red over the top tenth of the travel, amber
// down to a quarter, green below. The 2 px peak marker stands where the fill's top would be at the peak,
// shown from a peak above 0.001, red while the bar's over flag is set. Levels and peaks are held within
// 0 … 1. The markup gives the colours of the trough and the line, the theme's.

#include "markup/drawing_inputs.hpp"

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorvi {

struct BoxSpan;

class TrackMeterItem : public QQuickPaintedItem, public DrawingInputs<TrackMeterItem> {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrackMeter)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY changed)
    Q_PROPERTY(QColor troughColor READ troughColor WRITE setTroughColor NOTIFY changed)
    Q_PROPERTY(QColor separatorColor READ separatorColor WRITE setSeparatorColor NOTIFY changed)
    Q_PROPERTY(qreal leftLevel READ leftLevel WRITE setLeftLevel NOTIFY changed)
    Q_PROPERTY(qreal rightLevel READ rightLevel WRITE setRightLevel NOTIFY changed)
    Q_PROPERTY(qreal leftPeak READ leftPeak WRITE setLeftPeak NOTIFY changed)
    Q_PROPERTY(qreal rightPeak READ rightPeak WRITE setRightPeak NOTIFY changed)
    Q_PROPERTY(bool leftClip READ leftClip WRITE setLeftClip NOTIFY changed)
    Q_PROPERTY(bool rightClip READ rightClip WRITE setRightClip NOTIFY changed)

public:
    enum Band { Green, Amber, Red };
    Q_ENUM(Band)

    explicit TrackMeterItem(QQuickItem* parent = nullptr);

    qreal gap() const { return gap_; }
    void setGap(qreal gap) { set_input(gap_, gap, &TrackMeterItem::changed); }
    QColor troughColor() const { return trough_color_; }
    void setTroughColor(const QColor& color) { set_input(trough_color_, color, &TrackMeterItem::changed); }
    QColor separatorColor() const { return separator_color_; }
    void setSeparatorColor(const QColor& color) { set_input(separator_color_, color, &TrackMeterItem::changed); }
    qreal leftLevel() const { return level_[0]; }
    void setLeftLevel(qreal level) { set_input(level_[0], level, &TrackMeterItem::changed); }
    qreal rightLevel() const { return level_[1]; }
    void setRightLevel(qreal level) { set_input(level_[1], level, &TrackMeterItem::changed); }
    qreal leftPeak() const { return peak_[0]; }
    void setLeftPeak(qreal peak) { set_input(peak_[0], peak, &TrackMeterItem::changed); }
    qreal rightPeak() const { return peak_[1]; }
    void setRightPeak(qreal peak) { set_input(peak_[1], peak, &TrackMeterItem::changed); }
    bool leftClip() const { return clip_[0]; }
    void setLeftClip(bool clip) { set_input(clip_[0], clip, &TrackMeterItem::changed); }
    bool rightClip() const { return clip_[1]; }
    void setRightClip(bool clip) { set_input(clip_[1], clip, &TrackMeterItem::changed); }

    // What is drawn, in the item's coordinates; `bar` 0 is the left bar, 1 the right one. The markup never
    // asks: the painting and the tests, which look at the drawing from C++, do.
    QRectF bar_rect(int bar) const;
    QRectF separator_rect() const;
    // The fill (empty at a level of 0); a band of the scale, whole, and whether the fill reaches it.
    QRectF fill_rect(int bar) const;
    QRectF band_rect(int bar, int band) const;
    bool band_shown(int bar, int band) const;
    QRectF peak_rect(int bar) const;
    bool peak_shown(int bar) const;
    QColor peak_color(int bar) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    std::vector<BoxSpan> spans() const;
    double travel() const;
    double fill(int bar) const;

    qreal gap_ = 2;
    QColor trough_color_{0x11, 0x11, 0x11};
    QColor separator_color_;
    qreal level_[2] = {0, 0};
    qreal peak_[2] = {0, 0};
    bool clip_[2] = {false, false};
};

}  // namespace zorvi
