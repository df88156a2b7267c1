// The placement screen's controller: fan and air-conditioner icons added,
// dragged, turned and removed on the plan, a released fan's airflow cut at the
// traced walls, and leaving the screen for the result tabs.
#pragma once

#include "catalogue/Catalogue.h"
#include "design/Stage.h"
#include "model/IconIndex.h"
#include "model/Proposal.h"
#include "platform/Platform.h"
#include "platform/stage/Clip.h"

#include <QList>
#include <QObject>
#include <QPointF>

#include <array>
#include <functional>

namespace zyv {

class EquipmentIcon;
class WallSprite;

// The traced walls as the plan holds them, with the lists of the walls the last
// released fan faces (each release appends; a press on an icon empties them).
struct PlanWalls
{
    const QList<Clip *> &corners;
    const QList<WallSprite *> &sprites;
    QList<Clip *> &hitSprites;
    QList<Clip *> &hitCorners;
};

// What the placement screen asks of the rest of the application.
struct LayoutHooks
{
    // The check of a step (the application's error codes); false keeps the screen.
    std::function<bool(unsigned)> checkPage;
    // The document has changed and is to be kept.
    std::function<void()> changed;
    // The placed icons counted into the estimate form.
    std::function<void()> transferCounts;
    // The result tabs, opened on the layout view.
    std::function<void()> openResultTabs;
    // The plan's walls: a press on an icon empties the hit lists, a fan's release fills them.
    std::function<PlanWalls()> walls;
};

class LayoutController : public QObject
{
    Q_OBJECT
public:
    // Keeps the references only (see Stage).
    LayoutController(Stage &stage, Proposal &proposal, const Catalogue &catalogue,
                     const Platform &platform, LayoutHooks hooks);

    // The add and remove-all buttons, the screen's OK and leftOutWindow's OK.
    void wireEquipmentIcons();

    // The screen's handlers. kind 1 .. 8 for fans, 1 .. 5 for air-conditioners.
    void addIcon(bool fan, int kind);
    // A press on an icon, then its release and tap; scenePos is the finger's.
    void startDraggingAir(Clip *icon, QPointF scenePos);
    void pickup(Clip *icon, QPointF scenePos);
    // A fan's release, before stopDraggingAir: cuts its airflow at the nearest wall it faces.
    void place(Clip *icon);
    void stopDraggingAir(Clip *icon);
    void rotateAir(Clip *icon);
    void deleteWind();
    void gotoPageTab();
    void okLeftOutWindow();

    // An icon of the entry id on its kind's layer, in the lists, followed by its entry.
    EquipmentIcon *makeIcon(bool fan, int kind, int id);
    // The proposal's entry of an icon on the plan, or null; by its id, in constant time.
    ProposalIcon *iconEntry(const Clip *icon);
    // Brings the icon in line with its entry; the entry follows direct changes
    // of the icon's position, turn and size through the icon's own signals.
    void syncIcon(Clip *icon, const ProposalIcon &entry);
    // Removes every icon from the plan, leaving the model as it is.
    void removeIconItems();
    // The placed icons by kind, as the count transfer and the legend take them:
    // air-conditioners 1 .. 5, fans in the order of their layers.
    QList<int> placedPacCounts() const;
    QList<int> placedFanCounts() const;

    // The screen's items and settings, by the names of the application's fields.
    Clip *containerPac[6] = {}; // containerPac01 .. containerPac05 at 1 .. 5
    Clip *containerZyv[9] = {}; // containerZyv01 .. containerZyv08 at 1 .. 8
    QList<Clip *> myAirArr[9];  // myAir01Arr .. myAir08Arr at 1 .. 8
    QList<Clip *> myPacArr[6];  // myPac01Arr .. myPac05Arr at 1 .. 5
    quint32 PacZYVCnt = 0;
    qint32 addPosX = 980;
    qint32 addPosY = 140;
    quint32 myRotateTimeLength = 200;
    qint32 myTime = 0;
    double revisePac[6] = {0, 0.504, 0.505, 0.513, 0.51, 0.496}; // revisePac01 .. 05 at 1 .. 5
    // The id the next added icon takes; a resume sets it past the kept ones.
    int nextIconId = 1;
    // No icon is held any more (the icons are put back from the document).
    void releaseHeldIcon()
    {
        m_draggedIcon = nullptr;
        holdIconLayer(false);
    }

private:
    void rememberDrawnBands(Clip *icon);
    // A fan's four airflow bands as drawn, before any cut.
    static std::array<double, 4> drawnBands(const Clip *icon);
    static void syncBands(Clip *icon, const ProposalIcon &entry);
    void dragIconMove(Clip *icon, QPointF scenePos);
    // Draws the icon layer item by item while an icon is held.
    void holdIconLayer(bool held);
    void followIcon(EquipmentIcon *icon);
    // After an entry was added or removed.
    void iconsChanged();

    Stage &m_stage;
    Proposal &m_proposal;
    const Catalogue &m_catalogue;
    const Platform &m_platform;
    LayoutHooks m_hooks;
    IconIndex m_iconIndex;
    Clip *m_draggedIcon = nullptr;
    QPointF m_iconGrabOffset;
};

} // namespace zyv
