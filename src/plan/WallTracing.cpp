// Tracing the walls: corners tapped on the tracing surface, walls between them.
#include "app/ProposalApp.h"
#include "design/PlanArtwork.h"
#include "plan/WallSprite.h"

#include <QGraphicsRectItem>

using namespace Qt::StringLiterals;

namespace zyv {

// Taps outside draw mode are dropped. Otherwise the trace decides what the tap means, and the last
// corner it holds is drawn; when it reports the outline closed, the markers are hidden and draw
// mode ends.
void ProposalApp::addCorner(QPointF scenePos)
{
    if (!drawMode)
        return;
    m_wallTrace.setDrawMode(true);
    const WallTrace::TapResult result = m_wallTrace.addCorner(scenePos);
    showCorner(m_wallTrace.count() - 1);
    if (result == WallTrace::TapResult::Closed) {
        node(u"container1"_s)->setVisible(false);
        drawModeFalse();
    }
    keepWalls();
}

// Adds one marker and one wall sprite, so cornerArr and spriteArr grow in step and lineBack can
// take one off each. The trace must already hold a corner at index.
void ProposalApp::showCorner(qsizetype index)
{
    const QPointF corner = m_wallTrace.corners().at(index);
    QGraphicsObject *markers = node(u"container1"_s);
    auto *marker = new Clip(u"cornerPoint"_s, m_wallTrace.markerSize(), markers);
    marker->setPainter(art::plan::cornerPoint());
    marker->setAnchor(
        QPointF(m_wallTrace.markerSize().width() / 2, m_wallTrace.markerSize().height() / 2));
    marker->setPos(corner);
    cornerArr.append(marker);
    markers->setVisible(true);

    auto *wall = new WallSprite(node(u"container2"_s));
    spriteArr.append(wall);
    wall->setLineStyle(nThickness, nColor);
    i = int(cornerArr.size());
    // Where the trace has no wall for this index, the sprite stays in spriteArr without a line,
    // which keeps the two lists equally long.
    if (const auto line = m_wallTrace.wall(index))
        wall->lineTo(line->p1(), line->p2());
}

void ProposalApp::traceAreaSq()
{
    if (syukusyakuMode != kScaleModeRoomSize)
        return;
    QGraphicsRectItem *room = nullptr;
    for (QGraphicsItem *child : containerAreaSq->childItems())
        if ((room = qgraphicsitem_cast<QGraphicsRectItem *>(child)))
            break;
    if (!room)
        return;
    // The rectangle's own corners, in the markers' layer, clockwise from the top left.
    const QRectF r = room->mapRectToItem(node(u"container1"_s), room->rect());
    // The old trace goes first: showCorner appends, so the loop below would otherwise add to the
    // earlier markers.
    lineDelete();
    drawModeTrue();
    m_wallTrace.traceOutline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    for (qsizetype k = 0; k < m_wallTrace.count(); ++k)
        showCorner(k);
    // Hidden after the loop, since showCorner makes the marker layer visible again.
    node(u"container1"_s)->setVisible(false);
    drawModeFalse();
    keepWalls();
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
    // Deleting leaves dangling pointers in both lists, so they are cleared directly after.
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

// Turns draw mode on again, so an outline that had been closed takes new corners after the step
// back.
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
