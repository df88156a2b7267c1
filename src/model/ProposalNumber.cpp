/*
 * Writes and reads the text forms of proposal numbers and ids, and finds the next counter or
 * revision from the names already used. Results depend on the arguments alone; only the compiled
 * patterns are kept. parseProposalId() checks the shape and leaves date and counter to
 * isProposalNumber(), and both searches pass over text that fails these checks.
 */
#include "model/ProposalNumber.h"
#include "model/ProposalBounds.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(u"^([0-9]{8})-([0-9]{3,4})$"_s);
    return pattern;
}

const QRegularExpression &idPattern()
{
    static const QRegularExpression pattern(u"^([0-9]{8}-[0-9]{3,4})-([0-9]{1,3})$"_s);
    return pattern;
}

} // namespace

QString proposalNumber(QDate date, int counter)
{
    // Three digits are the least, not the most: 7 gives "007" and 1000 gives "1000", hence the
    // patterns' {3,4}.
    return date.toString(u"yyyyMMdd"_s) + u'-' + u"%1"_s.arg(counter, 3, 10, QChar(u'0'));
}

bool isProposalNumber(const QString &text)
{
    // The shape alone is not enough: "20261332-001" has no such date, and counter 000 is refused.
    const QRegularExpressionMatch match = numberPattern().match(text);
    return match.hasMatch() && QDate::fromString(match.captured(1), u"yyyyMMdd"_s).isValid() &&
           match.captured(2).toInt() >= 1;
}

QString nextProposalNumber(QDate date, const QStringList &used)
{
    const QString day = date.toString(u"yyyyMMdd"_s);
    int highest = 0;
    for (const QString &text : used) {
        const std::optional<ProposalId> id = parseProposalId(text);
        const QString number = id ? id->number : text;
        if (!isProposalNumber(number) || !number.startsWith(day))
            continue;
        // Position 9 is past the eight digits and the hyphen. Gaps are not filled: 001 and 003
        // used gives 004.
        highest = std::max(highest, number.mid(9).toInt());
    }
    return proposalNumber(date, highest + 1);
}

QString proposalIdText(const ProposalId &id)
{
    return id.number + u'-' + QString::number(id.revision);
}

std::optional<ProposalId> parseProposalId(const QString &text)
{
    const QRegularExpressionMatch match = idPattern().match(text);
    if (!match.hasMatch() || !isProposalNumber(match.captured(1)))
        return std::nullopt;
    const int revision = match.captured(2).toInt();
    // The pattern lets "-0" through; this refuses it.
    if (revision < 1 || revision > bounds::kMaxRevision)
        return std::nullopt;
    return ProposalId{match.captured(1), revision};
}

// Gives 1 when no id has this number. The result can be kMaxRevision + 1, which
// ProposalStore::revise() refuses.
int nextRevision(const QString &number, const QStringList &ids)
{
    int highest = 0;
    for (const QString &text : ids)
        if (const std::optional<ProposalId> id = parseProposalId(text); id && id->number == number)
            highest = std::max(highest, id->revision);
    return highest + 1;
}

// Exactly kTrashDays is not yet expired: deleted on 1 March at 10:00, it goes after 31 March at
// 10:00.
bool isTrashExpired(const QDateTime &deleted, const QDateTime &now)
{
    // A time that cannot be read counts as deleted now: nothing goes early.
    return deleted.isValid() && deleted.addDays(kTrashDays) < now;
}

} // namespace zyv
