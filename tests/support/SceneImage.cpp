/*
 * Renders the scene at one pixel per unit, since source and target rectangles are equal; the white
 * fill replaces the image's uninitialised pixels.
 */
#include "SceneImage.h"

#include <QGraphicsScene>
#include <QPainter>

namespace zyvtest {

QImage renderScene(QGraphicsScene &scene, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), size);
    scene.render(&painter, area, area);
    return image;
}

} // namespace zyvtest
