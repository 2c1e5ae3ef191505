/*
 * Gives QML the sampler's readouts as values it can show directly. The methods pass their
 * arguments unchanged to the plain C++ functions in sampler_readout and convert only the result,
 * so number formatting and curve geometry are changed there, not here. None of them reads or
 * writes member state.
 */
#include "sampler/sampler_readouts_qml.hpp"

#include "sampler/sampler_readouts.hpp"

namespace zorvi {
namespace {
// Decodes the bytes as UTF-8, so a readout must return UTF-8 for signs outside ASCII to survive.
QString text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

namespace readout = sampler_readout;

QString SamplerReadoutsQml::percent(double value) const { return text(readout::percent(value)); }
QString SamplerReadoutsQml::pan(double value) const { return text(readout::pan(value)); }
QString SamplerReadoutsQml::phase(double value) const { return text(readout::phase(value)); }
QString SamplerReadoutsQml::gain(double volume) const { return text(readout::gain(volume)); }
QString SamplerReadoutsQml::milliseconds(double value, double fullScale) const
{
    return text(readout::milliseconds(value, fullScale));
}
QString SamplerReadoutsQml::tune(double value) const { return text(readout::tune(value)); }
QString SamplerReadoutsQml::fine(double value) const { return text(readout::fine(value)); }
QString SamplerReadoutsQml::octave(double value) const { return text(readout::octave(value)); }
QString SamplerReadoutsQml::cutoff(double value) const { return text(readout::cutoff(value)); }
QString SamplerReadoutsQml::drive(double value) const { return text(readout::drive(value)); }

QString SamplerReadoutsQml::lfoRate(double rate, bool sync, const QString& separator) const
{
    return text(readout::lfo_rate(rate, sync, separator.toStdString()));
}

QVariantMap SamplerReadoutsQml::filterDash(const QString& curve, double k, double cutoff, double resonance,
                                           double sectionWidth) const
{
    // The match is exact and case-sensitive: "HP" and "BP" pick their curves, and anything else,
    // such as "hp" or an empty string, falls through to low-pass.
    const readout::FilterCurve which = curve == QLatin1String("HP")   ? readout::FilterCurve::HighPass
                                       : curve == QLatin1String("BP") ? readout::FilterCurve::BandPass
                                                                      : readout::FilterCurve::LowPass;
    const readout::FilterDash dash = readout::filter_dash(which, k, cutoff, resonance, sectionWidth);
    // QML sees this map as a JavaScript object; a renamed key would read as undefined there, with
    // no compile error here.
    return {{QStringLiteral("x"), dash.x}, {QStringLiteral("y"), dash.y}, {QStringLiteral("width"), dash.width}};
}

}  // namespace zorvi
