#pragma once
// The bar grid of a timeline, drawn by one item: each bar's shade in one of two alternating colours, the
// one-pixel rule at its left edge (full strength on odd bars, fainter on even ones) and four layers of
// beat subdivisions (on the beat, half, a quarter and three quarters of a beat past it), each shown from
// a bar width of its own. On the lanes each kind of line stands a least contrast of its own on its bar's
// shade, bars the most and sixteenths the least, in whatever colours the theme gives. Two styles: the
// arrangement's lanes (lines from below the ruler band to the bottom) and the time ruler (ticks standing
// on the ruler's bottom rule).
//
// It replaces an item per bar and per line: a timeline over a wide screen made some four hundred of
// them, with their bindings, before its first frame. Every shape is a plain rectangle node of the scene
// graph, the node a Rectangle makes, in the order the per-item grid drew them, so the grid looks the same
// under every renderer. The markup passes the numbers (bar width, scroll, theme colours); the geometry,
// the layers' table and the colours' strengths are here.

#include "markup/drawing_inputs.hpp"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QRect>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QPainter;

namespace zorvi {

enum class BarGridStyle { Lanes, Ruler };

enum class BarGridPart { Shade, Rule, Beat, HalfBeat, QuarterBeat, ThreeQuarterBeat };

struct BarGridInput {
    BarGridStyle style = BarGridStyle::Lanes;
    double bar_width = 160;  // px per bar
    double beat_width = 40;  // px per beat
    int beats_per_bar = 4;
    int bar_count = 0;      // bars of the song: none past them
    double scroll_x = 0;    // the timeline position at the item's left edge (bar 0 is at −scroll_x)
    double shown_left = 0;  // the part of the item that can be seen, in item coordinates
    double shown_right = 0;
    double shown_top = 0;  // likewise down the item: by default farther than any item reaches
    double shown_bottom = 1e9;
    int first_bar = 0;  // Ruler: the cells the ruler keeps, first_bar … first_bar + bar_cells − 1
    int bar_cells = 0;
    double height = 0;
    bool shades = true;  // shades and rules
    bool lines = true;   // the four subdivision layers
    QColor odd_color;    // the shade of bars 2, 4, 6 … (odd indices)
    QColor even_color;
    QColor line_color;  // the rules and lines at full strength
};

// A rectangle at (x, y) from its bar's corner (bar_x, bar_y): placed in two steps, as an item in its bar's
// item was, so that it lands on the same pixels.
struct BarGridRect {
    BarGridPart part;
    int bar;
    int beat;  // subdivisions: the beat they follow; −1 for shades and rules
    double bar_x, bar_y;
    double x, y, width, height;
    QColor color;
};

// Every rectangle the grid draws, bottom to top: bar by bar, its shade and rule, then its layers in the
// order beat, half, quarter, three quarters, each beat by beat.
std::vector<BarGridRect> bar_grid_rects(const BarGridInput& input);

// Fills `rect`, in the painter's coordinates, in bands of at most 95 device rows, the same pixels as one
// fill. Qt's raster engine splits a fill of 96 rows or more over its thread pool; for the grid's tall
// one-pixel lines, some thirty of them in every frame, starting those threads cost more than the fills.
void fill_in_bands(QPainter& painter, const QRect& rect, const QColor& color);

class BarGridItem : public QQuickItem, public DrawingInputs<BarGridItem> {
    Q_OBJECT
    QML_NAMED_ELEMENT(BarGrid)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY inputChanged)
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY inputChanged)
    Q_PROPERTY(double beatWidth READ beatWidth WRITE setBeatWidth NOTIFY inputChanged)
    Q_PROPERTY(int beatsPerBar READ beatsPerBar WRITE setBeatsPerBar NOTIFY inputChanged)
    Q_PROPERTY(int barCount READ barCount WRITE setBarCount NOTIFY inputChanged)
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY inputChanged)
    Q_PROPERTY(double shownLeft READ shownLeft WRITE setShownLeft NOTIFY inputChanged)
    Q_PROPERTY(double shownRight READ shownRight WRITE setShownRight NOTIFY inputChanged)
    Q_PROPERTY(double shownTop READ shownTop WRITE setShownTop NOTIFY inputChanged)
    Q_PROPERTY(double shownBottom READ shownBottom WRITE setShownBottom NOTIFY inputChanged)
    Q_PROPERTY(int firstBar READ firstBar WRITE setFirstBar NOTIFY inputChanged)
    Q_PROPERTY(int barCells READ barCells WRITE setBarCells NOTIFY inputChanged)
    Q_PROPERTY(bool shades READ shades WRITE setShades NOTIFY inputChanged)
    Q_PROPERTY(bool lines READ lines WRITE setLines NOTIFY inputChanged)
    Q_PROPERTY(QColor oddColor READ oddColor WRITE setOddColor NOTIFY inputChanged)
    Q_PROPERTY(QColor evenColor READ evenColor WRITE setEvenColor NOTIFY inputChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY inputChanged)

