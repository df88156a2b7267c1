#include "platform/stage/TextLabel.h"

#include <QPainter>

namespace zyv {

TextLabel::TextLabel(const QString &name, QSizeF box, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_box(box)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::NoButton);
}

void TextLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    emit textChanged(m_text);
}

void TextLabel::setFont(const QFont &font)
{
    m_font = font;
    update();
}

void TextLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TextLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QRectF TextLabel::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_box);
}

void TextLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->drawText(boundingRect(), int(m_alignment) | Qt::TextWordWrap, m_text);
}

} // namespace zyv
