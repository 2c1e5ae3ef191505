#include "markup/bar_grid.hpp"

#include <QPainter>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGRectangleNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvi {

namespace {

// One layer of a bar's subdivisions: where in each beat, from which bar width, how strong, and (on the
// ruler) how tall a tick; a tick height below zero stands for the whole height less the bottom rule.
struct Layer {
    BarGridPart part;
    double offset;          // in beats
    double min_bar_width;   // px
    double strength;        // multiplies the line colour's alpha
    bool skips_first_beat;  // the bar's own rule stands there
    double tick_height;     // Ruler only
    double least_contrast;  // Lanes only: against the bar's shade, see lane_line_color
};

// The lanes' least contrasts fall from bars to sixteenths, so each kind of line stands out from the
// lane and from the next kind at every zoom and in every theme.
constexpr double rule_least_contrast = 3.0;

constexpr std::array<Layer, 4> lane_layers{{
    {BarGridPart::Beat, 0.0, 40, 0.4, true, 0, 2.0},
    {BarGridPart::HalfBeat, 0.5, 120, 0.3, false, 0, 1.7},
    {BarGridPart::QuarterBeat, 0.25, 240, 0.2, false, 0, 1.5},
    {BarGridPart::ThreeQuarterBeat, 0.75, 240, 0.2, false, 0, 1.5},
}};

constexpr std::array<Layer, 4> ruler_layers{{
    {BarGridPart::Beat, 0.0, 40, 0.4, true, -1, 0},
    {BarGridPart::HalfBeat, 0.5, 120, 0.2, false, 7, 0},
    {BarGridPart::QuarterBeat, 0.25, 240, 0.2, false, 5, 0},
    {BarGridPart::ThreeQuarterBeat, 0.75, 240, 0.2, false, 5, 0},
}};

// The lanes' shades and lines start below the ruler's band.
constexpr double lanes_top = 25;
// The rules of even bars are fainter than those of odd ones.
constexpr double even_rule_strength = 0.55;

// Positions are single-precision numbers, rounded as the timeline's other geometry is.
double f32(double value) { return static_cast<double>(static_cast<float>(value)); }

QColor with_strength(const QColor& color, double strength)
{
    return QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(), static_cast<float>(color.alphaF() * strength));
}

double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    const auto at = [t](double a, double b) { return static_cast<float>(a + (b - a) * t); };
    return QColor::fromRgbF(at(from.redF(), to.redF()), at(from.greenF(), to.greenF()), at(from.blueF(), to.blueF()));
}

// A lane line, opaque over its bar's shade: the line colour at `strength` where that stands `least`:1
// on the shade, else the nearest colour that does on the way from the shade through the line colour on
// to white (a line lighter than the shade) or black. Where that way cannot give a bar's rule its
// contrast, the lines go straight toward the other one, so every kind keeps one direction.
QColor lane_line_color(const QColor& shade, const QColor& line, double strength, double least)
{
    const bool lighter = luminance(line) >= luminance(shade);
    const QColor far = lighter ? QColor(Qt::white) : QColor(Qt::black);
    const bool through_line = contrast(far, shade) >= rule_least_contrast;
    const QColor other = lighter ? QColor(Qt::black) : QColor(Qt::white);
    const auto at = [&](double t) {
        if (!through_line) return mix(shade, other, t / 2);
        return t <= 1 ? mix(shade, line, t) : mix(line, far, t - 1);
    };
    double low = strength;
    double high = 2;
    if (contrast(at(low), shade) < least) {
        for (int step = 0; step < 24; ++step) {
            const double middle = (low + high) / 2;
            (contrast(at(middle), shade) >= least ? high : low) = middle;
        }
        low = high;
    }
    QColor color = at(low);
    color.setAlphaF(line.alphaF());
    return color;
}

