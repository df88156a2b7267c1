// Fan and air-conditioner icons on the plan: adding, dragging, turning,
// removing, and leaving the placement screen for the result tabs.
#include "app/ProposalApp.h"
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

void ProposalApp::wireEquipmentIcons()
{
    // The add and remove-all buttons act on release.
    const Handler fans[] = {&ProposalApp::addAir01, &ProposalApp::addAir02, &ProposalApp::addAir03,
                            &ProposalApp::addAir04, &ProposalApp::addAir05, &ProposalApp::addAir06,
                            &ProposalApp::addAir07, &ProposalApp::addAir08};
    for (int kind = 1; kind <= 8; ++kind)
        connect(clip(u"page13Haichi/"_s + rowName(u"addAir"_s, kind) + u"Btn"_s), &Clip::released,
                this, fans[kind - 1]);
    const Handler pacs[] = {&ProposalApp::addPacIcon01, &ProposalApp::addPacIcon02,
                            &ProposalApp::addPacIcon03, &ProposalApp::addPacIcon04,
                            &ProposalApp::addPacIcon05};
    for (int kind = 1; kind <= 5; ++kind)
        connect(clip(u"page13Haichi/"_s + rowName(u"addPac"_s, kind) + u"Btn"_s), &Clip::released,
                this, pacs[kind - 1]);
    connect(clip(u"page13Haichi/deleteWindBtn"_s), &Clip::released, this, &ProposalApp::deleteWind);
    onPress(u"page13Haichi/haichiOKBtn"_s, &ProposalApp::gotoPageTab);
    onPress(u"leftOutWindow/BtnLeftOutOK"_s, &ProposalApp::okLeftOutWindow);
}

void ProposalApp::addAir01()
{
    addIcon(true, 1);
}
void ProposalApp::addAir02()
{
    addIcon(true, 2);
}
void ProposalApp::addAir03()
{
    addIcon(true, 3);
}
void ProposalApp::addAir04()
{
    addIcon(true, 4);
}
void ProposalApp::addAir05()
{
    addIcon(true, 5);
}
void ProposalApp::addAir06()
{
    addIcon(true, 6);
}
void ProposalApp::addAir07()
{
    addIcon(true, 7);
}
void ProposalApp::addAir08()
{
    addIcon(true, 8);
}
void ProposalApp::addPacIcon01()
{
    addIcon(false, 1);
}
void ProposalApp::addPacIcon02()
{
    addIcon(false, 2);
}
void ProposalApp::addPacIcon03()
{
    addIcon(false, 3);
}
void ProposalApp::addPacIcon04()
{
    addIcon(false, 4);
}
void ProposalApp::addPacIcon05()
{
    addIcon(false, 5);
}

void ProposalApp::addIcon(bool fan, int kind)
{
    if (!checkPage(11))
        return;
    ProposalIcon entry;
    entry.id = m_nextIconId++;
    entry.fan = fan;
    entry.kind = kind;
    entry.pos = QPointF(addPosX, addPosY);
    entry.rotation = 0;
    const double scale = iconScale(barWidth(), syukusyakuHosei);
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
    hidePanel(u"pageTab"_s);
    iconsChanged();
}

EquipmentIcon *ProposalApp::makeIcon(bool fan, int kind, int id)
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

ProposalIcon *ProposalApp::iconEntry(const Clip *icon)
{
    const auto *equipment = qobject_cast<const EquipmentIcon *>(icon);
    if (!equipment)
        return nullptr;
    return m_iconIndex.find(m_proposal.icons, equipment->entryId());
}

void ProposalApp::syncIcon(Clip *icon, const ProposalIcon &entry)
{
    // Each setter leaves an equal value alone, so a sync costs nothing where
    // the icon already agrees.
    icon->setPos(entry.pos);
    if (qRound(icon->rotation()) != entry.rotation)
        icon->setRotation(entry.rotation);
    icon->setScale(entry.scale);
    if (entry.fan)
        syncBands(icon, entry);
}

void ProposalApp::followIcon(EquipmentIcon *icon)
{
    // Each signal carries one property into the entry, so that a sync setting
    // several in turn never writes back one it has not set yet.
    connect(icon, &QGraphicsObject::xChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon); entry && entry->pos.x() != icon->x()) {
            entry->pos.setX(icon->x());
            proposalChanged();
        }
    });
    connect(icon, &QGraphicsObject::yChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon); entry && entry->pos.y() != icon->y()) {
            entry->pos.setY(icon->y());
            proposalChanged();
        }
    });
    connect(icon, &QGraphicsObject::rotationChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon);
            entry && entry->rotation != qRound(icon->rotation())) {
            entry->rotation = qRound(icon->rotation());
            proposalChanged();
        }
    });
    connect(icon, &QGraphicsObject::scaleChanged, this, [this, icon] {
        if (ProposalIcon *entry = iconEntry(icon); entry && entry->scale != icon->scale()) {
            entry->scale = icon->scale();
            proposalChanged();
        }
    });
}

