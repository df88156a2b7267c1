// Fan and air-conditioner icons on the plan: adding, dragging, turning,
// removing, and leaving the placement screen for the result tabs.
#include "layout/LayoutController.h"

#include "design/Screens.h"
#include "estimate/CountTransfer.h"
#include "layout/EquipmentIcon.h"
#include "layout/IconRules.h"
#include "model/ScaleRules.h"

#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv {

LayoutController::LayoutController(Stage &stage, Proposal &proposal, const Catalogue &catalogue,
                                   const Platform &platform, LayoutHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_catalogue(catalogue), m_platform(platform),
      m_hooks(std::move(hooks))
{
}

void LayoutController::wireEquipmentIcons()
{
    // The add and remove-all buttons act on release.
    for (int kind = 1; kind <= 8; ++kind)
        connect(m_stage.clip(u"page13Haichi/"_s + Stage::rowName(u"addAir"_s, kind) + u"Btn"_s),
                &Clip::released, this, [this, kind] { addIcon(true, kind); });
    for (int kind = 1; kind <= 5; ++kind)
        connect(m_stage.clip(u"page13Haichi/"_s + Stage::rowName(u"addPac"_s, kind) + u"Btn"_s),
                &Clip::released, this, [this, kind] { addIcon(false, kind); });
    connect(m_stage.clip(u"page13Haichi/deleteWindBtn"_s), &Clip::released, this,
            &LayoutController::deleteWind);
    connect(m_stage.clip(u"page13Haichi/haichiOKBtn"_s), &Clip::pressed, this,
            &LayoutController::gotoPageTab);
    connect(m_stage.clip(u"leftOutWindow/BtnLeftOutOK"_s), &Clip::pressed, this,
            &LayoutController::okLeftOutWindow);
}

void LayoutController::addIcon(bool fan, int kind)
{
    if (!m_hooks.checkPage(11))
        return;
    ProposalIcon entry;
    entry.id = nextIconId++;
    entry.fan = fan;
    entry.kind = kind;
    entry.pos = QPointF(addPosX, addPosY);
    entry.rotation = 0;
    const double scale = iconScale(m_proposal.scale.barWidth, m_proposal.scale.hosei);
    entry.scale = fan ? scale : scale * revisePac[kind];
    EquipmentIcon *icon = makeIcon(fan, kind, entry.id);
    if (fan)
        entry.bands = drawnBands(icon);
    // After the icons of its kind, so that the list keeps the order of the layers.
    QList<ProposalIcon> &icons = m_proposal.icons;
    const auto at = std::find_if(icons.cbegin(), icons.cend(), [&](const ProposalIcon &other) {
        return iconRank(other.fan, other.kind) > iconRank(fan, kind);
    });
    syncIcon(icon, *icons.insert(at, entry));
    m_stage.hidePanel(u"pageTab"_s);
    iconsChanged();
}

EquipmentIcon *LayoutController::makeIcon(bool fan, int kind, int id)
{
    Clip *layer = fan ? containerZyv[kind] : containerPac[kind];
    // A new child is drawn above its older siblings.
    auto *icon = new EquipmentIcon(fan, kind, layer);
    icon->setEntryId(id);
    (fan ? myAirArr[kind] : myPacArr[kind]).append(icon);

    connect(icon, &Clip::pressed, this,
            [this, icon](QPointF scenePos) { startDraggingAir(icon, scenePos); });
    connect(icon, &Clip::tapped, this, [this, icon] { rotateAir(icon); });
    connect(icon, &Clip::pressed, this, [this, icon](QPointF scenePos) { pickup(icon, scenePos); });
    // Armed before the first press arms stopDraggingAir, so it runs first.
    if (fan)
        connect(icon, &Clip::released, this, [this, icon] { place(icon); });
    connect(icon, &Clip::moved, this,
            [this, icon](QPointF scenePos) { dragIconMove(icon, scenePos); });
    if (fan)
        rememberDrawnBands(icon);
    followIcon(icon);
    return icon;
}

ProposalIcon *LayoutController::iconEntry(const Clip *icon)
{
    const auto *equipment = qobject_cast<const EquipmentIcon *>(icon);
    if (!equipment)
        return nullptr;
    return m_iconIndex.find(m_proposal.icons, equipment->entryId());
}

void LayoutController::syncIcon(Clip *icon, const ProposalIcon &entry)
{
    // A sync costs nothing where the icon already agrees: Qt's setRotation and
    // setScale mark the item changed (and the icon layer's picture with it)
    // even when the value stays, so they are called only for a new value.
    icon->setPos(entry.pos);
    if (qRound(icon->rotation()) != entry.rotation)
        icon->setRotation(entry.rotation);
    if (icon->scale() != entry.scale)
        icon->setScale(entry.scale);
    if (entry.fan)
        syncBands(icon, entry);
}

void LayoutController::followIcon(EquipmentIcon *icon)
{
    // Each signal carries one property into the entry, so that a sync setting
    // several in turn never writes back one it has not set yet.
    connect(icon, &QGraphicsObject::xChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon); entry && entry->pos.x() != icon->x()) {
            entry->pos.setX(icon->x());
            m_hooks.changed();
        }
    });
    connect(icon, &QGraphicsObject::yChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon); entry && entry->pos.y() != icon->y()) {
            entry->pos.setY(icon->y());
            m_hooks.changed();
        }
    });
    connect(icon, &QGraphicsObject::rotationChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon);
            entry && entry->rotation != qRound(icon->rotation())) {
            entry->rotation = qRound(icon->rotation());
            m_hooks.changed();
        }
    });
    connect(icon, &QGraphicsObject::scaleChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon); entry && entry->scale != icon->scale()) {
            entry->scale = icon->scale();
            m_hooks.changed();
        }
    });
}

