/*
 * Translates layout questions from QML into calls on the box layout solver, and the solver's
 * answers back into JavaScript objects. Each invokable narrows its numbers with to_float, reads
 * cells through to_cell, turns the alignment integer into a solver enum and wraps the result with
 * to_map. Nothing is kept between calls, so their order does not matter.
 */
#include "markup/box_layout_qml.hpp"

#include "widgets/box_layout.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace zorvi {
namespace {

// A JavaScript number as a stored length. NaN and the infinities carry over (the solver reads them);
// finite values beyond the float range saturate, since converting them would be undefined.
float to_float(double x)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // The clamp works on the double, before the cast: 1e300 becomes the largest float, -1e300 its
    // negative.
    return static_cast<float>(std::isfinite(x) ? std::fmax(std::fmin(x, largest), -largest) : x);
}

// A missing key, undefined, null and a value that does not convert all give the fallback; a
// numeric string such as "12" converts and counts as 12.
float number(const QVariantMap& map, const char* key, float otherwise)
{
    const auto it = map.constFind(QLatin1String(key));
    if (it == map.constEnd() || !it->isValid() || it->isNull()) return otherwise;
    bool ok = false;
    const double value = it->toDouble(&ok);
    return ok ? to_float(value) : otherwise;
}

BoxCell to_cell(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    // The key's presence alone picks this form: min, preferred and max beside it are ignored,
    // stretch is still read.
    if (map.contains(QLatin1String("fixed"))) return fixed_box_cell(number(map, "fixed", 0), number(map, "stretch", 0));
    BoxCell cell;
    cell.min = number(map, "min", 0);
    // Needs min already read, as its fallback: {min: 40} gives preferred 40 and no upper limit. A
    // value that is no object arrives as an empty map and takes every default.
    cell.preferred = number(map, "preferred", cell.min);
    cell.max = number(map, "max", kBoxUnbounded);
    cell.stretch = number(map, "stretch", 0);
    return cell;
}

std::vector<BoxCell> to_cells(const QVariantList& list)
{
    std::vector<BoxCell> cells;
    cells.reserve(static_cast<std::size_t>(list.size()));
    for (const QVariant& value : list) cells.push_back(to_cell(value));
    return cells;
}

QVariantMap to_map(BoxSpan span)
{
    return {{QStringLiteral("pos"), double{span.pos}}, {QStringLiteral("size"), double{span.size}}};
}

QVariantMap to_map(const BoxCell& cell)
{
    // A max at or above the largest float goes out as Infinity, which to_float carries through if
    // the map comes back as a cell.
    const double max =
        cell.max >= std::numeric_limits<float>::max() ? std::numeric_limits<double>::infinity() : double{cell.max};
    return {{QStringLiteral("min"), double{cell.min}},
            {QStringLiteral("preferred"), double{cell.preferred}},
            {QStringLiteral("max"), max},
            {QStringLiteral("stretch"), double{cell.stretch}}};
}

BoxAlignment along(int alignment)
{
    switch (alignment) {
    case BoxLayoutSolver::Start: return BoxAlignment::Start;
    case BoxLayoutSolver::Center: return BoxAlignment::Center;
    case BoxLayoutSolver::End: return BoxAlignment::End;
    case BoxLayoutSolver::SpaceBetween: return BoxAlignment::SpaceBetween;
    // Stretch lands here, with any integer outside the enum.
    default: return BoxAlignment::Stretch;
    }
}

BoxCrossAlignment across(int alignment)
{
    switch (alignment) {
    case BoxLayoutSolver::Stretch: return BoxCrossAlignment::Stretch;
    case BoxLayoutSolver::Center: return BoxCrossAlignment::Center;
    case BoxLayoutSolver::End: return BoxCrossAlignment::End;
    // Start, SpaceBetween and unknown integers land here, so an unknown value means Start across
    // but Stretch along.
    default: return BoxCrossAlignment::Start;
    }
}

}  // namespace

BoxCell box_cell_from_variant(const QVariant& value) { return to_cell(value); }
QVariantMap box_span_to_variant(BoxSpan span) { return to_map(span); }
QVariantMap box_cell_to_variant(const BoxCell& cell) { return to_map(cell); }

QVariantList BoxLayoutSolver::solve(const QVariantList& cells, double available, double spacing, double paddingStart,
                                    double paddingEnd, int alignment) const
{
    QVariantList spans;
    for (const BoxSpan& span : solve_box_layout(to_cells(cells), to_float(available), to_float(spacing),
                                                to_float(paddingStart), to_float(paddingEnd), along(alignment)))
        spans.push_back(to_map(span));
    return spans;
}

QVariantMap BoxLayoutSolver::cross(const QVariant& cell, double available, double paddingStart, double paddingEnd,
                                   int alignment) const
{
    return to_map(solve_box_cross(to_cell(cell), to_float(available), to_float(paddingStart), to_float(paddingEnd),
                                  across(alignment)));
}

// The available size is no input here, so a parent can ask before it divides its own space.
QVariantMap BoxLayoutSolver::info(const QVariantList& cells, double spacing, double paddingStart, double paddingEnd,
                                  int alignment) const
{
    return to_map(box_layout_info(to_cells(cells), to_float(spacing), to_float(paddingStart), to_float(paddingEnd),
                                  along(alignment)));
}

}  // namespace zorvi
