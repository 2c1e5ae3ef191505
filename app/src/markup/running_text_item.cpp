/*
 * Draws a line of text one character at a time, from glyphs laid out once per character and kept
 * until the font changes. The setters store a value and ask for a repaint; paint() then measures
 * the line through glyphs() and draws from the same entries. Each character is laid out alone, so
 * kerning and ligatures between neighbours do not apply.
 */
#include "markup/running_text_item.hpp"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>


namespace zorvi {

RunningTextItem::RunningTextItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RunningTextItem::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
    update();
}

void RunningTextItem::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    // Entries are looked up by character alone, so any left here would still be drawn in the old
    // font.
    glyphs_.clear();
    Q_EMIT fontChanged();
    update();
}

void RunningTextItem::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

const RunningTextItem::Glyphs& RunningTextItem::glyphs(QChar c) {
    auto found = glyphs_.find(c);
    if (found == glyphs_.end()) {
        // Laid out as Qt Quick's Text lays out a line: the font's design metrics, no wrapping.
        QTextLayout layout(QString(c), font_);
        QTextOption option = layout.textOption();
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        Glyphs g;
        g.runs = layout.glyphRuns();
        g.advance = line.horizontalAdvance();
        line_height_ = line.height();
        found = glyphs_.insert(c, std::move(g));
    }
    return *found;
}

void RunningTextItem::paint(QPainter* painter) {
    if (text_.isEmpty()) return;
    qreal line = 0;
    // Measuring also lays out new characters and sets line_height_, so it must come before y is
    // worked out.
    for (const QChar c : text_) line += glyphs(c).advance;
    // Centred both ways, as a Text centres its line.
    qreal x = (width() - line) / 2;
    const qreal y = (height() - line_height_) / 2;
    painter->setPen(color_);
    for (const QChar c : text_) {
        const Glyphs& g = glyphs(c);
        for (const QGlyphRun& run : g.runs) painter->drawGlyphRun(QPointF(x, y), run);
        x += g.advance;
    }
}

}  // namespace zorvi
