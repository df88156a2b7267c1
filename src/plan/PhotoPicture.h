// The plan photo on the stage: the held image, drawn from a copy at the size
// it is shown at while that is smaller than the image itself.
#pragma once

#include <QGraphicsPixmapItem>

namespace zyv {

class PhotoPicture : public QGraphicsPixmapItem
{
public:
    explicit PhotoPicture(const QPixmap &held, QGraphicsItem *parent = nullptr);

    // Raster painters get the copy at the shown size once it has been asked
    // for twice in a row (a zoom in progress draws the held image, as do
    // vector painters and zooms beyond the image's own resolution).
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The size of the copy at the shown size, if one is kept.
    QSize shownCopySize() const { return m_shown.isNull() ? QSize() : m_shown.size(); }

private:
    QPixmap m_shown;
    QSize m_asked;
};

} // namespace zyv
