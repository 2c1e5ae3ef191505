#include "markup/bar_grid.hpp"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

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

// The colours of a bar's rule and of each layer's lines, which depend on the bar's parity only: worked out
// once for the odd bars and once for the even ones, not for every bar.
struct BarColors {
    QColor rule;
    std::array<QColor, 4> layers;
};

BarColors bar_colors(const BarGridInput& in, bool odd)
{
    const bool ruler = in.style == BarGridStyle::Ruler;
    const QColor& shade = odd ? in.odd_color : in.even_color;
    const auto line_color = [&](double strength, double least) {
        return ruler ? with_strength(in.line_color, strength) : lane_line_color(shade, in.line_color, strength, least);
    };
    BarColors colors{line_color(odd ? 1.0 : even_rule_strength, rule_least_contrast), {}};
    const auto& layers = ruler ? ruler_layers : lane_layers;
    for (std::size_t at = 0; at < layers.size(); ++at)
        colors.layers[at] = line_color(layers[at].strength, layers[at].least_contrast);
    return colors;
}

void add_bar(const BarGridInput& in, const std::array<BarColors, 2>& colors, int bar, double x,
             std::vector<BarGridRect>& out)
{
    const bool odd = bar % 2 == 1;
    const bool ruler = in.style == BarGridStyle::Ruler;
    const double top = ruler ? 0 : lanes_top;
    const double below = std::max(in.height - top, 0.0);
    const BarColors& color = colors[odd ? 1 : 0];
    if (in.shades) {
        out.push_back({BarGridPart::Shade, bar, -1, x, top, 0, 0, in.bar_width, ruler ? in.height : below,
                       odd ? in.odd_color : in.even_color});
        out.push_back(
            {BarGridPart::Rule, bar, -1, x, top, 0, 0, 1, ruler ? std::max(in.height - 1, 0.0) : below, color.rule});
    }
    if (!in.lines) return;
    const auto& layers = ruler ? ruler_layers : lane_layers;
    for (std::size_t at = 0; at < layers.size(); ++at) {
        const Layer& layer = layers[at];
        if (in.bar_width < layer.min_bar_width) continue;
        const double tick = layer.tick_height < 0 ? in.height - 1 : layer.tick_height;
        for (int beat = layer.skips_first_beat ? 1 : 0; beat < in.beats_per_bar; ++beat) {
            const double offset = f32(in.beat_width * layer.offset + beat * in.beat_width);
            if (ruler)
                out.push_back({layer.part, bar, beat, x, top, offset, in.height - 1 - tick, 1, std::max(tick, 0.0),
                               color.layers[at]});
            else
                out.push_back({layer.part, bar, beat, x, top, offset, 0, 1, below, color.layers[at]});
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

// Under the software renderer the grid is a picture of its part in view, shown by texture nodes, which that
// renderer repaints only where something over them changed: a node that paints itself is repainted and sent
// to the screen whole whenever anything above it changes, as the playhead does at every frame. The picture
// is cut in bands of at most 95 device rows, as a taller image is drawn by the raster engine's thread pool
// (see fill_in_bands). Each band owns the picture it shows.
class PictureBand final : public QSGSimpleTextureNode {
public:
    PictureBand(std::unique_ptr<QSGTexture> texture, const QRectF& rect) : texture_(std::move(texture))
    {
        setTexture(texture_.get());
        setRect(rect);
    }

private:
    std::unique_ptr<QSGTexture> texture_;
};

// Paints the rectangles as the software renderer paints a Rectangle: without antialiasing, each one's size
// rounded out to whole pixels at its place. `at` takes item coordinates to the picture's pixels.
void paint_rects(QPainter& painter, const std::vector<BarGridRect>& rects, const QTransform& at)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const BarGridRect& r : rects) {
        QTransform place = at;
        place.translate(r.bar_x, r.bar_y);
        place.translate(r.x, r.y);
        painter.setTransform(place);
        fill_in_bands(painter, QRectF(0, 0, r.width, r.height).toAlignedRect(), r.color);
    }
}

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
    const std::array<BarColors, 2> colors{bar_colors(in, false), bar_colors(in, true)};
    if (in.style == BarGridStyle::Ruler) {
        // The ruler's cells: those left of bar 0, past the song or clipped away whole are not drawn.
        for (int row = 0; row < in.bar_cells; ++row) {
            const int bar = in.first_bar + row;
            if (bar < 0 || bar >= in.bar_count) continue;
            const double x = f32(w * bar - in.scroll_x);
            if (x + w > in.shown_left && x < in.shown_right) add_bar(in, colors, bar, x, out);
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
            add_bar(in, colors, bar, f32(w * bar - in.scroll_x), out);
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
void BarGridItem::setShownTop(double y) { set(input_.shown_top, y); }
void BarGridItem::setShownBottom(double y) { set(input_.shown_bottom, y); }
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
// item, changes nothing drawn); the nodes follow at the next frame. The software renderer's picture also
// follows the part in view and the item's place on the screen, so it is looked at after every change.
void BarGridItem::refresh()
{
    std::vector<BarGridRect> now = bar_grid_rects(input_);
    if (now.size() != rects_.size() || !std::equal(now.begin(), now.end(), rects_.begin(), same)) {
        rects_ = std::move(now);
        nodes_stale_ = true;
    } else if (!window() || !software(window())) {
        return;
    }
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
// The picture covers the bars drawn down the part in view, in whole device pixels from where the item's
// origin stands, so that it holds the very pixels the rectangles would paint there; the renderer draws it
// unscaled at that place rounded. A move by whole pixels (a scroll that keeps the same bars) shows the same
// picture; only a move by a fraction of a pixel, other bars or another part down the item paint it again.
QSGNode* BarGridItem::update_picture(QSGNode* old)
{
    // A transform node, not a bare one: the software renderer places and clips only what is under one.
    QSGNode* node = old ? old : new QSGTransformNode;
    const double ratio = window()->effectiveDevicePixelRatio();
    QRectF bounds;
    for (const BarGridRect& r : rects_) bounds |= QRectF(r.bar_x + r.x, r.bar_y + r.y, r.width + 1, r.height + 1);
    const double top = std::max(input_.shown_top, 0.0);
    const double bottom = std::min(input_.shown_bottom, height());
    const QRectF part = bottom > top ? bounds & QRectF(bounds.left(), top, bounds.width(), bottom - top) : QRectF();
    const QPointF scene = mapToScene(QPointF(0, 0)) * ratio;
    // The item's origin within its device pixel, and the picture's pixels from that pixel.
    const QPointF whole(std::floor(scene.x()), std::floor(scene.y()));
    const QPointF phase = scene - whole;
    const QRect pixels =
        part.isEmpty() ? QRect()
                       : QRect(QPoint(qRound(phase.x() + part.left() * ratio), qRound(phase.y() + part.top() * ratio)),
                               QPoint(static_cast<int>(std::ceil(phase.x() + part.right() * ratio)),
                                      static_cast<int>(std::ceil(phase.y() + part.bottom() * ratio))));
    if (!nodes_stale_ && old && phase == picture_phase_ && pixels == picture_rect_ && ratio == picture_ratio_)
        return node;
    nodes_stale_ = false;
    picture_phase_ = phase;
    picture_rect_ = pixels;
    picture_ratio_ = ratio;
    ++picture_paints_;
    while (QSGNode* band = node->firstChild()) {
        node->removeChildNode(band);
        delete band;
    }
    for (int top = pixels.top(); top <= pixels.bottom(); top += band_rows) {
        const int rows = std::min(band_rows, pixels.bottom() + 1 - top);
        QImage image(pixels.width(), rows, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QTransform at = QTransform::fromTranslate(phase.x() - pixels.left(), phase.y() - top);
        at.scale(ratio, ratio);
        paint_rects(painter, rects_, at);
        painter.end();
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(image));
        const QRectF rect((pixels.left() - phase.x()) / ratio, (top - phase.y()) / ratio, pixels.width() / ratio,
                          rows / ratio);
        node->appendChildNode(new PictureBand(std::move(texture), rect));
    }
    return node;
}

QSGNode* BarGridItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (software(window())) return update_picture(old);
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