public:
    enum Style { Lanes, Ruler };  // as BarGridStyle
    Q_ENUM(Style)

    explicit BarGridItem(QQuickItem* parent = nullptr);

    Style style() const { return static_cast<Style>(input_.style); }
    void setStyle(Style style);
    double barWidth() const { return input_.bar_width; }
    void setBarWidth(double width);
    double beatWidth() const { return input_.beat_width; }
    void setBeatWidth(double width);
    int beatsPerBar() const { return input_.beats_per_bar; }
    void setBeatsPerBar(int beats);
    int barCount() const { return input_.bar_count; }
    void setBarCount(int count);
    double scrollX() const { return input_.scroll_x; }
    void setScrollX(double x);
    double shownLeft() const { return input_.shown_left; }
    void setShownLeft(double x);
    double shownRight() const { return input_.shown_right; }
    void setShownRight(double x);
    double shownTop() const { return input_.shown_top; }
    void setShownTop(double y);
    double shownBottom() const { return input_.shown_bottom; }
    void setShownBottom(double y);
    int firstBar() const { return input_.first_bar; }
    void setFirstBar(int bar);
    int barCells() const { return input_.bar_cells; }
    void setBarCells(int cells);
    bool shades() const { return input_.shades; }
    void setShades(bool on);
    bool lines() const { return input_.lines; }
    void setLines(bool on);
    QColor oddColor() const { return input_.odd_color; }
    void setOddColor(const QColor& color);
    QColor evenColor() const { return input_.even_color; }
    void setEvenColor(const QColor& color);
    QColor lineColor() const { return input_.line_color; }
    void setLineColor(const QColor& color);

    // What is drawn now, bottom to top: one map per rectangle (part: "shade", "rule", "beat", "halfBeat",
    // "quarterBeat", "threeQuarterBeat"; bar, beat, x, y, width, height, color), for tests and tools.
    Q_INVOKABLE QVariantList shapes() const;
    // How many times the software renderer's picture of the grid has been painted, for tests.
    int picture_paints() const { return picture_paints_; }

Q_SIGNALS:
    void inputChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    template <typename T>
    void set(T& field, const T& value)
    {
        set_input(field, value, &BarGridItem::inputChanged);
    }
    void input_changed() override { refresh(); }
    void refresh();

    BarGridInput input_;
    std::vector<BarGridRect> rects_;
    bool nodes_stale_ = true;
    // Under the software renderer: where the picture of the grid was painted, in device pixels (the item's
    // origin within its pixel and the picture's rectangle from that pixel), so it is painted again only when
    // either changes.
    QSGNode* update_picture(QSGNode* old);
    QPointF picture_phase_{-1, -1};
    QRect picture_rect_;
    double picture_ratio_ = 0;
    int picture_paints_ = 0;
};

}  // namespace zorvi
