/*
 * Gives the markup the playhead's position as a map of numbers and a finished text. Both come from
 * the same computed position, so a view may mix the text with the single fields.
 */
#include "markup/transport_readout_qml.hpp"

#include "base/timeline_numbers.hpp"
#include "header/position_readout.hpp"

namespace zorvi {

QVariantMap TransportReadoutQml::position(double playheadTick, double ticksPerBeat, double beatsPerBar) const {
    const TransportPosition p =
        transport_position(to_int_saturating(playheadTick), to_int_saturating(ticksPerBeat), to_int_saturating(beatsPerBar));
    return {{QStringLiteral("ticksPerBar"), p.ticks_per_bar},
            {QStringLiteral("bar"), p.bar},
            {QStringLiteral("beat"), p.beat},
            {QStringLiteral("tick"), p.tick},
            {QStringLiteral("text"), QString::fromStdString(position_readout_text(p))}};
}

}  // namespace zorvi
