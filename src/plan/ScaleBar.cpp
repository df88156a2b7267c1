// The scale bar, its end marks and the free ruler's two handles.
#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

double ProposalApp::barWidth() const
{
    return m_proposal.scale.barWidth;
}

void ProposalApp::showScale()
{
    const ProposalScale &s = m_proposal.scale;
    Clip *bar = clip(u"sq"_s);
    bar->setX(s.barX);
    bar->setSize(QSizeF(s.barWidth, bar->size().height()));
    label(u"memori10m/memoriTxt"_s)->setText(s.barLabel);
    for (const QString &name : {u"sq"_s, u"memori0m"_s, u"memori10m"_s})
        node(name)->setVisible(s.barShown);
    node(u"memori0m"_s)->setX(s.mark0X);
    node(u"memori10m"_s)->setX(s.mark10X);
    node(u"LBall"_s)->setX(s.leftBallX);
    node(u"RBall"_s)->setX(s.rightBallX);
    node(u"LBall"_s)->setVisible(s.ballsShown);
    node(u"RBall"_s)->setVisible(s.ballsShown);
    proposalChanged();
}

void ProposalApp::followScale()
{
    // The bar as laid out is where the model starts; from then on whoever moves,
    // resizes, hides or relabels a part of it, the model takes the change.
    ProposalScale &s = m_proposal.scale;
    Clip *bar = clip(u"sq"_s);
    follow(s.barX, bar, &QGraphicsObject::xChanged, &QGraphicsObject::x);
    follow(s.barWidth, bar, &Clip::sizeChanged, [](const Clip *c) { return c->size().width(); });
    follow(s.barShown, bar, &QGraphicsObject::visibleChanged, &QGraphicsObject::isVisible);
    follow(s.barLabel, label(u"memori10m/memoriTxt"_s), &TextLabel::textChanged, &TextLabel::text);
    follow(s.mark0X, node(u"memori0m"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    follow(s.mark10X, node(u"memori10m"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    follow(s.leftBallX, node(u"LBall"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    follow(s.rightBallX, node(u"RBall"_s), &QGraphicsObject::xChanged, &QGraphicsObject::x);
    // Both handles are shown and hidden together.
    follow(s.ballsShown, node(u"LBall"_s), &QGraphicsObject::visibleChanged,
           &QGraphicsObject::isVisible);
}

void ProposalApp::setBarWidth(double width)
{
    m_proposal.scale.barWidth = width;
    showScale();
}

void ProposalApp::placeBarEnds()
{
    ProposalScale &s = m_proposal.scale;
    const double right = s.barX + s.barWidth;
    s.leftBallX = s.mark0X = s.barX;
    s.rightBallX = s.mark10X = right;
    showScale();
}

void ProposalApp::resetScaleBar()
{
    const ScaleBar home = homeScaleBar();
    ProposalScale &s = m_proposal.scale;
    s.barX = s.leftBallX = s.mark0X = home.x;
    s.rightBallX = s.mark10X = home.right();
    s.barWidth = home.width;
    showScale();
}

void ProposalApp::setBarShown(bool shown)
{
    m_proposal.scale.barShown = shown;
    showScale();
}

void ProposalApp::setBarUnit(const ScaleBarUnit &unit)
{
    syukusyakuBase10m = unit.base10m;
    syukusyakuHosei = unit.hosei;
    m_proposal.scale.barLabel = unit.label;
    showScale();
}

void ProposalApp::syukusyakuZyvPacChange()
{
    const double fan = iconScale(barWidth(), syukusyakuHosei);
    // The icons of the lists: an entry takes the size and its icon follows; an
    // item put there without one is resized as it stands.
    const auto resize = [this](Clip *icon, double scale) {
        if (ProposalIcon *entry = iconEntry(icon)) {
            entry->scale = scale;
            syncIcon(icon, *entry);
        } else {
            icon->setScale(scale);
        }
    };
    for (int kind = 1; kind <= 8; ++kind)
        for (Clip *icon : std::as_const(myAirArr[kind]))
            resize(icon, fan);
    for (int kind = 1; kind <= 5; ++kind)
        for (Clip *icon : std::as_const(myPacArr[kind]))
            resize(icon, fan * revisePac[kind]);
    proposalChanged();
}

void ProposalApp::pickupBall(Clip *ball, const HandleRange &range, QPointF scenePos)
{
    m_heldBall = ball;
    m_ballRange = range;
    // The handle keeps the offset at which the finger took it.
    m_ballGrabOffset = ball->x() - scenePos.x();
    connect(ball, &Clip::moved, this, &ProposalApp::dragBall, Qt::UniqueConnection);
}

void ProposalApp::LBallpickup(QPointF scenePos)
{
    pickupBall(clip(u"LBall"_s), leftHandleRange(m_proposal.scale.rightBallX), scenePos);
}

void ProposalApp::RBallpickup(QPointF scenePos)
{
    pickupBall(clip(u"RBall"_s), rightHandleRange(m_proposal.scale.leftBallX), scenePos);
}

void ProposalApp::dragBall(QPointF scenePos)
{
    if (!m_heldBall)
        return;
    const double x = m_ballRange.clamp(scenePos.x() + m_ballGrabOffset);
    ProposalScale &s = m_proposal.scale;
    (m_heldBall == clip(u"LBall"_s) ? s.leftBallX : s.rightBallX) = x;
    m_heldBall->setY(kRulerTrackY);
    SliderBallMove();
}

void ProposalApp::SliderBallMove()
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

void ProposalApp::placeBall()
{
    for (const QString &name : {u"LBall"_s, u"RBall"_s})
        disconnect(clip(name), &Clip::moved, this, &ProposalApp::dragBall);
    m_heldBall = nullptr;
}

void ProposalApp::LBallplace()
{
    placeBall();
}

void ProposalApp::RBallplace()
{
    placeBall();
}

} // namespace zyv
