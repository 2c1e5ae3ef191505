#pragma once
// `TransportReadout`, the markup's face of the transport bar's position (header/position_readout.hpp): one
// instance per window engine, stateless.

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class TransportReadoutQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TransportReadout)
    QML_SINGLETON

public:
    explicit TransportReadoutQml(QObject* parent = nullptr) : QObject(parent) {}

    // {ticksPerBar, bar, beat, tick, text} of a playhead position.
    Q_INVOKABLE QVariantMap position(double playheadTick, double ticksPerBeat, double beatsPerBar) const;
};

}  // namespace zorvi
