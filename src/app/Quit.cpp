// Leaving the application: a confirmation first, never in the middle of an export.
#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::quitRequest()
{
    if (isExporting()) {
        // The export holds its files half written until it ends: ask after it.
        if (!m_quitAfterExport) {
            m_quitAfterExport = true;
            connect(
                this, &ProposalApp::exportFinished, this,
                [this] {
                    m_quitAfterExport = false;
                    quitRequest();
                },
                Qt::SingleShotConnection);
        }
        return;
    }
    // An open list lies over every window and would take the first press.
    for (QGraphicsItem *item : m_scene.items())
        if (auto *dropDown = qobject_cast<DropDown *>(item->toGraphicsObject()))
            dropDown->closeList();
    // The question tells of the last run's work only once it has been read.
    m_resume.settle();
    // A proposal exists from its confirmed registration on, or as the last
    // run's while its window offers it; before that there is no work to speak of.
    const bool kept = keepsWorkInProgress();
    const bool work = kept || m_keeping || m_offerPending;
    node(u"quitWindow/quitNoWork"_s)->setVisible(!work);
    node(u"quitWindow/quitLost"_s)->setVisible(work && !kept);
    node(u"quitWindow/quitKept"_s)->setVisible(kept);
    showPanel(u"quitWindow"_s);
}

void ProposalApp::quitOK()
{
    hidePanel(u"quitWindow"_s);
    // The window said the work is kept: a change of the last half second is
    // written too (the store waits for its writes when it goes).
    keepNow();
    emit quitConfirmed();
}

void ProposalApp::quitCancel()
{
    hidePanel(u"quitWindow"_s);
}

} // namespace zyv
