#pragma once
// `PianoRollRules`, the markup's face of the piano roll's number rules (daw/midi/piano_roll_rules.hpp):
// the note lanes and note painting ask it which pitches a scale holds, the grid where a painted note
// starts and how long it is, the blocks their drag steps, the wheel its steps, the velocity bars their
// value and the note editor its texts. One stateless instance per window engine.
//
//   PianoRollRules.inScale("C", "Tons Inteiros", 66)           true
//   PianoRollRules.snapPitch("C", "Pentatônica Maior", 61, 0, 127)   60
//   PianoRollRules.paintedLength(true, 1)                      4
//   PianoRollRules.wheelStep(-40)                              -100
//   PianoRollRules.startText(4.5)                              "2.1.8"

#include <QObject>
#include <QString>
#include <QStringList>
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
    Q_INVOKABLE int snapPitch(const QString& tonic, const QString& scale, int pitch, int low, int high) const;
    Q_INVOKABLE double paintedStart(double beat, bool snap, int division) const;
    Q_INVOKABLE double paintedLength(bool snap, int division) const;
    Q_INVOKABLE double draggedStart(double dx, double beatWidth, double originStart) const;
    Q_INVOKABLE double draggedLength(double dx, double beatWidth, double originLength) const;
    Q_INVOKABLE double wheelStep(double delta) const;
    Q_INVOKABLE double zoomFactor(double deltaY) const;
    Q_INVOKABLE double clampUpperFirst(double v, double low, double high) const;
    Q_INVOKABLE int velocityAt(double x, double width) const;
    Q_INVOKABLE QString startText(double start) const;
    Q_INVOKABLE QString lengthText(double length) const;
    Q_INVOKABLE QString keyName(int pitch) const;
};

}  // namespace zorvi
