// What must hold of any input to the document reader, for the fuzz target and
// the mutation test: it returns either a proposal within the bounds, which
// written back reads as the same document, or an error saying why not.
#pragma once

#include "model/Proposal.h"
#include "model/ProposalBounds.h"
#include "model/ProposalNumber.h"

#include <QImage>
#include <QString>

#include <cmath>

namespace zyvtest {

// Empty when the reader kept its promises on this input, else what it broke.
inline QString readerFault(const QByteArray &input)
{
    using namespace zyv;
    const ProposalRead read = proposalFromJson(input);
    if (!read.proposal)
        return read.error.isEmpty() ? QStringLiteral("refused without a reason") : QString();
    const Proposal &p = *read.proposal;
    if (p.icons.size() > bounds::kMaxIcons)
        return QStringLiteral("too many icons");
    if (p.walls.corners.size() > bounds::kMaxWallCorners)
        return QStringLiteral("too many corners");
    if (p.screen.shown.isEmpty())
        return QStringLiteral("no panel shown");
    for (const ProposalPick &pick : p.form.picks)
        if (pick.rows > bounds::kMaxListRows || pick.index >= pick.rows || pick.index < -1)
            return QStringLiteral("a row outside its list");
    if (p.record.revision < 1 || p.record.revision > bounds::kMaxRevision)
        return QStringLiteral("a revision out of its range");
    if (!p.record.number.isEmpty() && !isProposalNumber(p.record.number))
        return QStringLiteral("a proposal number of no day");
    const auto finite = [](std::initializer_list<double> values) {
        for (double v : values)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    const ProposalScale &s = p.scale;
    const ProposalPhoto &ph = p.photo;
    if (!finite({s.num,
                 s.base10m,
                 s.barX,
                 s.barWidth,
                 s.leftBallX,
                 s.rightBallX,
                 s.mark0X,
                 s.mark10X,
                 s.paperFitZoom,
                 ph.imageScale,
                 ph.holderPos.x(),
                 ph.holderPos.y(),
                 ph.layerSize.width(),
                 ph.layerSize.height(),
                 ph.layerPos.x(),
                 ph.layerPos.y(),
                 ph.layerAnchor.x(),
                 ph.layerAnchor.y(),
                 ph.layerScale,
                 ph.maskOpacity,
                 p.screen.footerX,
                 p.room.rect.x(),
                 p.room.rect.width(),
                 p.room.widthLabelY,
                 p.room.depthLabelX}))
        return QStringLiteral("a number that is not finite");
    if (!(s.barWidth > 0))
        return QStringLiteral("a bar of no length");
    for (const ProposalIcon &icon : p.icons)
        if (!finite({icon.pos.x(), icon.pos.y(), icon.scale}) || !(icon.scale > 0))
            return QStringLiteral("an icon that cannot be shown");
    qsizetype inkPoints = 0;
    for (const zyv::InkStroke &stroke : p.signature.strokes)
        for (const zyv::InkPoint &point : stroke) {
            ++inkPoints;
            if (!bounds::kSignaturePad.contains(point.pos) ||
                !(point.pressure >= 0 && point.pressure <= 1))
                return QStringLiteral("a signature point off the pad");
        }
    if (inkPoints > bounds::kMaxSignaturePoints)
        return QStringLiteral("too many signature points");
    // The photo's pixels are not part of the document: one stands in for them.
    Proposal written = p;
    if (read.wantsPhoto)
        written.photo.image = QImage(1, 1, QImage::Format_RGB32);
    const ProposalRead again = proposalFromJson(proposalToJson(written));
    if (!again.proposal)
        return QStringLiteral("what was accepted is refused once written back: ") + again.error;
    Proposal back = *again.proposal;
    back.photo.image = written.photo.image;
    if (again.wantsPhoto != read.wantsPhoto || !back.sameDocument(written) ||
        back.walls.corners != written.walls.corners)
        return QStringLiteral("what was accepted reads otherwise once written back");
    return {};
}

} // namespace zyvtest
