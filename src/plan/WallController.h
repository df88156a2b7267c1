// The wall tracing's controller: corners tapped on the tracing surface, the
// walls between them, and the three layers of the traced plan.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "plan/WallTrace.h"

#include <QList>
#include <QPointF>

#include <functional>

namespace zyv {

class WallSprite;

// What tracing asks of the rest of the application.
struct WallHooks
{
    // Tracing holds the photo still.
    std::function<void()> lockPhoto;
    // The document has changed.
    std::function<void()> changed;
};

class WallController
{
public:
    // Keeps the references only (see Stage); parkedX is where hidden layers stand.
    WallController(Stage &stage, Proposal &proposal, const qint32 &parkedX, WallHooks hooks);

    // The tracing's handlers.
    void addCorner(QPointF scenePos);
    void drawModeTrue();
    void drawModeFalse();
    void lineDelete();
    void lineBack();
    void wallLineBack();
    void wallLineReTry();
    // Room-size mode: the drawn rectangle's four corners as the closed outline.
    void traceAreaSq();

    // The corner markers and walls drawn afresh from the document.
    void showWalls();
    // The markers', walls' and icons' layers shown (x 0), parked (parkedX) or moved to x.
    void moveWallLayers(qreal x);
    // The trace-the-rectangle button goes with the room-size mode.
    void showTraceRectButton();

    // The items of the trace, by the names of the application's fields.
    QList<Clip *> cornerArr;
    QList<WallSprite *> spriteArr;
    int i = 0;
    double nThickness = 10;
    quint32 nColor = 0x4F4F4F;
    QList<Clip *> hitSpriteArray;
    QList<Clip *> hitCornerArray;

private:
    // The document's outline as the pure tracing rules' value, and back.
    WallTrace wallTrace() const;
    void setWallTrace(const WallTrace &trace);
    void setDrawMode(bool on);
    // Marker and wall drawing of corner index of the trace.
    void showCorner(qsizetype index);

    Stage &m_stage;
    Proposal &m_proposal;
    const qint32 &m_parkedX;
    WallHooks m_hooks;
};

} // namespace zyv
