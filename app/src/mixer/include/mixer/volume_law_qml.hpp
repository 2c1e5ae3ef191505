#pragma once
// `VolumeLaw`, the markup's face of the one volume law (daw/core/volume_law.hpp): every view that shows
// or edits a channel volume (the mixer's faders, dB fields, readouts and scale marks, the track list's
// faders) converts through it, and the render applies the same law, so the dB on screen is the gain
// the audio gets. One stateless instance per window engine.
//
//   VolumeLaw.dbToPosition(-12)          0.6 (as a 32-bit float holds it)
//   VolumeLaw.positionToDb(0.875)        3
//   VolumeLaw.entryPosition("-6,5")      the position of -6.5 dB, as of "-6.5"; NaN for text that is no
//                                        number
//   readout: NumberText.fixedEven(VolumeLaw.positionToDb(v), 1, Qt.locale().decimalPoint) + " dB"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class VolumeLawQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VolumeLaw)
    QML_SINGLETON

public:
    explicit VolumeLawQml(QObject* parent = nullptr) : QObject(parent) {}

    // The fader position of a level in dB (held within -60 … +6), as the channel stores it; NaN stays NaN.
    Q_INVOKABLE double dbToPosition(double db) const;
    // The level in dB at a fader position (held within 0 … 1): -60 … +6.
    Q_INVOKABLE double positionToDb(double position) const;
    // The fader position of typed decibels, read as every typed number is (`typed_number`: a point or a
    // comma, whatever the locale); NaN for text that is no number, which must change nothing.
    Q_INVOKABLE double entryPosition(const QString& text) const;
};

}  // namespace zorvi
