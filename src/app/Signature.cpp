// The customer's signature on the quotation, and what it commits: a signed
// proposal is never changed in place; a change asks first and goes into the
// next revision, the signed one staying on disk as it was signed.
#include "app/ProposalApp.h"
#include "app/SignatureInk.h"
#include "design/Screens.h"
#include "model/ProposalBounds.h"
#include "model/ProposalStore.h"
#include "platform/stage/InkPad.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kWindow = u"signatureWindow/"_s;

// Equal in every part a user edits: the screen shown, the times, the export's
// mark and the end of the work are no edit.
bool sameEditedParts(const Proposal &a, const Proposal &b)
{
    Proposal x = a;
    x.screen = b.screen;
    x.changed = b.changed;
    x.record.exported = b.record.exported;
    x.record.exportFolder = b.record.exportFolder;
    x.ended = b.ended;
    return x.sameDocument(b);
}

// The pad's strokes into the proposal in progress, kept as the rest of it is;
// true where they changed.
bool keepInk(ProposalScreen &screen, const SignatureInk &ink)
{
    if (screen.signatureInk == ink.strokes())
        return false;
    screen.signatureInk = ink.strokes();
    return true;
}

} // namespace

struct SignatureState
{
    SignatureInk ink{bounds::kSignaturePad, bounds::kMaxSignaturePoints};
    // The signed proposal as it stood after signing or opening: what an edit
    // is told from.
    std::optional<Proposal> signedBase;
};

void ProposalApp::wireSignature()
{
    m_signature = std::make_shared<SignatureState>();
    hidePanel(u"signatureWindow"_s);
    hidePanel(u"reviseWindow"_s);
    onPress(u"ctnMitsumori/signBtn"_s, &ProposalApp::signatureOpen);
    onPress(kWindow + u"BtnSignatureOK"_s, &ProposalApp::signatureOK);
    onPress(kWindow + u"BtnSignatureClear"_s, &ProposalApp::signatureClear);
    onPress(kWindow + u"BtnSignatureCancel"_s, &ProposalApp::signatureCancel);
    onPress(u"reviseWindow/BtnReviseOK"_s, &ProposalApp::reviseOK);
    onPress(u"reviseWindow/BtnReviseCancel"_s, &ProposalApp::reviseCancel);
    auto *pad = get<InkPad>(kWindow + u"signaturePad"_s);
    SignatureInk &ink = m_signature->ink;
    connect(pad, &InkPad::strokeBegan, this, [this, &ink](const InkPoint &p) {
        ink.begin(p);
        showSignaturePad();
    });
    connect(pad, &InkPad::strokeMoved, this, [this, &ink](const InkPoint &p) {
        ink.extend(p);
        showSignaturePad();
    });
    connect(pad, &InkPad::strokeEnded, this, [this, &ink] {
        ink.end();
        showSignaturePad();
        // Each finished stroke is kept: a kill loses at most the one being drawn.
        if (keepInk(m_proposal.screen, ink))
            proposalChanged();
    });
    pad->setPainter(design::signaturePadPainter(
        [state = m_signature] { return state->ink.strokes(); }, bounds::kSignaturePad));
    showSignature();
}

void ProposalApp::showSignaturePad()
{
    // The pad draws the strokes as they stand at its next paint.
    clip(kWindow + u"signaturePad"_s)->update();
    node(kWindow + u"BtnSignatureOK"_s)->setEnabled(!m_signature->ink.isEmpty());
}

void ProposalApp::showSignature()
{
    const ProposalSignature &s = m_proposal.signature;
    node(u"ctnMitsumori/signBtn"_s)->setVisible(!s.isSigned());
    Clip *block = clip(u"ctnMitsumori/signatureBlock"_s);
    block->setVisible(s.isSigned());
    block->setPainter(
        design::signatureBlockPainter(s.strokes, bounds::kSignaturePad, s.signer, s.signedAt));
}

void ProposalApp::signatureOpen()
{
    if (m_proposal.signature.isSigned() || !isPanelShown(u"ctnMitsumori"_s))
        return;
    label(kWindow + u"tbSignatureTotal"_s)
        ->setText(design::signatureTotalText(label(u"ctnMitsumori/tbGoukei"_s)->text()));
    label(kWindow + u"tbSignatureNumber"_s)->setText(exportNumberText());
    label(kWindow + u"tbSignatureDate"_s)
        ->setText(design::signatureDateText(m_platform.clock->now().date()));
    input(kWindow + u"signatureNameTB"_s)->setText(clientName);
    // A signature half drawn when the work stopped is on the pad again.
    m_signature->ink.restore(m_proposal.screen.signatureInk);
    showSignaturePad();
    showPanel(u"signatureWindow"_s);
}

