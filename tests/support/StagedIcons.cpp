/*
 * Sets icons out through the application's own add handlers and reads the result back as plain
 * entries. Both directions work on the application's per-kind lists, whose kinds are counted from
 * 1. The entries can then be turned into text, one line per icon in the same order, so that two
 * plans compare line by line.
 */
#include "StagedIcons.h"

#include "layout/EquipmentIcon.h"

namespace zyvtest {

void stageIcons(zyv::ProposalApp &app, std::span<const StagedIcon> icons)
{
    for (const StagedIcon &icon : icons) {
        (app.*icon.add)();
        // The handler must have appended to this very list: last() is taken to be the new icon,
        // and it needs a non-empty list.
        icon.list->last()->setPos(icon.at);
        icon.list->last()->setRotation(icon.rotation);
    }
}

void placeEveryFan(zyv::ProposalApp &app)
{
    for (int kind = 1; kind <= 8; ++kind)
        for (zyv::Clip *fan : app.myAirArr[kind])
            app.place(fan);
}

QList<zyv::ProposalIcon> iconsOnStage(zyv::ProposalApp &app)
{
    QList<zyv::ProposalIcon> out;
    const auto read = [&out](const QList<zyv::Clip *> &list, bool fan, int kind) {
        for (zyv::Clip *item : list) {
            zyv::ProposalIcon icon;
            icon.fan = fan;
            icon.kind = kind;
            icon.pos = item->pos();
            icon.rotation = qRound(item->rotation());
            icon.scale = item->scale();
            // Asks for wind01 to wind04 on fans only; a band that is not found leaves its entry at
            // the default.
            for (int b = 0; fan && b < 4; ++b)
                if (auto *band =
                        qobject_cast<zyv::Clip *>(item->find(QStringLiteral("wind0%1").arg(b + 1))))
                    icon.bands[std::size_t(b)] = band->size().width();
            if (QGraphicsObject *wind01 = item->find(QStringLiteral("wind01")))
                icon.cutShown = wind01->isVisible();
            if (auto *equipment = qobject_cast<zyv::EquipmentIcon *>(item))
                icon.id = equipment->entryId();
            out.append(icon);
        }
    };
    for (int kind = 1; kind <= 8; ++kind)
        read(app.myAirArr[kind], true, kind);
    for (int kind = 1; kind <= 5; ++kind)
        read(app.myPacArr[kind], false, kind);
    return out;
}

QStringList describeIcons(const QList<zyv::ProposalIcon> &icons)
{
    QStringList out;
    // Ten significant digits hide floating-point noise: 0.1 + 0.2 prints as 0.3.
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    // The cut suffix brings its own leading space, so a line without it has no trailing blank.
    for (const zyv::ProposalIcon &i : icons)
        out << QStringLiteral("#%1 %2 %3 at %4,%5 turn %6 scale %7 bands %8 %9 %10 %11%12")
                   .arg(i.id)
                   .arg(i.fan ? QStringLiteral("fan") : QStringLiteral("pac"))
                   .arg(i.kind)
                   .arg(n(i.pos.x()), n(i.pos.y()))
                   .arg(i.rotation)
                   .arg(n(i.scale), n(i.bands[0]), n(i.bands[1]), n(i.bands[2]), n(i.bands[3]))
                   .arg(i.cutShown ? QStringLiteral(" cut") : QString());
    return out;
}

} // namespace zyvtest
