// The controls whose state the proposal keeps, by name: the estimate form's and
// the set-points' drop-downs, the quotation's, the form's add-row buttons, the
// typed registration texts and the wizard's texts typed but not yet confirmed.
#pragma once

#include "model/Proposal.h"
#include "platform/stage/DropDown.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zyv::keptControls {

const QStringList &formPickPaths();
// The fittings' counts in row order, then the two inverters.
const QStringList &quotationPickPaths();
const QStringList &addButtonPaths();
const std::array<QString, 4> &registrationPaths();
// The wizard's inputs whose texts count only from their OK, kept as typed until then.
const std::array<QString, 3> &draftPaths();
// A form or set-point drop-down's record as the control shows it.
ProposalPick pickShown(const DropDown *dd);

} // namespace zyv::keptControls
