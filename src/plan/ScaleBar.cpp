// The scale bar, its end marks and the free ruler's two handles.
#include "plan/ScaleController.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace zyv {

ScaleController::ScaleController(Stage &stage, Proposal &proposal, ScaleHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_hooks(std::move(hooks))
{
}

double ScaleController::barWidth() const
{
    return m_proposal.scale.barWidth;
}

// Pushes the whole scale from the document to the items; the setters below change the document
// first and then call this. Only x, width, text and visibility are set, so heights and vertical
// positions stay as they are.
void ScaleController::showScale()
{
    const ProposalScale &s = m_proposal.scale;
    Clip *bar = m_stage.clip(u"sq"_s);
    bar->setX(s.barX);
    bar->setSize(QSizeF(s.barWidth, bar->size().height()));
    m_stage.label(u"memori10m/memoriTxt"_s)->setText(s.barLabel);
    // The bar and its two marks share one flag; the handles have their own, so either group can be
    // shown without the other.
    for (const QString &name : {u"sq"_s, u"memori0m"_s, u"memori10m"_s})
        m_stage.node(name)->setVisible(s.barShown);
    m_stage.node(u"memori0m"_s)->setX(s.mark0X);
    m_stage.node(u"memori10m"_s)->setX(s.mark10X);
    m_stage.node(u"LBall"_s)->setX(s.leftBallX);
    m_stage.node(u"RBall"_s)->setX(s.rightBallX);
    m_stage.node(u"LBall"_s)->setVisible(s.ballsShown);
    m_stage.node(u"RBall"_s)->setVisible(s.ballsShown);
    m_hooks.changed();
}

void ScaleController::followScale()
{
    // The bar as laid out is where the model starts; from then on whoever moves,
    // resizes, hides or relabels a part of it, the model takes the change.
    ProposalScale &s = m_proposal.scale;
    Clip *bar = m_stage.clip(u"sq"_s);
    follow(s.barX, bar, &QGraphicsObject::xChanged, &QGraphicsObject::x);
    // Only the width goes to the document; showScale takes the height back from the clip itself.
    follow(s.barWidth, bar, &Clip::sizeChanged, [](const Clip *c) { return c->size().width(); });
    follow(s.barShown, bar, &QGraphicsObject::visibleChanged, &QGraphicsObject::isVisible);
    follow(s.barLabel, m_stage.label(u"memori10m/memoriTxt"_s), &TextLabel::textChanged,
           &TextLabel::text);
    follow(s.mark0X, m_stage.node(u"memori0m"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    follow(s.mark10X, m_stage.node(u"memori10m"_s), &QGraphicsObject::xChanged,
           &QGraphicsObject::x);
    follow(s.leftBallX, m_stage.node(u"LBall"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    follow(s.rightBallX, m_stage.node(u"RBall"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    // Both handles are shown and hidden together.
    follow(s.ballsShown, m_stage.node(u"LBall"_s), &QGraphicsObject::visibleChanged,
           &QGraphicsObject::isVisible);
}

// Leaves the end marks and handles where they stand. Call placeBarEnds afterwards to bring them to
// the new length, and syukusyakuZyvPacChange to resize the icons.
void ScaleController::setBarWidth(double width)
{
    m_proposal.scale.barWidth = width;
    showScale();
}

// Derives both ends from the bar: with barX 100 and barWidth 250, the left mark and handle go to
// 100 and the right ones to 350. SliderBallMove works the other way, from handles to bar.
void ScaleController::placeBarEnds()
{
    ProposalScale &s = m_proposal.scale;
    const double right = s.barX + s.barWidth;
    s.leftBallX = s.mark0X = s.barX;
    s.rightBallX = s.mark10X = right;
    showScale();
}

// Restores position and length only; the unit, the label and what is shown are kept.
void ScaleController::resetScaleBar()
{
    const ScaleBar home = homeScaleBar();
    ProposalScale &s = m_proposal.scale;
    s.barX = s.leftBallX = s.mark0X = home.x;
    s.rightBallX = s.mark10X = home.right();
    s.barWidth = home.width;
    showScale();
}

void ScaleController::setBarShown(bool shown)
{
    m_proposal.scale.barShown = shown;
    showScale();
}

// Changes what the bar's length stands for, not the length. The icons depend on hosei too, so they
// keep their old size until syukusyakuZyvPacChange runs.
void ScaleController::setBarUnit(const ScaleBarUnit &unit)
{
    m_proposal.scale.base10m = unit.base10m;
    m_proposal.scale.hosei = unit.hosei;
    m_proposal.scale.barLabel = unit.label;
    showScale();
}

// Reads the width and hosei from the document, so both must be set before the call.
void ScaleController::syukusyakuZyvPacChange()
{
    m_hooks.resizeIcons(iconScale(barWidth(), m_proposal.scale.hosei));
    m_hooks.changed();
}

// Starts a drag. The range is worked out once, from where the other handle stands, and holds for
// the whole drag because only the held handle moves.
void ScaleController::pickupBall(Clip *ball, const HandleRange &range, QPointF scenePos)
{
    m_heldBall = ball;
    m_ballRange = range;
    // The handle keeps the offset at which the finger took it.
    m_ballGrabOffset = ball->x() - scenePos.x();
    // A second pickup without a place in between must not connect twice, or each move would be
    // handled twice.
    connect(ball, &Clip::moved, this, &ScaleController::dragBall, Qt::UniqueConnection);
}

void ScaleController::LBallpickup(QPointF scenePos)
{
    pickupBall(m_stage.clip(u"LBall"_s), leftHandleRange(m_proposal.scale.rightBallX), scenePos);
}

void ScaleController::RBallpickup(QPointF scenePos)
{
    pickupBall(m_stage.clip(u"RBall"_s), rightHandleRange(m_proposal.scale.leftBallX), scenePos);
}

void ScaleController::dragBall(QPointF scenePos)
{
    if (!m_heldBall)
        return;
    const double x = m_ballRange.clamp(scenePos.x() + m_ballGrabOffset);
    ProposalScale &s = m_proposal.scale;
    (m_heldBall == m_stage.clip(u"LBall"_s) ? s.leftBallX : s.rightBallX) = x;
    // Puts the handle back on its track after a finger that strays up or down; showScale sets only
    // x.
    m_heldBall->setY(kRulerTrackY);
    SliderBallMove();
}

// Rebuilds the bar and marks from the two handle positions in the document, which dragBall has to
// update first. The icons are resized last, since they read the new bar width.
void ScaleController::SliderBallMove()
{
    ProposalScale &s = m_proposal.scale;
    const ScaleBar bar = barFromHandles(s.leftBallX, s.rightBallX);
    s.barX = bar.x;
    s.barWidth = bar.width;
    s.mark0X = s.leftBallX;
    s.mark10X = s.rightBallX;
    showScale();
    syukusyakuZyvPacChange();
}

void ScaleController::placeBall()
{
    // Both handles are disconnected, so it doesn't matter which one was held; disconnecting an
    // unconnected one does nothing.
    for (const QString &name : {u"LBall"_s, u"RBall"_s})
        disconnect(m_stage.clip(name), &Clip::moved, this, &ScaleController::dragBall);
    m_heldBall = nullptr;
}

void ScaleController::LBallplace()
{
    placeBall();
}

void ScaleController::RBallplace()
{
    placeBall();
}

} // namespace zyv
