// The work in progress at start (the windows of the resume and the keeping, the
// followers, the store and the offer) and at each change of the proposal.
#include "app/ProposalApp.h"
#include "model/ProposalStore.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::startWorkInProgress()
{
    hidePanel(u"resumeWindow"_s);
    hidePanel(u"resumeErrorWindow"_s);
    hidePanel(u"keepErrorWindow"_s);
    onPress(u"resumeWindow/resumeOkBtn"_s, &ProposalApp::resumeWork);
    onPress(u"resumeWindow/resumeCancelBtn"_s, &ProposalApp::startAfresh);
    onPress(u"resumeErrorWindow/BtnResumeErrorOK"_s, &ProposalApp::returnResumeErrorWindow);
    onPress(u"keepErrorWindow/BtnKeepErrorOK"_s, &ProposalApp::returnKeepErrorWindow);
    m_libraryController.wire();
    wireSignature();
    followTypedTexts();
    m_proposal.screen.footerX = copyRightX;
    // The plan layers stand where the layout puts them until a handler moves them.
    for (const QString &layer : {u"container1"_s, u"container2"_s, u"container3"_s})
        if (node(layer)->x() == 0 && !m_proposal.screen.shown.contains(layer))
            m_proposal.screen.shown.append(layer);
    followScale();
    followPhoto();
    followRoom();
    m_keep.start();
    m_resume.offer();
}

void ProposalApp::proposalChanged()
{
    // The place of the last export stands until the proposal is no longer as exported.
    if (m_exportedAs) {
        Proposal now = m_proposal;
        now.changed = m_exportedAs->changed;
        now.record = m_exportedAs->record;
        now.screen = m_exportedAs->screen;
        if (!now.sameDocument(*m_exportedAs))
            forgetLastExport();
    }
    m_keep.changed();
}

void ProposalApp::continueKept(const Proposal &kept)
{
    // The model is the kept one; the stage is put back from it, part by part,
    // and no write is made until the whole proposal is back.
    m_restoring = true;
    m_proposal = kept;
    reflectParts(kept, kAllProposalParts);
    m_proposal.changed = kept.changed;
    m_restoring = false;
    m_keeping = true;
    m_photoDirty = false;
    // The history starts empty: a resume, an opening from the library and a
    // new revision come this way.
    startHistoryAfresh();
    signedProposalShown();
}

void ProposalApp::openAsResumed(const Proposal &kept)
{
    // The same path as the resume: the stage is put back from the document.
    m_offered = kept;
    m_offered.ended = false;
    m_offerPending = true;
    resumeWork();
    // Open from now on: the next start offers it, however soon the window closes.
    if (m_store)
        m_store->write(m_proposal, false);
}

} // namespace zyv
