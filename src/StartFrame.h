// The application's first frame: the started stage on its cover, rendered at
// build time, so that the window shows the cover before the stage is built.
#pragma once

#include <QGraphicsItem>
#include <QImage>

namespace zyv {

// The frame as a 1280 x 752 image over the built-in data; null if the build
// left none.
QImage startFrame();

// Draws that image over the whole stage; takes no input.
class StartFrameItem : public QGraphicsItem
{
public:
    explicit StartFrameItem(QImage frame);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QImage m_frame;
};

} // namespace zyv
