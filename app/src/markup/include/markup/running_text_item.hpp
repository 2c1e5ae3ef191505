#pragma once
// `RunningText`: one line of text that changes at every frame (the transport's position readout), drawn
// centred in the item. Each character is laid out once per font and kept, so a new text is drawn from
// those layouts without laying out the line again or rebuilding its glyphs in the scene: laying out the
// readout's text anew cost a tenth of the window's work while the song played. The characters stand at
// their own advances, which for digits and separators is where a laid-out line puts them.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QQuickPaintedItem>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class RunningTextItem : public QQuickPaintedItem {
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

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();

private:
    struct Glyphs {
        QList<QGlyphRun> runs;  // positioned from the character's origin
        qreal advance = 0;
    };
    const Glyphs& glyphs(QChar c);

    QString text_;
    QFont font_;
    QColor color_ = Qt::black;
    QHash<QChar, Glyphs> glyphs_;
    qreal line_height_ = 0;
};

}  // namespace zorvi