void ProposalApp::iconsChanged()
{
    PacZYVCnt = quint32(m_proposal.icons.size());
    proposalChanged();
}

QList<int> ProposalApp::placedPacCounts() const
{
    QList<int> counts(5, 0);
    for (const ProposalIcon &entry : m_proposal.icons)
        if (!entry.fan)
            ++counts[entry.kind - 1];
    return counts;
}

QList<int> ProposalApp::placedFanCounts() const
{
    QList<int> counts;
    for (int layer : kFanLayerOrder)
        counts.append(int(std::count_if(
            m_proposal.icons.cbegin(), m_proposal.icons.cend(),
            [layer](const ProposalIcon &entry) { return entry.fan && entry.kind == layer; })));
    return counts;
}

void ProposalApp::startDraggingAir(Clip *icon, QPointF scenePos)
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

void ProposalApp::pickup(Clip *icon, QPointF scenePos)
{
    m_draggedIcon = icon;
    holdIconLayer(true);
    m_iconGrabOffset = icon->pos() - scenePos;
    // Each release of a fan looks for its walls afresh.
    hitSpriteArray.clear();
    hitCornerArray.clear();
}

void ProposalApp::dragIconMove(Clip *icon, QPointF scenePos)
{
    if (m_draggedIcon != icon)
        return;
    const QPointF pos = scenePos + m_iconGrabOffset;
    if (ProposalIcon *entry = iconEntry(icon)) {
        // Only the position changes: the bands are left alone at every move.
        entry->pos = pos;
        icon->setPos(entry->pos);
        proposalChanged();
    } else {
        icon->setPos(pos);
    }
}

void ProposalApp::stopDraggingAir(Clip *icon)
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
    hidePanel(u"pageTab"_s);
    iconsChanged();
}

void ProposalApp::rotateAir(Clip *icon)
{
    if (!icon->parentItem() ||
        !isQuickTap(m_platform.clock->milliseconds(), myTime, myRotateTimeLength))
        return;
    if (ProposalIcon *entry = iconEntry(icon)) {
        entry->rotation = quarterTurn(entry->rotation);
        syncIcon(icon, *entry);
        proposalChanged();
    } else {
        icon->setRotation(quarterTurn(qRound(icon->rotation())));
    }
}

void ProposalApp::holdIconLayer(bool held)
{
    // While an icon follows the finger the layer is drawn item by item: a
    // picture of the whole layer would be made afresh at every move.
    if (QGraphicsEffect *flat = node(u"container3"_s)->graphicsEffect())
        flat->setEnabled(!held);
}

void ProposalApp::removeIconItems()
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

void ProposalApp::deleteWind()
{
    m_proposal.icons.clear();
    removeIconItems();
    hidePanel(u"pageTab"_s);
    iconsChanged();
}

void ProposalApp::gotoPageTab()
{
    // The form is refilled even when the check then keeps the screen.
    ShisanKakidashiFromHaichizu();
    if (!checkPage(13))
        return;
    const QList<LeftOutKind> left =
        leftOutKindsToName(leftOutKinds(KakidashiPacArray, KakidashiZyvArray), !CeilHgihMode);
    if (left.isEmpty()) {
        openResultTabs();
        return;
    }
    // Kinds beyond the form's rows stay on the plan: the user hears of it first.
    QStringList lines;
    for (const LeftOutKind &k : left) {
        const ItemList &names = k.fan ? catalogue.ZyvNameArray : catalogue.PacTypeArray;
        lines.append(
            design::leftOutEntry(k.fan, names.value(k.kind).label, k.count, !CeilHgihMode));
    }
    label(u"leftOutWindow/tbLeftOutKinds"_s)->setText(lines.join(u'\n'));
    node(u"leftOutWindow/leftOutEstimated"_s)->setVisible(!CeilHgihMode);
    node(u"leftOutWindow/leftOutQuoted"_s)->setVisible(CeilHgihMode);
    showPanel(u"leftOutWindow"_s);
}

void ProposalApp::okLeftOutWindow()
{
    hidePanel(u"leftOutWindow"_s);
    openResultTabs();
}

} // namespace zyv
