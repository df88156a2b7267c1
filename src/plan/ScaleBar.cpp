// The scale bar, its end marks and the free ruler's two handles.
#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

double ProposalApp::barWidth() const
{
    return clip(u"sq"_s)->size().width();
}

void ProposalApp::setBarWidth(double width)
{
    Clip *bar = clip(u"sq"_s);
    bar->setSize(QSizeF(width, bar->size().height()));
    keepScale();
}

void ProposalApp::placeBarEnds()
{
    const double left = node(u"sq"_s)->x();
    const double right = left + barWidth();
    node(u"LBall"_s)->setX(left);
    node(u"memori0m"_s)->setX(left);
    node(u"RBall"_s)->setX(right);
    node(u"memori10m"_s)->setX(right);
    keepScale();
}

void ProposalApp::resetScaleBar()
{
    const ScaleBar home = homeScaleBar();
    node(u"memori0m"_s)->setX(home.x);
    node(u"LBall"_s)->setX(home.x);
    node(u"memori10m"_s)->setX(home.right());
    node(u"RBall"_s)->setX(home.right());
    node(u"sq"_s)->setX(home.x);
    setBarWidth(home.width);
    keepScale();
}

void ProposalApp::setBarShown(bool shown)
{
    for (const QString &name : {u"sq"_s, u"memori0m"_s, u"memori10m"_s})
        node(name)->setVisible(shown);
    keepScale();
}

void ProposalApp::setBarUnit(const ScaleBarUnit &unit)
{
    syukusyakuBase10m = unit.base10m;
    syukusyakuHosei = unit.hosei;
    label(u"memori10m/memoriTxt"_s)->setText(unit.label);
    keepScale();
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
    pickupBall(clip(u"LBall"_s), leftHandleRange(node(u"RBall"_s)->x()), scenePos);
}

void ProposalApp::RBallpickup(QPointF scenePos)
{
    pickupBall(clip(u"RBall"_s), rightHandleRange(node(u"LBall"_s)->x()), scenePos);
}

void ProposalApp::dragBall(QPointF scenePos)
{
    if (!m_heldBall)
        return;
    m_heldBall->setPos(m_ballRange.clamp(scenePos.x() + m_ballGrabOffset), kRulerTrackY);
    SliderBallMove();
}

void ProposalApp::SliderBallMove()
{
    const double left = node(u"LBall"_s)->x();
    const double right = node(u"RBall"_s)->x();
    const ScaleBar bar = barFromHandles(left, right);
    node(u"sq"_s)->setX(bar.x);
    node(u"memori0m"_s)->setX(left);
    setBarWidth(bar.width);
    node(u"memori10m"_s)->setX(right);
    syukusyakuZyvPacChange();
    keepScale();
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
