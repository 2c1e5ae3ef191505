/*
 * Converts the markup's loosely typed numbers into header measures, runs the layout solver and
 * packs its result into a map keyed by name. Non-finite lengths are replaced before they reach the
 * solver, and nothing is kept between calls.
 */
#include "header/header_layout_qml.hpp"

#include "header/header_layout.hpp"
#include "markup/box_layout_qml.hpp"

#include <cmath>

namespace zorvi {
namespace {

// NaN and infinities become 0, so a single bad measurement cannot spread through the sums and
// comparisons that place the row.
float length(double x) { return std::isfinite(x) ? static_cast<float>(x) : 0.0f; }

template <std::size_t N>
QVariantList spans(const std::array<BoxSpan, N>& list)
{
    QVariantList out;
    for (const BoxSpan& span : list) out.push_back(box_span_to_variant(span));
    return out;
}

}  // namespace

QVariantMap HeaderLayoutSolver::solve(double width, double titleWidth, double titleHeight, const QVariant& labelWidths,
                                      const QVariant& transport) const
{
    const QVariantList labels = labelWidths.toList();
    HeaderMeasures m;
    m.title_width = length(titleWidth);
    m.title_height = length(titleHeight);
    // Both bounds matter: labels beyond the array are ignored, and absent ones keep width 0, which
    // still yields a 20 px button, since max(0 + 6, 20) is 20.
    for (int i = 0; i < kHeaderMenuButtons && i < labels.size(); ++i)
        m.label_widths[static_cast<std::size_t>(i)] = length(labels[i].toDouble());
    m.transport = box_cell_from_variant(transport);
    const HeaderSolution s = solve_header(m, length(width));
    // The markup looks these keys up by name, so renaming one here means renaming it there too.
    return {{QStringLiteral("main"), spans(s.main)},
            {QStringLiteral("mainCross"), spans(s.main_cross)},
            {QStringLiteral("logo"), spans(s.logo)},
            {QStringLiteral("logoCross"), spans(s.logo_cross)},
            {QStringLiteral("menu"), spans(s.menu)},
            {QStringLiteral("edit"), spans(s.edit)},
            {QStringLiteral("undoPair"), spans(s.undo_pair)},
            {QStringLiteral("togglePair"), spans(s.toggle_pair)},
            {QStringLiteral("windowButtons"), spans(s.window_buttons)},
            {QStringLiteral("titleShown"), s.title_shown},
            {QStringLiteral("menusShown"), s.menus_shown},
            {QStringLiteral("along"), box_cell_to_variant(s.along)},
            {QStringLiteral("across"), box_cell_to_variant(s.across)}};
}

double HeaderLayoutSolver::textButtonWidth(double labelWidth) const
{
    return header_text_button_width(length(labelWidth));
}

}  // namespace zorvi