void LayoutController::iconsChanged()
{
    PacZYVCnt = quint32(m_proposal.icons.size());
    m_hooks.changed();
}

QList<int> LayoutController::placedPacCounts() const
{
    QList<int> counts(5, 0);
    for (const ProposalIcon &entry : m_proposal.icons)
        if (!entry.fan)
            ++counts[entry.kind - 1];
    return counts;
}

QList<int> LayoutController::placedFanCounts() const
{
    QList<int> counts;
    for (int layer : kFanLayerOrder)
        counts.append(int(std::count_if(
            m_proposal.icons.cbegin(), m_proposal.icons.cend(),
            [layer](const ProposalIcon &entry) { return entry.fan && entry.kind == layer; })));
    return counts;
}

void LayoutController::startDraggingAir(Clip *icon, QPointF scenePos)
{
    myTime = qint32(m_platform.clock->milliseconds());
    m_draggedIcon = icon;
    m_iconGrabOffset = icon->pos() - scenePos;
    auto *equipment = qobject_cast<EquipmentIcon *>(icon);
    if (equipment && !equipment->releaseArmed) {
        equipment->releaseArmed = true;
        connect(icon, &Clip::released, this, [this, icon] { stopDraggingAir(icon); });
    }
}

void LayoutController::pickup(Clip *icon, QPointF scenePos)
{
    m_draggedIcon = icon;
    holdIconLayer(true);
    m_iconGrabOffset = icon->pos() - scenePos;
    // Each release of a fan looks for its walls afresh.
    const PlanWalls walls = m_hooks.walls();
    walls.hitSprites.clear();
    walls.hitCorners.clear();
}

void LayoutController::dragIconMove(Clip *icon, QPointF scenePos)
{
    if (m_draggedIcon != icon)
        return;
    const QPointF pos = scenePos + m_iconGrabOffset;
    if (ProposalIcon *entry = iconEntry(icon)) {
        // Only the position changes: the bands are left alone at every move.
        entry->pos = pos;
        icon->setPos(entry->pos);
        m_hooks.changed();
    } else {
        icon->setPos(pos);
    }
}

