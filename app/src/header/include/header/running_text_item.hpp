#pragma once
// `RunningText`: one line of text that changes at every frame (the transport's position readout), drawn
// centred in the item. Each character is laid out and drawn into a small picture once per font and
// colour, and the line is a row of those pictures in the scene: a new text only points the row's places
// at other pictures, so nothing is laid out, painted or rebuilt per frame (laying the line out anew cost
// a tenth of the window's work while the song played, and painting it afresh a twentieth). The
// characters stand at their own advances, rounded to whole pixels, which for digits and separators is
// within a pixel of where a laid-out line puts them.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class RunningTextItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RunningText)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RunningTextItem(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct Glyph {
        QImage picture;  // the character's ink in the colour, at the window's pixel ratio
        QPoint offset;   // the picture's top left from the character's origin on the line's top
        qreal advance = 0;
    };
    const Glyph& glyph(QChar c, qreal pixel_ratio);
    void pictures_changed();

    QString text_;
    QFont font_;
    QColor color_ = Qt::black;
    QHash<QChar, Glyph> glyphs_;
    qreal glyphs_ratio_ = 0;
    qreal line_height_ = 0;
    quint64 generation_ = 0;  // counts the font and colour changes; the scene's pictures follow it
};

}  // namespace zorvi
