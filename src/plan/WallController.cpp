#include "plan/WallController.h"

#include "design/PlanArtwork.h"
#include "model/ScaleRules.h"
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

WallController::WallController(Stage &stage, Proposal &proposal, const qint32 &parkedX,
                               WallHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_parkedX(parkedX), m_hooks(std::move(hooks))
{
}

WallTrace WallController::wallTrace() const
{
    WallTrace trace;
    trace.restore(m_proposal.walls.corners, m_proposal.walls.closed);
    trace.setDrawMode(m_proposal.walls.drawMode);
    return trace;
}

void WallController::setWallTrace(const WallTrace &trace)
{
    ProposalWalls &walls = m_proposal.walls;
    walls.corners = trace.corners();
    walls.closed = trace.isClosed();
    m_hooks.changed();
}

void WallController::setDrawMode(bool on)
{
    m_proposal.walls.drawMode = on;
    m_hooks.changed();
}

void WallController::addCorner(QPointF scenePos)
{
    if (!m_proposal.walls.drawMode)
        return;
    WallTrace trace = wallTrace();
    const WallTrace::TapResult result = trace.addCorner(scenePos);
    setWallTrace(trace);
    showCorner(trace.count() - 1);
    if (result == WallTrace::TapResult::Closed) {
        m_stage.node(u"container1"_s)->setVisible(false);
        drawModeFalse();
    }
}

void WallController::showCorner(qsizetype index)
{
    const QList<QPointF> &corners = m_proposal.walls.corners;
    const QPointF corner = corners.at(index);
    const QSizeF size(kCornerMarkerSize, kCornerMarkerSize);
    QGraphicsObject *markers = m_stage.node(u"container1"_s);
    auto *marker = new Clip(u"cornerPoint"_s, size, markers);
    marker->setPainter(art::plan::cornerPoint());
    marker->setAnchor(QPointF(size.width() / 2, size.height() / 2));
    marker->setPos(corner);
    cornerArr.append(marker);
    markers->setVisible(true);

    auto *wall = new WallSprite(m_stage.node(u"container2"_s));
    spriteArr.append(wall);
    wall->setLineStyle(nThickness, nColor);
    i = int(cornerArr.size());
    // Wall k runs from corner k - 1 to corner k; the first corner has none.
    if (index > 0)
        wall->lineTo(corners.at(index - 1), corner);
    flattenWhenLong(m_stage.node(u"container2"_s), spriteArr.size());
}

void WallController::showWalls()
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
    m_stage.node(u"container1"_s)->setVisible(!m_proposal.walls.closed);
    i = int(cornerArr.size());
    flattenWhenLong(m_stage.node(u"container2"_s), spriteArr.size());
}

void WallController::traceAreaSq()
{
    if (m_proposal.scale.mode != kScaleModeRoomSize || !m_proposal.room.drawn)
        return;
    // The rectangle's own corners, in the markers' layer, clockwise from the top left.
    const QRectF r = m_stage.node(u"container3/containerAreaSq"_s)
                         ->mapRectToItem(m_stage.node(u"container1"_s), m_proposal.room.rect);
    lineDelete();
    drawModeTrue();
    WallTrace trace = wallTrace();
    trace.traceOutline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    setWallTrace(trace);
    showWalls();
    drawModeFalse();
}

void WallController::drawModeTrue()
{
    m_hooks.lockPhoto();
    setDrawMode(true);
}

void WallController::drawModeFalse()
{
    setDrawMode(false);
}

void WallController::lineDelete()
{
    WallTrace trace = wallTrace();
    trace.lineDelete();
    setWallTrace(trace);
    showWalls();
}

void WallController::lineBack()
{
    m_stage.node(u"container1"_s)->setVisible(true);
    if (!cornerArr.isEmpty())
        delete cornerArr.takeLast();
    if (!spriteArr.isEmpty())
        delete spriteArr.takeLast();
    WallTrace trace = wallTrace();
    trace.lineBack();
    setWallTrace(trace);
    i = int(cornerArr.size());
    flattenWhenLong(m_stage.node(u"container2"_s), spriteArr.size());
}

void WallController::wallLineBack()
{
    lineBack();
    drawModeTrue();
}

void WallController::wallLineReTry()
{
    lineDelete();
    drawModeTrue();
}

void WallController::showTraceRectButton()
{
    m_stage.node(u"page12WallLine/traceRectBtn"_s)
        ->setVisible(m_proposal.scale.mode == kScaleModeRoomSize);
}

void WallController::moveWallLayers(qreal x)
{
    for (const QString &name : {u"container1"_s, u"container2"_s, u"container3"_s}) {
        // Shown and parked as the screens are, so the document knows where they stand.
        if (x == 0)
            m_stage.showPanel(name);
        else if (x == m_parkedX)
            m_stage.hidePanel(name);
        else
            m_stage.node(name)->setX(x);
    }
}

} // namespace zyv