void ProposalApp::signatureClear()
{
    if (!isPanelShown(u"signatureWindow"_s))
        return;
    m_signature->ink.clear();
    showSignaturePad();
    if (keepInk(m_proposal.screen, m_signature->ink))
        proposalChanged();
}

void ProposalApp::signatureCancel()
{
    m_signature->ink.clear();
    hidePanel(u"signatureWindow"_s);
    if (keepInk(m_proposal.screen, m_signature->ink))
        proposalChanged();
}

void ProposalApp::signatureOK()
{
    const SignatureInk &ink = m_signature->ink;
    if (ink.isEmpty() || !isPanelShown(u"signatureWindow"_s))
        return;
    hidePanel(u"signatureWindow"_s);
    m_proposal.signature = {
        boundedInk(ink.strokes(), bounds::kSignaturePad, bounds::kMaxSignaturePoints),
        input(kWindow + u"signatureNameTB"_s)->text().trimmed().left(bounds::kMaxInputLength),
        m_platform.clock->now()};
    m_signature->ink.clear();
    keepInk(m_proposal.screen, m_signature->ink);
    signatureConfirmed();
}

void ProposalApp::signatureConfirmed()
{
    // Signing is no step to undo: the quotation's undo history ends here.
    clearHistory(u"ctnMitsumori"_s);
    showSignature();
    m_signature->signedBase = m_proposal;
    m_keepPending = false;
    if (m_keeping && m_store) {
        m_proposal.changed = m_platform.clock->now();
        m_store->write(m_proposal, std::exchange(m_photoDirty, false));
        m_signature->signedBase = m_proposal;
    }
}

void ProposalApp::signedProposalShown()
{
    m_signature->signedBase.reset();
    if (m_proposal.signature.isSigned())
        m_signature->signedBase = m_proposal;
    showSignature();
    // The work stopped while the customer signed: the pad is open again.
    if (!m_proposal.screen.signatureInk.isEmpty())
        signatureOpen();
}

bool ProposalApp::signedEditAsked()
{
    if (!m_signature || !m_signature->signedBase || m_restoring)
        return false;
    if (isPanelShown(u"reviseWindow"_s))
        return true;
    if (sameEditedParts(m_proposal, *m_signature->signedBase) && !m_photoDirty)
        return false;
    // The edit stands on the stage until the user says where it goes.
    showPanel(u"reviseWindow"_s);
    return true;
}

void ProposalApp::reviseOK()
{
    if (!isPanelShown(u"reviseWindow"_s))
        return;
    // Hiding the window is a change too: the guard is off first.
    std::optional<Proposal> base = std::exchange(m_signature->signedBase, std::nullopt);
    hidePanel(u"reviseWindow"_s);
    if (!m_store)
        return;
    QString error;
    const QString revised = m_store->revise(m_store->currentId(), m_platform.clock->now(), &error);
    const ProposalStore::Loaded loaded =
        revised.isEmpty() ? ProposalStore::Loaded{} : m_store->open(revised);
    if (loaded.status != ProposalStore::Loaded::Status::Ok) {
        qWarning("no revision of the signed proposal: %s", qPrintable(error));
        for (const QString &message : design::keepErrorMessages())
            node(u"keepErrorWindow/"_s + message)->setVisible(message == u"keepErrorOther"_s);
        // Nothing changes: the signed proposal goes back on the stage.
        const ProposalStore::Loaded kept = m_store->open(m_store->currentId());
        if (kept.status == ProposalStore::Loaded::Status::Ok)
            openKept(kept.proposal);
        else
            m_signature->signedBase = std::move(base);
        showPanel(u"keepErrorWindow"_s);
        return;
    }
    // The new revision carries the edit as it stands, unsigned.
    m_proposal.record = loaded.proposal.record;
    m_proposal.signature = {};
    m_proposal.ended = false;
    m_photoDirty = true;
    showSignature();
    m_keepPending = false;
    proposalChanged();
    // A new revision starts with no history, the edit that made it included.
    startHistoryAfresh();
}

void ProposalApp::reviseCancel()
{
    if (!isPanelShown(u"reviseWindow"_s))
        return;
    std::optional<Proposal> base = std::exchange(m_signature->signedBase, std::nullopt);
    hidePanel(u"reviseWindow"_s);
    if (!m_store)
        return;
    // The signed document as it is on disk goes back on the stage.
    const ProposalStore::Loaded loaded = m_store->open(m_store->currentId());
    if (loaded.status == ProposalStore::Loaded::Status::Ok)
        openKept(loaded.proposal);
    else
        m_signature->signedBase = std::move(base);
}

} // namespace zyv
