#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::sendMail()
{
    const QString to, subject, body;
    const QUrl mail(u"mailto:"_s + to + u"?subject="_s + subject + u"&body="_s + body);
    // Without a mail application nothing opens; the prompt is there either way,
    // waiting for the engineer's return.
    m_platform.urls->open(mail);
    showPanel(u"page15deleteZumenFile"_s);
}

void ProposalApp::deleteZumenOutFile()
{
    // The exported pages stay where the export wrote them.
    hidePanel(u"page15deleteZumenFile"_s);
    returnTop();
}

void ProposalApp::deleteZumenCancel()
{
    hidePanel(u"page15deleteZumenFile"_s);
}

} // namespace zyv
