// The airflow of a released fan, cut at the nearest traced wall it faces.
#include "layout/LayoutController.h"

#include "plan/AirflowCut.h"
#include "plan/WallSprite.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Where a band keeps the length it was drawn with, since a cut changes its size.
constexpr int kDrawnLength = 0;

const QString kBands[] = {u"wind01"_s, u"wind02"_s, u"wind03"_s, u"wind04"_s};

double drawnLength(const Clip *band)
{
    return band->data(kDrawnLength).toDouble();
}

void setLength(Clip *band, double length)
{
    band->setSize(QSizeF(length, band->size().height()));
}

// The icon's bands as find names them (the first of each name, breadth
// first), in one walk of the icon: an undo brings every icon's bands back.
std::array<QGraphicsObject *, 4> bandsOf(const Clip *icon)
{
    std::array<QGraphicsObject *, 4> found{};
    std::size_t missing = found.size();
    QList<const QGraphicsItem *> queue{icon};
    for (qsizetype at = 0; at < queue.size() && missing > 0; ++at)
        for (QGraphicsItem *child : queue[at]->childItems()) {
            if (QGraphicsObject *object = child->toGraphicsObject())
                for (std::size_t k = 0; k < found.size(); ++k)
                    if (!found[k] && object->objectName() == kBands[k]) {
                        found[k] = object;
                        --missing;
                    }
            queue.append(child);
        }
    return found;
}

} // namespace

void LayoutController::rememberDrawnBands(Clip *icon)
{
    for (const QString &name : kBands)
        if (auto *band = qobject_cast<Clip *>(icon->find(name)))
            band->setData(kDrawnLength, band->size().width());
}

std::array<double, 4> LayoutController::drawnBands(const Clip *icon)
{
    std::array<double, 4> lengths = {};
    for (std::size_t k = 0; k < lengths.size(); ++k)
        if (auto *band = qobject_cast<const Clip *>(icon->find(kBands[k])))
            lengths[k] = drawnLength(band);
    return lengths;
}

void LayoutController::syncBands(Clip *icon, const ProposalIcon &entry)
{
    const std::array<QGraphicsObject *, 4> bands = bandsOf(icon);
    for (std::size_t k = 0; k < entry.bands.size() && k < bands.size(); ++k)
        if (auto *band = qobject_cast<Clip *>(bands[k]))
            setLength(band, entry.bands[k]);
    if (QGraphicsObject *wind01 = bands[0])
        wind01->setVisible(entry.cutShown);
    if (QGraphicsObject *wind02 = bands[1])
        wind02->setVisible(!entry.cutShown);
}

void LayoutController::place(Clip *icon)
{
    if (m_draggedIcon == icon)
        m_draggedIcon = nullptr;
    Clip *bands[4] = {};
    for (int k = 0; k < 4; ++k)
        if (!(bands[k] = qobject_cast<Clip *>(icon->find(kBands[k]))))
            return;
    auto *hitBar = qobject_cast<Clip *>(icon->find(u"windHitBar"_s));
    ProposalIcon *entry = iconEntry(icon);
    if (!hitBar || !entry)
        return;
    // The cut is found on the bands as drawn.
    entry->bands = drawnBands(icon);
    entry->cutShown = false;
    syncBands(icon, *entry);
    Clip *wind01 = bands[0], *wind03 = bands[2], *wind04 = bands[3];

    AirflowInput in;
    in.fan = entry->pos;
    in.rotation = entry->rotation;
    in.scale = entry->scale;
    in.hitBarBox = hitBar->sceneBoundingRect();
    in.wind01Box = wind01->sceneBoundingRect();
    in.wind03Box = wind03->sceneBoundingRect();
    in.wind04Box = wind04->sceneBoundingRect();
    in.drawn = {entry->bands[0], entry->bands[1], entry->bands[2], entry->bands[3]};
    in.wind03X = wind03->x();
    in.wind04X = wind04->x();
    const PlanWalls walls = m_hooks.walls();
    const qsizetype count = std::min(walls.sprites.size(), walls.corners.size());
    for (qsizetype k = 0; k < count; ++k)
        in.walls.append({walls.sprites.at(k)->sceneBoundingRect(), walls.corners.at(k)->pos()});

    const AirflowResult cut = cutAirflow(in);
    // Appended, not replaced: the press on the icon empties the lists.
    for (qsizetype k : cut.hits) {
        walls.hitSprites.append(walls.sprites.at(k));
        walls.hitCorners.append(walls.corners.at(k));
    }
    entry->bands = {cut.widths.wind01, cut.widths.wind02, cut.widths.wind03, cut.widths.wind04};
    entry->cutShown = cut.cutShown;
    syncBands(icon, *entry);
    m_hooks.changed();
}

} // namespace zyv
