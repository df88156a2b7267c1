// The scale bar's controller: the bar, its end marks and label, and the free
// ruler's two handles, each brought in line with the document's scale.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "model/ScaleRules.h"
#include "plan/ModelFollow.h"

#include <QObject>
#include <QPointF>

#include <functional>

namespace zyv {

// What the bar asks of the rest of the application.
struct ScaleHooks
{
    // The document has changed: it is written in time.
    std::function<void()> changed;
    // The placed icons take the size for fanScale (air-conditioners their own share of it).
    std::function<void(double fanScale)> resizeIcons;
};

class ScaleController : public QObject
{
    Q_OBJECT
public:
    // Keeps the references only (see Stage).
    ScaleController(Stage &stage, Proposal &proposal, ScaleHooks hooks);

    // The free ruler's handlers.
    void LBallpickup(QPointF scenePos);
    void RBallpickup(QPointF scenePos);
    void SliderBallMove();
    void LBallplace();
    void RBallplace();
    // The icons follow the bar's length.
    void syukusyakuZyvPacChange();

    // The bar's length as the document holds it.
    double barWidth() const;
    void setBarWidth(double width);
    void placeBarEnds();
    void resetScaleBar();
    void setBarShown(bool shown);
    void setBarUnit(const ScaleBarUnit &unit);
    // The bar, its marks, label and handles brought in line with the document.
    void showScale();
    // The document's scale follows its items' change signals.
    void followScale();

private:
    void pickupBall(Clip *ball, const HandleRange &range, QPointF scenePos);
    void dragBall(QPointF scenePos);
    void placeBall();
    template <typename Field, typename Item, typename Signal, typename Read>
    void follow(Field &field, Item *item, Signal signal, Read read)
    {
        followItem(field, item, signal, read, this, [this] { m_hooks.changed(); });
    }

    Stage &m_stage;
    Proposal &m_proposal;
    ScaleHooks m_hooks;
    Clip *m_heldBall = nullptr;
    HandleRange m_ballRange;
    double m_ballGrabOffset = 0;
};

} // namespace zyv