void add_bar(const BarGridInput& in, int bar, double x, std::vector<BarGridRect>& out)
{
    const bool odd = bar % 2 == 1;
    const bool ruler = in.style == BarGridStyle::Ruler;
    const double top = ruler ? 0 : lanes_top;
    const double below = std::max(in.height - top, 0.0);
    const QColor& shade = odd ? in.odd_color : in.even_color;
    const auto line_color = [&](double strength, double least) {
        return ruler ? with_strength(in.line_color, strength) : lane_line_color(shade, in.line_color, strength, least);
    };
    if (in.shades) {
        out.push_back({BarGridPart::Shade, bar, -1, x, top, 0, 0, in.bar_width, ruler ? in.height : below, shade});
        out.push_back({BarGridPart::Rule, bar, -1, x, top, 0, 0, 1, ruler ? std::max(in.height - 1, 0.0) : below,
                       line_color(odd ? 1.0 : even_rule_strength, rule_least_contrast)});
    }
    if (!in.lines) return;
    for (const Layer& layer : ruler ? ruler_layers : lane_layers) {
        if (in.bar_width < layer.min_bar_width) continue;
        const QColor color = line_color(layer.strength, layer.least_contrast);
        const double tick = layer.tick_height < 0 ? in.height - 1 : layer.tick_height;
        for (int beat = layer.skips_first_beat ? 1 : 0; beat < in.beats_per_bar; ++beat) {
            const double at = f32(in.beat_width * layer.offset + beat * in.beat_width);
            if (ruler)
                out.push_back({layer.part, bar, beat, x, top, at, in.height - 1 - tick, 1, std::max(tick, 0.0), color});
            else
                out.push_back({layer.part, bar, beat, x, top, at, 0, 1, below, color});
        }
    }
}

bool same(const BarGridRect& a, const BarGridRect& b)
{
    return a.part == b.part && a.bar == b.bar && a.beat == b.beat && a.bar_x == b.bar_x && a.bar_y == b.bar_y &&
           a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.color == b.color;
}

const char* part_name(BarGridPart part)
{
    switch (part) {
    case BarGridPart::Shade: return "shade";
    case BarGridPart::Rule: return "rule";
    case BarGridPart::Beat: return "beat";
    case BarGridPart::HalfBeat: return "halfBeat";
    case BarGridPart::QuarterBeat: return "quarterBeat";
    case BarGridPart::ThreeQuarterBeat: return "threeQuarterBeat";
    }
    return "";
}

// The most rows the raster engine fills on the painting thread alone.
constexpr int band_rows = 95;

}  // namespace

void fill_in_bands(QPainter& painter, const QRect& rect, const QColor& color)
{
    // The transform scales rows by the window's device pixel ratio. Each band's edges are its
    // neighbours', so they round to the device rows the one rectangle's edges would.
    const double scale = std::max(1.0, std::abs(painter.transform().m22()));
    const int band = std::max(1, static_cast<int>(band_rows / scale));
    for (int top = rect.top(); top <= rect.bottom(); top += band)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(band, rect.bottom() + 1 - top)), color);
}

namespace {

// Under the software renderer the rectangles are painted here as that renderer paints a Rectangle: without
// antialiasing, its size rounded out to whole pixels at its place. Its own rectangle node paints with
// antialiasing, which spread a line that falls between pixels over two of them.
class PaintedRects final : public QSGRenderNode {
public:
    explicit PaintedRects(QQuickWindow* window) : window_(window) {}

    std::vector<BarGridRect> rects;
    QRectF bounds;

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
        if (!painter) return;
        const QRegion* clip = state->clipRegion();
        if (clip && !clip->isEmpty()) painter->setClipRegion(*clip, Qt::ReplaceClip);  // before the transform
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QTransform item = matrix()->toTransform();
        for (const BarGridRect& r : rects) {
            QTransform at = item;
            at.translate(r.bar_x, r.bar_y);
            at.translate(r.x, r.y);
            painter->setTransform(at);
            fill_in_bands(*painter, QRectF(0, 0, r.width, r.height).toAlignedRect(), r.color);
        }
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

private:
    QQuickWindow* window_;
};

bool software(const QQuickWindow* window)
{
    return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

}  // namespace

std::vector<BarGridRect> bar_grid_rects(const BarGridInput& in)
{
    std::vector<BarGridRect> out;
    const double w = in.bar_width;
    if (!(w > 0) || !std::isfinite(w) || in.bar_count <= 0) return out;
    if (in.style == BarGridStyle::Ruler) {
        // The ruler's cells: those left of bar 0, past the song or clipped away whole are not drawn.
        for (int row = 0; row < in.bar_cells; ++row) {
            const int bar = in.first_bar + row;
            if (bar < 0 || bar >= in.bar_count) continue;
            const double x = f32(w * bar - in.scroll_x);
            if (x + w > in.shown_left && x < in.shown_right) add_bar(in, bar, x, out);
        }
        return out;
    }
    // The lanes: every bar of the song that touches the part in view.
    if (!(in.shown_right >= in.shown_left)) return out;
    const double first = std::max(std::floor(in.shown_left / w) - 1, 0.0);
    const double last = std::min(std::floor(in.shown_right / w) + 1, static_cast<double>(in.bar_count - 1));
    for (double b = first; b <= last; ++b) {
        const int bar = static_cast<int>(b);
        if ((bar + 1) * w >= in.shown_left && bar * w <= in.shown_right)
            add_bar(in, bar, f32(w * bar - in.scroll_x), out);
    }
    return out;
}

BarGridItem::BarGridItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void BarGridItem::setStyle(Style style) { set(input_.style, static_cast<BarGridStyle>(style)); }
void BarGridItem::setBarWidth(double width) { set(input_.bar_width, width); }
void BarGridItem::setBeatWidth(double width) { set(input_.beat_width, width); }
void BarGridItem::setBeatsPerBar(int beats) { set(input_.beats_per_bar, beats); }
void BarGridItem::setBarCount(int count) { set(input_.bar_count, count); }
void BarGridItem::setScrollX(double x) { set(input_.scroll_x, x); }
void BarGridItem::setShownLeft(double x) { set(input_.shown_left, x); }
void BarGridItem::setShownRight(double x) { set(input_.shown_right, x); }
void BarGridItem::setFirstBar(int bar) { set(input_.first_bar, bar); }
void BarGridItem::setBarCells(int cells) { set(input_.bar_cells, cells); }
void BarGridItem::setShades(bool on) { set(input_.shades, on); }
void BarGridItem::setLines(bool on) { set(input_.lines, on); }
void BarGridItem::setOddColor(const QColor& color) { set(input_.odd_color, color); }
void BarGridItem::setEvenColor(const QColor& color) { set(input_.even_color, color); }
void BarGridItem::setLineColor(const QColor& color) { set(input_.line_color, color); }

void BarGridItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        input_.height = now.height();
        refresh();
    }
}

