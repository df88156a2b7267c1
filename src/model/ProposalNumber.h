// Proposal numbers and library ids: the number shown to the customer is the
// date of creation and a counter one above the highest used on that date
// (trash included); each revision of a proposal has its own folder, named by
// the number and the revision.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace zyv {

// "20261225-003".
QString proposalNumber(QDate date, int counter);
// The number one above the highest of the date among the used ones (numbers
// or ids; others are passed over).
QString nextProposalNumber(QDate date, const QStringList &used);

struct ProposalId
{
    QString number;
    int revision = 1;
    bool operator==(const ProposalId &) const = default;
};
// "20261225-003-2": the folder of revision 2 of proposal 20261225-003.
QString proposalIdText(const ProposalId &id);
// Empty for a name that is no id of the library's own making.
std::optional<ProposalId> parseProposalId(const QString &text);
bool isProposalNumber(const QString &text);
// The next revision of number: one above the highest among the ids.
int nextRevision(const QString &number, const QStringList &ids);

// Deleted proposals stay in the library's trash this long, then go at a start.
inline constexpr int kTrashDays = 30;
bool isTrashExpired(const QDateTime &deleted, const QDateTime &now);

} // namespace zyv
