#pragma once
// `PianoRollRules`, the markup's face of the piano roll's number rules (daw/midi/piano_roll_rules.hpp):
// the note lanes ask it which pitches a scale holds, the grid which cells a painting drag fills and how
// long a painted note is, the panel its scroll limits, the velocity bars their value and the note editor
// its texts. One stateless instance per window engine.
//
//   PianoRollRules.inScale("C", "Tons Inteiros", 66)           true
//   PianoRollRules.paintedLength(true, 1)                      4
//   PianoRollRules.startText(4.5)                              "2.1.8"
//   PianoRollRules.paintedCells(10, 30, 50, 30, { beatWidth: 80, … }, 126, 0.25)
//       [{ pitch: 126, start: 0.5 }, { pitch: 126, start: 0.75 }]

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class PianoRollRulesQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PianoRollRules)
    QML_SINGLETON
    Q_PROPERTY(QStringList tonicNames READ tonicNames CONSTANT)
    Q_PROPERTY(QStringList scaleNames READ scaleNames CONSTANT)

public:
    explicit PianoRollRulesQml(QObject* parent = nullptr) : QObject(parent) {}

    QStringList tonicNames() const;
    QStringList scaleNames() const;

    Q_INVOKABLE bool inScale(const QString& tonic, const QString& scale, int pitch) const;
    Q_INVOKABLE double paintedLength(bool snap, int division) const;
    // The cells a painting drag passes from one pointer point to the next (daw::painted_cells), as
    // { pitch, start } objects. `grid` holds beatWidth, rowHeight, scrollX, scrollY, lowestNote,
    // highestNote, snap, division, snapToScale, tonic and scale; lastPitch and lastStart are the cell
    // painted last (−1, −1 after a press).
    Q_INVOKABLE QVariantList paintedCells(double fromX, double fromY, double toX, double toY, const QVariantMap& grid,
                                          int lastPitch, double lastStart) const;
    Q_INVOKABLE double clampUpperFirst(double v, double low, double high) const;
    Q_INVOKABLE int velocityAt(double x, double width) const;
    // A velocity's shade of the velocity colour, as the lane's bars are filled.
    Q_INVOKABLE QColor velocityColour(const QColor& base, int velocity) const;
    Q_INVOKABLE QString startText(double start) const;
    Q_INVOKABLE QString lengthText(double length) const;
    Q_INVOKABLE QString keyName(int pitch) const;
};

}  // namespace zorvi
