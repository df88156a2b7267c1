#include "platform/stage/FlatLayer.h"

#include <QGraphicsItem>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>

namespace zyv {

FlatLayer::FlatLayer(QGraphicsItem *layer) : m_layer(layer) {}

void FlatLayer::draw(QPainter *painter)
{
    // The picture lives in the pixmap cache: room for a whole stage on a
    // large screen (2560 x 1504 px is 15 MB), or it is made afresh each time.
    // Set where it is drawn: the cache is the user-interface thread's, and the
    // layer may be made on another.
    constexpr int kLayerRoomKiB = 40 * 1024;
    if (QPixmapCache::cacheLimit() < kLayerRoomKiB)
        QPixmapCache::setCacheLimit(kLayerRoomKiB);
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster) {
        // The source draws its kept picture while it has one: an update of
        // the layer drops it, so the vectors are drawn.
        m_layer->update();
        drawSource(painter);
        return;
    }
    // The source keeps this picture until the layer or a child changes, or
    // the view's transform does.
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
    if (picture.isNull()) {
        drawSource(painter);
        return;
    }
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, picture);
    painter->setWorldTransform(world);
}

} // namespace zyv
