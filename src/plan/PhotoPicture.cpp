#include "plan/PhotoPicture.h"

#include <QPaintEngine>
#include <QPainter>

namespace zyv {

PhotoPicture::PhotoPicture(const QPixmap &held, QGraphicsItem *parent)
    : QGraphicsPixmapItem(held, parent)
{
    setTransformationMode(Qt::SmoothTransformation);
    setAcceptedMouseButtons(Qt::NoButton);
}

void PhotoPicture::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QTransform world = painter->worldTransform();
    const QRectF shown = world.mapRect(boundingRect());
    const QSize size = shown.size().toSize();
    const bool raster =
        painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    // The photo is never turned; a copy above the held resolution would only
    // cost memory.
    if (!raster || world.type() > QTransform::TxScale || size.isEmpty() ||
        size.width() >= pixmap().width() || size.height() >= pixmap().height()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    if (m_shown.size() != size) {
        // Made only once the size holds still, so a zoom stays smooth.
        if (m_asked != size) {
            m_asked = size;
            QGraphicsPixmapItem::paint(painter, option, widget);
            return;
        }
        m_shown = QPixmap::fromImage(
            pixmap().toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(shown.topLeft().toPoint(), m_shown);
    painter->setWorldTransform(world);
}

} // namespace zyv
