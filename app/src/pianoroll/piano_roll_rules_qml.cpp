#include "pianoroll/piano_roll_rules_qml.hpp"

#include <daw/midi/piano_roll_rules.hpp>

namespace zorvi {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

template <std::size_t N>
QStringList names(const std::array<std::string_view, N>& list) {
    QStringList out;
    for (std::string_view name : list) out.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return out;
}

}  // namespace

QStringList PianoRollRulesQml::tonicNames() const { return names(daw::kTonicNames); }
QStringList PianoRollRulesQml::scaleNames() const { return names(daw::kScaleNames); }

bool PianoRollRulesQml::inScale(const QString& tonic, const QString& scale, int pitch) const {
    return daw::in_scale(utf8(tonic), utf8(scale), pitch);
}

int PianoRollRulesQml::snapPitch(const QString& tonic, const QString& scale, int pitch, int low, int high) const {
    return daw::snap_pitch_to_scale(utf8(tonic), utf8(scale), pitch, low, high);
}

double PianoRollRulesQml::paintedStart(double beat, bool snap, int division) const {
    return daw::painted_note_start(beat, snap, division);
}

double PianoRollRulesQml::paintedLength(bool snap, int division) const { return daw::painted_note_length(snap, division); }

double PianoRollRulesQml::draggedStart(double dx, double beatWidth, double originStart) const {
    return daw::dragged_note_start(dx, beatWidth, originStart);
}

double PianoRollRulesQml::draggedLength(double dx, double beatWidth, double originLength) const {
    return daw::dragged_note_length(dx, beatWidth, originLength);
}

double PianoRollRulesQml::wheelStep(double delta) const { return daw::wheel_step(delta); }
double PianoRollRulesQml::zoomFactor(double deltaY) const { return daw::wheel_zoom_factor(deltaY); }
double PianoRollRulesQml::clampUpperFirst(double v, double low, double high) const {
    return daw::clamp_upper_first(v, low, high);
}
int PianoRollRulesQml::velocityAt(double x, double width) const { return daw::velocity_at(x, width); }
QString PianoRollRulesQml::startText(double start) const { return QString::fromStdString(daw::note_start_text(start)); }
QString PianoRollRulesQml::lengthText(double length) const { return QString::fromStdString(daw::note_length_text(length)); }
QString PianoRollRulesQml::keyName(int pitch) const { return QString::fromStdString(daw::key_name(pitch)); }

}  // namespace zorvi
