// The mail hand-off: a new message with this run's exported PDF attached where
// it is still the proposal as it stands, then the prompt whether the work is done.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <QObject>

#include <functional>

namespace zyv {

struct MailDraft;

// What the mail asks of the rest of the application.
struct MailHooks
{
    // While an export runs, the saving notice covers the screen.
    std::function<bool()> isExporting;
    // Starts an export; done is called once, when that export has ended.
    std::function<void(std::function<void()> done)> exportThen;
    // The quotation's total, for the message.
    std::function<quint32()> total;
    // Back to the start for the next work.
    std::function<void()> returnTop;
};

class MailController : public QObject
{
public:
    // Keeps the references only (see Stage).
    MailController(Stage &stage, const Proposal &proposal, const Platform &platform,
                   MailHooks hooks);

    void sendMail();
    void deleteZumenOutFile();
    void deleteZumenCancel();
    // An export has written the pages: the document as exported and its PDF.
    void exported(const Proposal &document, const QString &pdf);

private:
    void composeMail();
    void mailComposed(bool attached, const MailDraft &draft);
    // opened: a new message is open; attachByHand: without the PDF, whose folder is open.
    void showMailPrompt(bool opened, bool attachByHand);

    Stage &m_stage;
    const Proposal &m_proposal;
    const Platform &m_platform;
    MailHooks m_hooks;
    // This run's last export (the document as exported and its PDF), and whether
    // an export started by the mail button is to be sent once written.
    Proposal m_mailExported;
    QString m_mailPdf;
    bool m_mailAfterExport = false;
    // Until the mail application has answered: a second press starts no second one.
    bool m_mailComposing = false;
};

} // namespace zyv
