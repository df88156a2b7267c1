#include "app/ResumeOffer.h"

#include "design/Screens.h"
#include "model/ProposalStore.h"

using namespace Qt::StringLiterals;

namespace zyv {

ResumeOffer::ResumeOffer(Stage &stage, KeepController &keep, const Platform &platform,
                         ResumeHooks hooks)
    : m_stage(stage), m_keep(keep), m_platform(platform), m_hooks(std::move(hooks))
{
}

void ResumeOffer::offer()
{
    ProposalStore *store = m_keep.store.get();
    if (!store)
        return;
    ProposalStore::Loaded loaded = store->load(m_platform.clock->now());
    // Each bad document of the library is set aside in turn; the start goes on.
    while (loaded.status == ProposalStore::Loaded::Status::Bad) {
        // Nothing is lost: the files go aside under another name.
        const QString moved = store->moveAside(m_platform.clock->now());
        qWarning("kept work could not be restored (%s); moved to %s", qPrintable(loaded.error),
                 moved.isEmpty() ? "nowhere, it stays" : qPrintable(moved));
        // One that could not be moved was told of at an earlier start.
        if (!loaded.reported)
            m_stage.showPanel(u"resumeErrorWindow"_s);
        loaded = store->load(m_platform.clock->now());
    }
    // A closed proposal stays in the library, never offered.
    if (loaded.status != ProposalStore::Loaded::Status::Ok)
        return;
    offered = std::move(loaded.proposal);
    pending = true;
    m_stage.label(u"resumeWindow/tbResumeClient"_s)
        ->setText(design::resumeClientText(offered.registration.clientName));
    m_stage.label(u"resumeWindow/tbResumeTime"_s)->setText(design::resumeTimeText(offered.changed));
    m_stage.showPanel(u"resumeWindow"_s);
}

void ResumeOffer::returnResumeErrorWindow()
{
    m_stage.hidePanel(u"resumeErrorWindow"_s);
}

void ResumeOffer::startAfresh()
{
    m_stage.hidePanel(u"resumeWindow"_s);
    // Only the offered proposal is ended here, never one in progress.
    if (!std::exchange(pending, false))
        return;
    if (m_keep.store)
        m_keep.store->end(offered);
    offered = {};
}

void ResumeOffer::resumeWork()
{
    m_stage.hidePanel(u"resumeWindow"_s);
    if (!std::exchange(pending, false))
        return;
    const Proposal kept = std::exchange(offered, {});
    m_hooks.continueKept(kept);
}

} // namespace zyv