void LayoutController::stopDraggingAir(Clip *icon)
{
    if (m_draggedIcon == icon)
        m_draggedIcon = nullptr;
    holdIconLayer(false);
    auto *equipment = qobject_cast<EquipmentIcon *>(icon);
    const ProposalIcon *entry = iconEntry(icon);
    if (!equipment || !entry || !icon->parentItem() || !inDeleteCorner(entry->pos))
        return;
    m_proposal.icons.removeIf(
        [id = equipment->entryId()](const ProposalIcon &e) { return e.id == id; });
    (equipment->isFan() ? myAirArr : myPacArr)[equipment->kind()].removeOne(icon);
    // The icon is still delivering its release: it leaves the plan now and goes later.
    icon->setParentItem(nullptr);
    if (icon->scene())
        icon->scene()->removeItem(icon);
    icon->deleteLater();
    m_stage.hidePanel(u"pageTab"_s);
    iconsChanged();
}

void LayoutController::rotateAir(Clip *icon)
{
    if (!icon->parentItem() ||
        !isQuickTap(m_platform.clock->milliseconds(), myTime, myRotateTimeLength))
        return;
    if (ProposalIcon *entry = iconEntry(icon)) {
        entry->rotation = quarterTurn(entry->rotation);
        syncIcon(icon, *entry);
        m_hooks.changed();
    } else {
        icon->setRotation(quarterTurn(qRound(icon->rotation())));
    }
}

void LayoutController::holdIconLayer(bool held)
{
    // While an icon follows the finger the layer is drawn item by item: a
    // picture of the whole layer would be made afresh at every move.
    if (QGraphicsEffect *flat = m_stage.node(u"container3"_s)->graphicsEffect())
        flat->setEnabled(!held);
}

void LayoutController::removeIconItems()
{
    m_draggedIcon = nullptr;
    holdIconLayer(false);
    for (int kind = 1; kind <= 8; ++kind) {
        qDeleteAll(containerZyv[kind]->childItems());
        myAirArr[kind].clear();
    }
    for (int kind = 1; kind <= 5; ++kind) {
        qDeleteAll(containerPac[kind]->childItems());
        myPacArr[kind].clear();
    }
}

void LayoutController::deleteWind()
{
    m_proposal.icons.clear();
    removeIconItems();
    m_stage.hidePanel(u"pageTab"_s);
    iconsChanged();
}

void LayoutController::gotoPageTab()
{
    // The form is refilled even when the check then keeps the screen.
    m_hooks.transferCounts();
    if (!m_hooks.checkPage(13))
        return;
    const QList<LeftOutKind> left =
        leftOutKindsToName(leftOutKinds(m_proposal.form.pacCounts, m_proposal.form.fanCounts),
                           !m_proposal.ceilingHigh);
    if (left.isEmpty()) {
        m_hooks.openResultTabs();
        return;
    }
    // Kinds beyond the form's rows stay on the plan: the user hears of it first.
    QStringList lines;
    for (const LeftOutKind &k : left) {
        const ItemList &names = k.fan ? m_catalogue.ZyvNameArray : m_catalogue.PacTypeArray;
        lines.append(design::leftOutEntry(k.fan, names.value(k.kind).label, k.count,
                                          !m_proposal.ceilingHigh));
    }
    m_stage.label(u"leftOutWindow/tbLeftOutKinds"_s)->setText(lines.join(u'\n'));
    m_stage.node(u"leftOutWindow/leftOutEstimated"_s)->setVisible(!m_proposal.ceilingHigh);
    m_stage.node(u"leftOutWindow/leftOutQuoted"_s)->setVisible(m_proposal.ceilingHigh);
    m_stage.showPanel(u"leftOutWindow"_s);
}

void LayoutController::okLeftOutWindow()
{
    m_stage.hidePanel(u"leftOutWindow"_s);
    m_hooks.openResultTabs();
}

} // namespace zyv
