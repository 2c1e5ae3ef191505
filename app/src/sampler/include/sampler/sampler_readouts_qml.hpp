#pragma once
// `SamplerReadouts`, the markup's face of the sampler's readouts and filter-curve dashes
// (sampler/sampler_readouts.hpp): one stateless instance per window engine. The sampler's sections bind
// their knobs' `valueText` to these, so every figure they show is written by the C++ number rules.
//
//   SamplerReadouts.tune(0.505)              "+0 st"
//   SamplerReadouts.lfoRate(0.35, false)     "0.7 Hz"
//   SamplerReadouts.filterDash("BP", 23, 0.75, 1, 320).y     -14.25

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class SamplerReadoutsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SamplerReadouts)
    QML_SINGLETON

public:
    explicit SamplerReadoutsQml(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString percent(double value) const;
    Q_INVOKABLE QString pan(double value) const;
    Q_INVOKABLE QString phase(double value) const;
    Q_INVOKABLE QString gain(double volume) const;
    Q_INVOKABLE QString milliseconds(double value, double fullScale) const;
    Q_INVOKABLE QString tune(double value) const;
    Q_INVOKABLE QString fine(double value) const;
    Q_INVOKABLE QString octave(double value) const;
    Q_INVOKABLE QString cutoff(double value) const;
    Q_INVOKABLE QString drive(double value) const;
    Q_INVOKABLE QString lfoRate(double rate, bool sync, const QString& separator = QStringLiteral(".")) const;
    // One dash of the curve of `curve` ("LP", "HP" or "BP"): {x, y, width}; an unknown curve gives the
    // low-pass shape (the section hides a curve that is not its type).
    Q_INVOKABLE QVariantMap filterDash(const QString& curve, double k, double cutoff, double resonance,
                                       double sectionWidth) const;
};

}  // namespace zorvi
