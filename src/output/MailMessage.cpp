#include "output/MailMessage.h"

#include "design/Screens.h"
#include "model/ExportNames.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The case as the export names it; a name typed with its own 様 is not given a second.
QString caseName(const MailFacts &facts)
{
    QString name = facts.clientName;
    if (name.endsWith(u"様"_s))
        name.chop(1);
    return exportCaseName(name);
}

} // namespace

QString mailSubject(const MailFacts &facts)
{
    return u"ソルネファン　ご提案書（%1）"_s.arg(caseName(facts));
}

QString mailBody(const MailFacts &facts)
{
    QStringList lines;
    if (!facts.clientName.isEmpty())
        lines << caseName(facts) << QString();
    lines << u"いつもお世話になっております。"_s
          << u"ソルネファンのご提案書をお送りいたします。"_s << QString();
    if (!facts.number.isEmpty())
        lines << u"ご提案書番号：%1（%2）"_s.arg(facts.number,
                                                 design::revisionText(facts.revision));
    lines << u"お見積り合計：%1円（税抜）"_s.arg(facts.total) << QString()
          << u"詳しくは添付のPDFをご覧ください。"_s
          << u"ご不明な点がございましたら、お気軽にお問い合わせください。"_s
          << u"何卒よろしくお願い申し上げます。"_s;
    QStringList sender;
    for (const QString &part : {facts.company, facts.branch, facts.person})
        if (!part.isEmpty())
            sender << part;
    if (!sender.isEmpty())
        lines << QString() << sender.join(u'　');
    return lines.join(u'\n');
}

bool unchangedSinceExport(const Proposal &exported, const Proposal &now)
{
    // The pages show keisaiShown and whether the estimate tabs exist; the rest of
    // the screen is where the user stands.
    const auto settled = [](Proposal p, const Proposal &as) {
        p.changed = as.changed;
        p.record.exported = as.record.exported;
        p.ended = as.ended;
        const ProposalScreen kept = p.screen;
        p.screen = as.screen;
        p.screen.keisaiShown = kept.keisaiShown;
        p.screen.estimateTabs = kept.estimateTabs;
        return p;
    };
    return settled(now, exported).sameDocument(exported) &&
           now.photo.image.cacheKey() == exported.photo.image.cacheKey();
}

} // namespace zyv
