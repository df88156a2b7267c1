// Tracing the walls: corners tapped on the tracing surface, walls between them.
#include "app/ProposalApp.h"
#include "design/PlanArtwork.h"
#include "plan/WallSprite.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::addCorner(QPointF scenePos)
{
    if (!drawMode)
        return;
    m_wallTrace.setDrawMode(true);
    const WallTrace::TapResult result = m_wallTrace.addCorner(scenePos);
    QGraphicsObject *markers = node(u"container1"_s);
    markers->setVisible(true);
    addCornerItems(m_wallTrace.count() - 1);
    i = int(cornerArr.size());
    if (m_wallTrace.count() >= 2 && result == WallTrace::TapResult::Closed) {
        markers->setVisible(false);
        drawModeFalse();
    }
    keepWalls();
}

void ProposalApp::addCornerItems(qsizetype index)
{
    const QPointF corner = m_wallTrace.corners().at(index);
    auto *marker = new Clip(u"cornerPoint"_s, m_wallTrace.markerSize(), node(u"container1"_s));
    marker->setPainter(art::plan::cornerPoint());
    marker->setAnchor(
        QPointF(m_wallTrace.markerSize().width() / 2, m_wallTrace.markerSize().height() / 2));
    marker->setPos(corner);
    cornerArr.append(marker);

    // The first corner has a wall too, with no line.
    auto *wall = new WallSprite(node(u"container2"_s));
    spriteArr.append(wall);
    wall->setLineStyle(nThickness, nColor);
    if (index >= 1)
        wall->lineTo(m_wallTrace.corners().at(index - 1), corner);
}

void ProposalApp::drawModeTrue()
{
    imgLock();
    drawMode = true;
    m_wallTrace.setDrawMode(true);
    keepWalls();
}

void ProposalApp::drawModeFalse()
{
    drawMode = false;
    m_wallTrace.setDrawMode(false);
    keepWalls();
}

void ProposalApp::lineDelete()
{
    node(u"container1"_s)->setVisible(true);
    qDeleteAll(cornerArr);
    qDeleteAll(spriteArr);
    cornerArr.clear();
    spriteArr.clear();
    hitSpriteArray.clear();
    hitCornerArray.clear();
    m_wallTrace.lineDelete();
    i = 0;
    keepWalls();
}

void ProposalApp::lineBack()
{
    node(u"container1"_s)->setVisible(true);
    if (!cornerArr.isEmpty())
        delete cornerArr.takeLast();
    if (!spriteArr.isEmpty())
        delete spriteArr.takeLast();
    m_wallTrace.lineBack();
    i = int(cornerArr.size());
    keepWalls();
}

void ProposalApp::wallLineBack()
{
    lineBack();
    drawModeTrue();
}

void ProposalApp::wallLineReTry()
{
    lineDelete();
    drawModeTrue();
}

} // namespace zyv
