#include "output/MailController.h"
#include "model/AmountFormat.h"
#include "output/MailMessage.h"

#include <QFileInfo>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kPrompt = u"page15deleteZumenFile"_s;

// The message without its attachment, for the handler of mailto: links.
QUrl mailtoOf(const MailDraft &draft)
{
    return QUrl::fromEncoded("mailto:?subject=" + QUrl::toPercentEncoding(draft.subject) +
                             "&body=" + QUrl::toPercentEncoding(draft.body));
}

} // namespace

MailController::MailController(Stage &stage, const Proposal &proposal, const Platform &platform,
                               MailHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_platform(platform), m_hooks(std::move(hooks))
{
}

void MailController::exported(const Proposal &document, const QString &pdf)
{
    m_mailExported = document;
    m_mailPdf = pdf;
}

void MailController::sendMail()
{
    // The saving notice covers the screen while an export runs; a mail application
    // being started answers first.
    if (m_hooks.isExporting() || m_mailComposing)
        return;
    // This run's last export counts for the proposal it was made of only: another
    // one (a new proposal, a new revision) that is not exported is not yet sent.
    const bool exportedHere = !m_mailPdf.isEmpty() &&
                              m_mailExported.record.number == m_proposal.record.number &&
                              m_mailExported.record.revision == m_proposal.record.revision;
    if (!exportedHere && !m_proposal.record.exported) {
        // Nothing exported yet: an empty new message, as ever.
        const QUrl mail(u"mailto:?subject=&body="_s);
        // Without a mail application nothing opens; the prompt is there either way,
        // waiting for the engineer's return, and says which it was.
        showMailPrompt(m_platform.urls->open(mail), false);
        return;
    }
    if (exportedHere && QFileInfo::exists(m_mailPdf) &&
        unchangedSinceExport(m_mailExported, m_proposal)) {
        composeMail();
        return;
    }
    // Changed since (or exported in an earlier run, whose files this run does not
    // know): the pages are written afresh, and the new PDF goes with the mail.
    m_mailPdf.clear();
    m_mailAfterExport = true;
    m_hooks.exportThen([this] {
        if (!std::exchange(m_mailAfterExport, false) || m_mailPdf.isEmpty())
            return; // the failure notice says why nothing is sent
        composeMail();
    });
}

void MailController::composeMail()
{
    MailFacts facts;
    facts.clientName = m_proposal.registration.clientName;
    facts.number = m_proposal.record.number;
    facts.revision = m_proposal.record.revision;
    facts.total = formatAmount(m_hooks.total());
    facts.company = m_proposal.registration.kashaName;
    facts.branch = m_proposal.registration.shitenName;
    facts.person = m_proposal.registration.tantoName;
    const MailDraft draft{mailSubject(facts), mailBody(facts), m_mailPdf};
    m_mailComposing = true;
    if (!m_platform.mail) {
        mailComposed(false, draft);
        return;
    }
    m_platform.mail->compose(draft, this,
                             [this, draft](bool attached) { mailComposed(attached, draft); });
}

void MailController::mailComposed(bool attached, const MailDraft &draft)
{
    m_mailComposing = false;
    bool opened = attached;
    if (!attached) {
        // No way to attach: the message without the file, and the folder that
        // holds it, for the engineer to attach it by hand.
        opened = m_platform.urls->open(mailtoOf(draft));
        m_platform.urls->open(QUrl::fromLocalFile(QFileInfo(draft.attachment).absolutePath()));
    }
    showMailPrompt(opened, !attached);
}

void MailController::showMailPrompt(bool opened, bool attachByHand)
{
    m_stage.node(kPrompt + u"/mailOpened"_s)->setVisible(opened && !attachByHand);
    m_stage.node(kPrompt + u"/mailNotOpened"_s)->setVisible(!opened && !attachByHand);
    m_stage.node(kPrompt + u"/mailOpenedNoPdf"_s)->setVisible(opened && attachByHand);
    m_stage.node(kPrompt + u"/mailNotOpenedNoPdf"_s)->setVisible(!opened && attachByHand);
    m_stage.node(kPrompt + u"/tbMailAttachHint"_s)->setVisible(attachByHand);
    m_stage.showPanel(kPrompt);
}

void MailController::deleteZumenOutFile()
{
    // The exported pages stay where the export wrote them; the next work has its own.
    m_stage.hidePanel(kPrompt);
    m_stage.label(kPrompt + u"/tbLastExport"_s)->setText({});
    m_stage.node(kPrompt + u"/tbMailAttachHint"_s)->setVisible(false);
    m_mailPdf.clear();
    m_hooks.returnTop();
}

void MailController::deleteZumenCancel()
{
    m_stage.hidePanel(kPrompt);
}

} // namespace zyv
