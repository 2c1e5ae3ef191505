#pragma once
// `LevelBars`: a row of level bars drawn by one item, as the explorer's preview card shows a file's
// levels. Bar i stands at x = 4 + 4i, 2 px wide with 1 px rounded ends, `levels[i]` px high and centred on
// the item's height; the item is as wide as its bars reach. One item draws the strip, so the window makes
// no item and bindings for each bar.

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zorvi {

class LevelBarsItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LevelBars)
    Q_PROPERTY(QVariantList levels READ levels WRITE setLevels NOTIFY levelsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int count READ count NOTIFY levelsChanged)

public:
    explicit LevelBarsItem(QQuickItem* parent = nullptr);

    QVariantList levels() const { return levels_; }
    void setLevels(const QVariantList& levels);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    int count() const { return static_cast<int>(heights_.size()); }

    // Where bar `bar` is drawn, in the item's coordinates; an empty rectangle outside the row.
    Q_INVOKABLE QRectF barRect(int bar) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void levelsChanged();
    void colorChanged();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    QVariantList levels_;
    std::vector<double> heights_;  // the levels as numbers (one that is not a number is 0)
    QColor color_;
};

}  // namespace zorvi
