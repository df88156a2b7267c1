// Tracing the walls: corners tapped on the tracing surface, walls between them.
#include "app/ProposalApp.h"
#include "design/PlanArtwork.h"
#include "plan/WallSprite.h"
#include "platform/stage/FlatLayer.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// From this many walls on, the walls' layer is blitted as one picture until
// the trace changes: a long outline's strokes cost far more than the rest of
// the plan. Below it they are drawn one by one, exactly as always (the picture
// may round an edge pixel by one level).
constexpr qsizetype kFlatWallsFrom = 200;

void flattenWhenLong(QGraphicsObject *walls, qsizetype count)
{
    const bool flat = count >= kFlatWallsFrom;
    if (flat == (walls->graphicsEffect() != nullptr))
        return;
    walls->setGraphicsEffect(flat ? new FlatLayer(walls) : nullptr);
}

} // namespace

WallTrace ProposalApp::wallTrace() const
{
    WallTrace trace;
    trace.restore(m_proposal.walls.corners, m_proposal.walls.closed);
    trace.setDrawMode(drawMode);
    return trace;
}

void ProposalApp::setWallTrace(const WallTrace &trace)
{
    ProposalWalls &walls = m_proposal.walls;
    walls.corners = trace.corners();
    walls.closed = trace.isClosed();
    proposalChanged();
}

void ProposalApp::setDrawMode(bool on)
{
    m_proposal.walls.drawMode = on;
    proposalChanged();
}

void ProposalApp::addCorner(QPointF scenePos)
{
    if (!drawMode)
        return;
    WallTrace trace = wallTrace();
    const WallTrace::TapResult result = trace.addCorner(scenePos);
    setWallTrace(trace);
    showCorner(trace.count() - 1);
    if (result == WallTrace::TapResult::Closed) {
        node(u"container1"_s)->setVisible(false);
        drawModeFalse();
    }
}

void ProposalApp::showCorner(qsizetype index)
{
    const QList<QPointF> &corners = m_proposal.walls.corners;
    const QPointF corner = corners.at(index);
    const QSizeF size(kCornerMarkerSize, kCornerMarkerSize);
    QGraphicsObject *markers = node(u"container1"_s);
    auto *marker = new Clip(u"cornerPoint"_s, size, markers);
    marker->setPainter(art::plan::cornerPoint());
    marker->setAnchor(QPointF(size.width() / 2, size.height() / 2));
    marker->setPos(corner);
    cornerArr.append(marker);
    markers->setVisible(true);

    auto *wall = new WallSprite(node(u"container2"_s));
    spriteArr.append(wall);
    wall->setLineStyle(nThickness, nColor);
    i = int(cornerArr.size());
    // Wall k runs from corner k - 1 to corner k; the first corner has none.
    if (index > 0)
        wall->lineTo(corners.at(index - 1), corner);
    flattenWhenLong(node(u"container2"_s), spriteArr.size());
}

void ProposalApp::showWalls()
{
    qDeleteAll(cornerArr);
    qDeleteAll(spriteArr);
    cornerArr.clear();
    spriteArr.clear();
    hitSpriteArray.clear();
    hitCornerArray.clear();
    for (qsizetype k = 0; k < m_proposal.walls.corners.size(); ++k)
        showCorner(k);
    // The markers are hidden exactly while the outline is closed.
    node(u"container1"_s)->setVisible(!m_proposal.walls.closed);
    i = int(cornerArr.size());
    flattenWhenLong(node(u"container2"_s), spriteArr.size());
}

void ProposalApp::traceAreaSq()
{
    if (syukusyakuMode != kScaleModeRoomSize || !m_proposal.room.drawn)
        return;
    // The rectangle's own corners, in the markers' layer, clockwise from the top left.
    const QRectF r = containerAreaSq->mapRectToItem(node(u"container1"_s), m_proposal.room.rect);
    lineDelete();
    drawModeTrue();
    WallTrace trace = wallTrace();
    trace.traceOutline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    setWallTrace(trace);
    showWalls();
    drawModeFalse();
}

void ProposalApp::drawModeTrue()
{
    imgLock();
    setDrawMode(true);
}

void ProposalApp::drawModeFalse()
{
    setDrawMode(false);
}

void ProposalApp::lineDelete()
{
    WallTrace trace = wallTrace();
    trace.lineDelete();
    setWallTrace(trace);
    showWalls();
}

void ProposalApp::lineBack()
{
    node(u"container1"_s)->setVisible(true);
    if (!cornerArr.isEmpty())
        delete cornerArr.takeLast();
    if (!spriteArr.isEmpty())
        delete spriteArr.takeLast();
    WallTrace trace = wallTrace();
    trace.lineBack();
    setWallTrace(trace);
    i = int(cornerArr.size());
    flattenWhenLong(node(u"container2"_s), spriteArr.size());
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
