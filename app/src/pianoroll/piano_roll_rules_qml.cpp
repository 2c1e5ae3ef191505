/*
 * Makes the piano roll rules of the daw library callable from QML. Each method converts its Qt
 * arguments, calls one library function and converts the result back, keeping nothing between
 * calls. The rules themselves therefore belong in the library, not here.
 */
#include "pianoroll/piano_roll_rules_qml.hpp"

#include "pianoroll/velocity_bars_item.hpp"

#include <daw/midi/piano_roll_rules.hpp>

namespace zorvi {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

template <std::size_t N>
QStringList names(const std::array<std::string_view, N>& list)
{
    QStringList out;
    // A string_view need not end in a null character, so the size is passed along.
    for (std::string_view name : list) out.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return out;
}

}  // namespace

QStringList PianoRollRulesQml::tonicNames() const { return names(daw::kTonicNames); }
QStringList PianoRollRulesQml::scaleNames() const { return names(daw::kScaleNames); }

bool PianoRollRulesQml::inScale(const QString& tonic, const QString& scale, int pitch) const
{
    return daw::in_scale(utf8(tonic), utf8(scale), pitch);
}

double PianoRollRulesQml::paintedLength(bool snap, int division) const
{
    return daw::painted_note_length(snap, division);
}

// The grid's keys must match the names read here exactly. A missing key raises no error: it reads
// as 0, false or an empty string.
QVariantList PianoRollRulesQml::paintedCells(double fromX, double fromY, double toX, double toY,
                                             const QVariantMap& grid, int lastPitch, double lastStart) const
{
    const std::string tonic = utf8(grid.value(QStringLiteral("tonic")).toString());
    const std::string scale = utf8(grid.value(QStringLiteral("scale")).toString());
    const auto number = [&](const char* name) { return grid.value(QLatin1String(name)).toDouble(); };
    daw::PaintGrid g;
    g.beat_width = number("beatWidth");
    g.row_height = number("rowHeight");
    g.scroll_x = number("scrollX");
    g.scroll_y = number("scrollY");
    g.lowest_note = grid.value(QStringLiteral("lowestNote")).toInt();
    g.highest_note = grid.value(QStringLiteral("highestNote")).toInt();
    g.snap = grid.value(QStringLiteral("snap")).toBool();
    g.division = grid.value(QStringLiteral("division")).toInt();
    g.snap_to_scale = grid.value(QStringLiteral("snapToScale")).toBool();
    g.tonic = tonic;
    g.scale = scale;
    // Narrowing to float is exact for a start that was a float before QML held it as a double, so
    // a cell handed back by the caller still compares equal.
    const daw::PaintedCell after{lastPitch, static_cast<float>(lastStart)};
    QVariantList cells;
    for (const daw::PaintedCell& cell : daw::painted_cells(fromX, fromY, toX, toY, g, after))
        cells.append(QVariantMap{{QStringLiteral("pitch"), cell.pitch}, {QStringLiteral("start"), cell.start}});
    return cells;
}

double PianoRollRulesQml::clampUpperFirst(double v, double low, double high) const
{
    return daw::clamp_upper_first(v, low, high);
}
int PianoRollRulesQml::velocityAt(double x, double width) const { return daw::velocity_at(x, width); }
QColor PianoRollRulesQml::velocityColour(const QColor& base, int velocity) const
{
    // The velocity bars are painted with this same function, so for one base colour both show the
    // same shade.
    return velocity_colour(base, velocity);
}
QString PianoRollRulesQml::startText(double start) const { return QString::fromStdString(daw::note_start_text(start)); }
QString PianoRollRulesQml::lengthText(double length) const
{
    return QString::fromStdString(daw::note_length_text(length));
}
QString PianoRollRulesQml::keyName(int pitch) const { return QString::fromStdString(daw::key_name(pitch)); }

}  // namespace zorvi
