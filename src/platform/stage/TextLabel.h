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
};

} // namespace zyv
