// A layer drawn as one picture: the layer and everything in it are drawn once
// into an image at the shown size, which is blitted until anything in it
// changes. Non-raster painters (PDF, printer, SVG) get the vectors. Switch it
// off (setEnabled(false)) while something in the layer moves at every frame.
#pragma once

#include <QGraphicsEffect>

namespace zyv {

class FlatLayer : public QGraphicsEffect
{
    Q_OBJECT
public:
    // layer: the item that the effect is set on.
    explicit FlatLayer(QGraphicsItem *layer);

protected:
    void draw(QPainter *painter) override;

private:
    QGraphicsItem *m_layer;
};

} // namespace zyv
