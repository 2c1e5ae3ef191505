#pragma once
// `VelocityBars`: every note's bar in the velocity lane, drawn by one item as large as the lane, and the
// drag that sets a velocity. A bar stands on the baseline, as wide as its note is long and as tall as it
// is loud, in the velocity colour's band (the selected note's in the accent colour, outlined in the text
// colour), under a 2 px strip of the text colour (at 55 % unless selected).
//
//   VelocityBars { anchors.fill: lane; notes: PianoRollState.notes; selectedNote: PianoRollState.selectedNote
//                  beatWidth: …; scrollX: …; barAreaHeight: 58
//                  velocityColor: Theme.greenAlt; accentColor: Theme.accent; textColor: Theme.text }
//
// A left press on a bar, or up to 4 px above it, says which note and where (`barPressed`); the moves
// until the release say where the pointer went for that same note, wherever it is (`barDragged`); the
// release or a lost grab ends it (`barReleased`). A press off every bar goes on to what lies under.

#include "pianoroll/note_layer_item.hpp"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class VelocityBarsItem : public NoteLayerItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(VelocityBars)
    Q_PROPERTY(double beatWidth READ beatWidth WRITE setBeatWidth NOTIFY viewChanged)
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY viewChanged)
    Q_PROPERTY(double barAreaHeight READ barAreaHeight WRITE setBarAreaHeight NOTIFY viewChanged)
    Q_PROPERTY(QColor velocityColor READ velocityColor WRITE setVelocityColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY coloursChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    explicit VelocityBarsItem(QQuickItem* parent = nullptr);

    double beatWidth() const { return lane_.beat_width; }
    void setBeatWidth(double v) { if (set_view(lane_.beat_width, v)) Q_EMIT viewChanged(); }
    double scrollX() const { return lane_.scroll_x; }
    void setScrollX(double v) { if (set_view(lane_.scroll_x, v)) Q_EMIT viewChanged(); }
    double barAreaHeight() const { return lane_.bar_area_height; }
    void setBarAreaHeight(double v) { if (set_view(lane_.bar_area_height, v)) Q_EMIT viewChanged(); }
    QColor velocityColor() const { return velocity_colour_; }
    void setVelocityColor(const QColor& c) { if (set_view(velocity_colour_, c)) Q_EMIT coloursChanged(); }
    QColor accentColor() const { return accent_colour_; }
    void setAccentColor(const QColor& c) { if (set_view(accent_colour_, c)) Q_EMIT coloursChanged(); }
    QColor textColor() const { return text_colour_; }
    void setTextColor(const QColor& c) { if (set_view(text_colour_, c)) Q_EMIT coloursChanged(); }
    bool dragging() const { return drag_note_ >= 0; }

    // The fill of a bar of `velocity` in the velocity colour's bands.
    Q_INVOKABLE QColor bandColour(int velocity) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void viewChanged();
    void coloursChanged();
    void draggingChanged();
    void barPressed(int noteId, double y);
    void barDragged(int noteId, double y);
    void barReleased();

protected:
    Box shape(const daw::Note& note) const override { return bar_box(note, lane_); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    void end_drag();

    LaneView lane_;
    QColor velocity_colour_{0x66, 0xbb, 0x6a};
    QColor accent_colour_{0xff, 0x98, 0x00};
    QColor text_colour_{Qt::white};
    int drag_note_ = -1;
    bool cursor_set_ = false;
};

}  // namespace zorvi