// The shapes are worked out when an input changes (a scroll that keeps the same bars in view, within the
// item, changes nothing drawn); the nodes follow at the next frame.
void BarGridItem::refresh()
{
    std::vector<BarGridRect> now = bar_grid_rects(input_);
    if (now.size() == rects_.size() && std::equal(now.begin(), now.end(), rects_.begin(), same)) return;
    rects_ = std::move(now);
    nodes_stale_ = true;
    update();
}

QVariantList BarGridItem::shapes() const
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(rects_.size()));
    for (const BarGridRect& r : rects_)
        list.push_back(QVariantMap{{QStringLiteral("part"), QString::fromLatin1(part_name(r.part))},
                                   {QStringLiteral("bar"), r.bar},
                                   {QStringLiteral("beat"), r.beat},
                                   {QStringLiteral("x"), r.bar_x + r.x},
                                   {QStringLiteral("y"), r.bar_y + r.y},
                                   {QStringLiteral("width"), r.width},
                                   {QStringLiteral("height"), r.height},
                                   {QStringLiteral("color"), r.color}});
    return list;
}

// Elsewhere, one rectangle node per shape (drawn without antialiasing, as a Rectangle's are), placed by a
// transform node for its bar and one for its place in the bar. Their parent is a transform node (the
// identity), not a bare node: the software renderer keeps the position and clip of transform nodes only,
// and gives the nodes added under a bare one in a later frame neither.
QSGNode* BarGridItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (software(window())) {
        auto* painted = old ? static_cast<PaintedRects*>(old) : new PaintedRects(window());
        if (!nodes_stale_) return painted;
        nodes_stale_ = false;
        painted->rects = rects_;
        QRectF bounds;
        for (const BarGridRect& r : rects_) bounds |= QRectF(r.bar_x + r.x, r.bar_y + r.y, r.width + 1, r.height + 1);
        painted->bounds = bounds;
        painted->markDirty(QSGNode::DirtyMaterial);
        return painted;
    }
    QSGNode* root = old ? old : new QSGTransformNode;
    if (!nodes_stale_) return root;
    nodes_stale_ = false;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    for (const BarGridRect& r : rects_) {
        auto* in_bar = new QSGTransformNode;
        QMatrix4x4 place;
        place.translate(static_cast<float>(r.bar_x), static_cast<float>(r.bar_y));
        in_bar->setMatrix(place);
        auto* in_rect = new QSGTransformNode;
        QMatrix4x4 offset;
        offset.translate(static_cast<float>(r.x), static_cast<float>(r.y));
        in_rect->setMatrix(offset);
        QSGRectangleNode* node = window()->createRectangleNode();
        node->setRect(QRectF(0, 0, r.width, r.height));
        node->setColor(r.color);
        in_rect->appendChildNode(node);
        in_bar->appendChildNode(in_rect);
        root->appendChildNode(in_bar);
    }
    return root;
}

}  // namespace zorvi
