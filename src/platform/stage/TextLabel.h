// A text that the program writes (the names beginning with tb or txtBox).
#pragma once

#include <QFont>
#include <QGraphicsObject>

namespace zyv {

class TextLabel : public QGraphicsObject
{
    Q_OBJECT
public:
    TextLabel(const QString &name, QSizeF box, QGraphicsItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setFont(const QFont &font);
    QFont font() const { return m_font; }
    void setColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    // A label that shrinks its font, down to a floor, until its wrapped text fits the
    // box, so that a long text is never cut off.
    void setShrinkToFit(int minPixelSize);
    // The font the text is drawn in.
    QFont fittedFont() const;
    QSizeF box() const { return m_box; }
    int textFlags() const { return int(m_alignment) | Qt::TextWordWrap; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

signals:
    void textChanged(const QString &text);

private:
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QSizeF m_box;
    int m_minPixelSize = 0; // 0: the font is kept
};

} // namespace zyv
