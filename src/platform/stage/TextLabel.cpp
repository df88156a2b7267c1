/*
 * Draws word-wrapped text in a fixed box on the scene, in a smaller font where a floor is set and
 * the text needs it. The setters store a value and request a repaint; the fitted font is worked
 * out anew at each paint, so no cached size can go stale.
 */
#include "platform/stage/TextLabel.h"

#include <QFontMetricsF>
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

void TextLabel::setShrinkToFit(int minPixelSize)
{
    m_minPixelSize = minPixelSize;
    update();
}

QFont TextLabel::fittedFont() const
{
    QFont font = m_font;
    // A font sized in points reports a pixel size of -1 and is returned as it is.
    if (m_minPixelSize <= 0 || font.pixelSize() <= 0)
        return font;
    // From 30 pixels with a floor of 28, sizes 30 and 29 are measured; 28 is returned unmeasured.
    while (font.pixelSize() > m_minPixelSize) {
        const QRectF need = QFontMetricsF(font).boundingRect(boundingRect(), textFlags(), m_text);
        if (need.width() <= m_box.width() && need.height() <= m_box.height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

QRectF TextLabel::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_box);
}

void TextLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(fittedFont());
    painter->setPen(m_color);
    painter->drawText(boundingRect(), textFlags(), m_text);
}

} // namespace zyv
