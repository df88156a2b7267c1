// An equipment icon on the plan: a picture of one of the thirteen kinds that
// follows the finger while held.
#pragma once

#include "platform/stage/Clip.h"

namespace zyv {

class EquipmentIcon : public Clip
{
    Q_OBJECT
public:
    // kind 1 .. 8 for fans, 1 .. 5 for air-conditioners.
    EquipmentIcon(bool fan, int kind, QGraphicsItem *parent = nullptr);

    bool isFan() const { return m_fan; }
    int kind() const { return m_kind; }
    // The release handler is armed on the first press only.
    bool releaseArmed = false;
    // The id of the proposal's entry this icon shows.
    int entryId() const { return m_entryId; }
    void setEntryId(int id) { m_entryId = id; }

    QRectF boundingRect() const override;

protected:
    // While held, every move is the finger's, even one that outruns a small icon.
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void updateTouchMargin();

    bool m_fan;
    int m_kind;
    int m_entryId = 0;
    qreal m_touchMargin = 0;
};

} // namespace zyv
