/*
 * Keeps the position derived from three writable inputs: a setter that sees a new value stores it,
 * announces it and recomputes the rest through update().
 */
#include "header/transport_readout_qml.hpp"

#include "base/timeline_numbers.hpp"
#include "header/position_readout.hpp"

namespace zorvi {

// Fills the derived values from the defaults, 960 and 4, so the first read already gives 3840
// ticks per bar and "01:01:00".
TransportPositionQml::TransportPositionQml(QObject* parent) : QObject(parent) { update(); }

void TransportPositionQml::setPlayheadTick(double tick)
{
    if (tick == playhead_tick_) return;
    playhead_tick_ = tick;
    // Sent before update(), so handlers of this signal still read the previous bar, beat, tick and
    // text.
    Q_EMIT playheadTickChanged();
    update();
}

void TransportPositionQml::setTicksPerBeat(double ticks)
{
    if (ticks == ticks_per_beat_) return;
    ticks_per_beat_ = ticks;
    Q_EMIT ticksPerBeatChanged();
    update();
}

void TransportPositionQml::setBeatsPerBar(double beats)
{
    if (beats == beats_per_bar_) return;
    beats_per_bar_ = beats;
    Q_EMIT beatsPerBarChanged();
    update();
}

void TransportPositionQml::update()
{
    // Fractions are dropped here: moving from 10.2 to 10.7 changes the playhead but no derived
    // value.
    const TransportPosition p = transport_position(
        to_int_saturating(playhead_tick_), to_int_saturating(ticks_per_beat_), to_int_saturating(beats_per_bar_));
    // Every value is stored before any is announced, so that a reader woken by one sees the others current.
    const bool ticks_per_bar = ticks_per_bar_ != p.ticks_per_bar, bar = bar_ != p.bar, beat = beat_ != p.beat,
               tick = tick_ != p.tick;
    ticks_per_bar_ = p.ticks_per_bar;
    bar_ = p.bar;
    beat_ = p.beat;
    tick_ = p.tick;
    const QString text = QString::fromStdString(position_readout_text(p));
    const bool text_changed = text != text_;
    text_ = text;
    // Going from tick 3839 to 3840 in the default meter announces bar, beat, tick and text, but
    // not the bar length.
    if (ticks_per_bar) Q_EMIT ticksPerBarChanged();
    if (bar) Q_EMIT barChanged();
    if (beat) Q_EMIT beatChanged();
    if (tick) Q_EMIT tickChanged();
    if (text_changed) Q_EMIT textChanged();
}

}  // namespace zorvi
