#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::sendMail()
{
    const QString to, subject, body;
    const QUrl mail(u"mailto:"_s + to + u"?subject="_s + subject + u"&body="_s + body);
    // Without a mail application nothing opens; the prompt is there either way,
    // waiting for the engineer's return, and says which it was.
    const bool opened = m_platform.urls->open(mail);
    node(u"page15deleteZumenFile/mailOpened"_s)->setVisible(opened);
    node(u"page15deleteZumenFile/mailNotOpened"_s)->setVisible(!opened);
    showPanel(u"page15deleteZumenFile"_s);
}

void ProposalApp::deleteZumenOutFile()
{
    // The exported pages stay where the export wrote them; the next work has its own.
    hidePanel(u"page15deleteZumenFile"_s);
    label(u"page15deleteZumenFile/tbLastExport"_s)->setText({});
    returnTop();
}

void ProposalApp::deleteZumenCancel()
{
    hidePanel(u"page15deleteZumenFile"_s);
}

} // namespace zyv
