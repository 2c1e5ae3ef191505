#pragma once
// `VelocityBars`: every note's bar in the velocity lane, drawn by one item as large as the lane, and the
// drag that sets a velocity. A bar stands on the baseline, as wide as its note is long and as tall as it
// is loud, in the velocity colour's band (the selected note's in the accent colour, outlined in the text
// colour), under a 2 px strip of the text colour (at 55 % unless selected).
//
//   VelocityBars { anchors.fill: lane; notes: PianoRollState.notes; selectedNote: PianoRollState.selectedNote
//                  beatWidth: …; scrollX: …; barAreaTop: 20; barAreaHeight: 58
//                  velocityColor: Theme.greenAlt; accentColor: Theme.accent; textColor: Theme.text }
//
// A left press on a bar, or up to 4 px above it, says which note and where (`barPressed`); the moves
// until the release say where the pointer went for that same note, wherever it is (`barDragged`); the
// release or a lost grab ends it (`barReleased`). A press off every bar goes on to what lies under.

#include "pianoroll/note_layer_item.hpp"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

// The fill of a bar of `velocity` in the bands of the velocity colour `base`: brighter from 96, the colour
// itself from 64, darker below (the note editor's velocity bar asks it too, through PianoRollRules).
QColor velocity_colour(const QColor& base, int velocity);

// The base is named in full: Qt's type registration finds a base class by its qualified name only.
class VelocityBarsItem : public zorvi::NoteLayerItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(VelocityBars)
    Q_PROPERTY(double barAreaHeight READ barAreaHeight WRITE setBarAreaHeight NOTIFY viewChanged)
    // Where the bar area starts: under the lane's header.
    Q_PROPERTY(double barAreaTop READ barAreaTop WRITE setBarAreaTop NOTIFY viewChanged)
    Q_PROPERTY(QColor velocityColor READ velocityColor WRITE setVelocityColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY coloursChanged)

public:
    explicit VelocityBarsItem(QQuickItem* parent = nullptr);

    double barAreaHeight() const { return bar_area_height_; }
    void setBarAreaHeight(double v) { set_input(bar_area_height_, v, &NoteLayerItem::viewChanged); }
    double barAreaTop() const { return bar_area_top_; }
    void setBarAreaTop(double v) { set_input(bar_area_top_, v, &NoteLayerItem::viewChanged); }
    QColor velocityColor() const { return velocity_colour_; }
    void setVelocityColor(const QColor& c) { set_input(velocity_colour_, c, &NoteLayerItem::coloursChanged); }
    QColor accentColor() const { return accent_colour_; }
    void setAccentColor(const QColor& c) { set_input(accent_colour_, c, &NoteLayerItem::coloursChanged); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void barPressed(int noteId, double y);
    void barDragged(int noteId, double y);
    void barReleased();

protected:
    Box shape(const daw::Note& note) const override { return bar_box(note, lane()); }
    std::optional<Qt::CursorShape> cursor_at(QPointF at) const override;
    void drag_ended() override { Q_EMIT barReleased(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    LaneView lane() const { return {beat_width_, scroll_x_, bar_area_height_, bar_area_top_}; }

    double bar_area_height_ = 58, bar_area_top_ = 20;
    QColor velocity_colour_{0x66, 0xbb, 0x6a};
    QColor accent_colour_{0xff, 0x98, 0x00};
};

}  // namespace zorvi
