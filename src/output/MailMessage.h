// The new message that sends the exported proposal: plain values only.
#pragma once

#include "model/Proposal.h"

#include <QString>

namespace zyv {

struct MailFacts
{
    QString clientName; // as confirmed; empty for none
    QString number;     // "20261225-003"; empty for a proposal not in the library
    int revision = 1;
    QString total; // the quotation's total before tax, as the sheet writes it ("1,234,000")
    QString company, branch, person;
};

// "ソルネファン　ご提案書（X）", X as the export names the case.
QString mailSubject(const MailFacts &facts);
// A short, polite covering note naming the proposal, its revision and total.
QString mailBody(const MailFacts &facts);

// Whether the proposal still is as it was exported: only where the user is
// (screens, tabs, typed drafts) and the bookkeeping of the record may differ.
bool unchangedSinceExport(const Proposal &exported, const Proposal &now);

} // namespace zyv
