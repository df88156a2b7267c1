#include "layout/EquipmentIcon.h"

#include "design/IconArtwork.h"
#include "design/Theme.h"

#include <QGraphicsSceneMouseEvent>
#include <algorithm>

namespace zyv {

namespace {

// A finger needs this many stage pixels, however small the plan's scale: the
// touch area grows around the picture's centre, the picture keeps its size.
constexpr qreal kTouchSize = theme::kTouchMin;

} // namespace

EquipmentIcon::EquipmentIcon(bool fan, int kind, QGraphicsItem *parent)
    : Clip(fan ? art::icons::fanPicture(kind) : art::icons::pacPicture(kind), {}, parent),
      m_fan(fan), m_kind(kind)
{
    art::icons::dressIcon(this, objectName());
    // The picture and its airflow change only when turned, resized or cut:
    // drawn once as shown, and then blitted by every render and drag.
    setPictureCached(true);
    for (QGraphicsItem *part : childItems())
        if (auto *clip = qobject_cast<Clip *>(part->toGraphicsObject()))
            clip->setPictureCached(true);
    setTakesInput(true);
    // Without it no scale change reaches itemChange and the touch area keeps its first size.
    setFlag(ItemSendsGeometryChanges);
    updateTouchMargin();
}

QRectF EquipmentIcon::boundingRect() const
{
    return Clip::boundingRect().adjusted(-m_touchMargin, -m_touchMargin, m_touchMargin,
                                         m_touchMargin);
}

void EquipmentIcon::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit moved(event->scenePos());
}

QVariant EquipmentIcon::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemScaleHasChanged)
        updateTouchMargin();
    return Clip::itemChange(change, value);
}

void EquipmentIcon::updateTouchMargin()
{
    const qreal side = std::min(size().width(), size().height());
    const qreal shown = side * scale();
    const qreal touch = shown > 0 && shown < kTouchSize ? (kTouchSize - shown) / 2 / scale() : 0;
    // The outlines are stroked over the picture's edge: the bounds keep them in.
    const qreal margin = std::max(touch, side * 0.1);
    if (margin == m_touchMargin)
        return;
    prepareGeometryChange();
    m_touchMargin = margin;
}

} // namespace zyv
