#include "header/running_text_item.hpp"

#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace zorvi {
namespace {

// The scene's side: one picture node per place on the line, and the characters' textures, made once per
// font and colour and released with the node (on the thread that renders). A transform node (left at
// identity) rather than a plain one: Qt's software renderer places a child added later under a plain
// node as if it stood at the window's origin.
class RunningTextNode final : public QSGTransformNode {
public:
    ~RunningTextNode() override { qDeleteAll(textures); }

    QSGTexture* texture(QQuickWindow& window, QChar c, const QImage& picture)
    {
        QSGTexture*& texture = textures[c];
        if (!texture) texture = window.createTextureFromImage(picture);
        return texture;
    }
    // True when the textures were made for an older font or colour and are gone: every place is then
    // pointed anew, even at a texture that happens to reuse an old one's address.
    bool forget_textures(quint64 now)
    {
        if (now == generation) return false;
        qDeleteAll(textures);
        textures.clear();
        generation = now;
        return true;
    }

    QHash<QChar, QSGTexture*> textures;
    quint64 generation = 0;
};

}  // namespace

RunningTextItem::RunningTextItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void RunningTextItem::setText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
    update();
}

void RunningTextItem::setFont(const QFont& font)
{
    if (font == font_) return;
    font_ = font;
    pictures_changed();
    Q_EMIT fontChanged();
}

void RunningTextItem::setColor(const QColor& color)
{
    if (color == color_) return;
    color_ = color;
    pictures_changed();
    Q_EMIT colorChanged();
}

void RunningTextItem::pictures_changed()
{
    glyphs_.clear();
    ++generation_;
    update();
}

void RunningTextItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

const RunningTextItem::Glyph& RunningTextItem::glyph(QChar c, qreal pixel_ratio)
{
    if (pixel_ratio != glyphs_ratio_) {
        glyphs_.clear();
        glyphs_ratio_ = pixel_ratio;
        ++generation_;
    }
    auto found = glyphs_.find(c);
    if (found != glyphs_.end()) return *found;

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
    line_height_ = line.height();

    Glyph g;
    g.advance = line.horizontalAdvance();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QRectF ink;
    for (const QGlyphRun& run : runs) ink |= run.boundingRect();
    if (!ink.isEmpty()) {
        // Whole pixels around the ink, with one to spare for its antialiased edge.
        const QRect box = ink.toAlignedRect().adjusted(-1, -1, 1, 1);
        g.offset = box.topLeft();
        g.picture = QImage((QSizeF(box.size()) * pixel_ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        g.picture.setDevicePixelRatio(pixel_ratio);
        g.picture.fill(Qt::transparent);
        QPainter painter(&g.picture);
        painter.setPen(color_);
        for (const QGlyphRun& run : runs) painter.drawGlyphRun(-QPointF(box.topLeft()), run);
    }
    return *glyphs_.insert(c, std::move(g));
}

QSGNode* RunningTextItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QQuickWindow* shown = window();
    if (!shown) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<RunningTextNode*>(old) : new RunningTextNode;
    const qreal ratio = shown->effectiveDevicePixelRatio();

    qreal line = 0;
    for (const QChar c : text_) line += glyph(c, ratio).advance;
    const bool repoint = node->forget_textures(generation_);

    // Centred both ways, as a Text centres its line.
    qreal x = (width() - line) / 2;
    const qreal top = std::round((height() - line_height_) / 2);
    QSGNode* place = node->firstChild();
    for (const QChar c : text_) {
        const Glyph& g = glyph(c, ratio);
        if (!g.picture.isNull()) {
            QSGTexture* texture = node->texture(*shown, c, g.picture);
            const QRectF rect(QPointF(std::round(x) + g.offset.x(), top + g.offset.y()),
                              QSizeF(g.picture.size()) / ratio);
            if (place) {
                auto* picture = static_cast<QSGImageNode*>(place);
                if (repoint || picture->texture() != texture) {
                    picture->setTexture(texture);
                    picture->setSourceRect(QRectF(QPointF(0, 0), g.picture.size()));
                }
                if (picture->rect() != rect) picture->setRect(rect);
                place = place->nextSibling();
            } else {
                // A new place is complete before it joins the scene, which draws it at once.
                QSGImageNode* fresh = shown->createImageNode();
                fresh->setOwnsTexture(false);
                fresh->setFiltering(QSGTexture::Nearest);
                fresh->setTexture(texture);
                fresh->setSourceRect(QRectF(QPointF(0, 0), g.picture.size()));
                fresh->setRect(rect);
                node->appendChildNode(fresh);
            }
        }
        x += g.advance;
    }
    // Places the shorter text no longer uses.
    while (place) {
        QSGNode* next = place->nextSibling();
        node->removeChildNode(place);
        delete place;
        place = next;
    }
    return node;
}

}  // namespace zorvi
