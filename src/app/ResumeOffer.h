// The last run's proposal offered over the cover (resumeWindow): continued
// where it was left, or ended for a fresh start. A document that cannot be read
// is set aside and told of (resumeErrorWindow).
#pragma once

#include "app/KeepController.h"
#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <functional>

namespace zyv {

// What the offer asks of the rest of the application.
struct ResumeHooks
{
    // The proposal is put on the stage as the one in progress.
    std::function<void(const Proposal &)> continueKept;
};

class ResumeOffer
{
public:
    // Keeps the references only.
    ResumeOffer(Stage &stage, KeepController &keep, const Platform &platform, ResumeHooks hooks);

    // The kept proposal, if there is one, offered in resumeWindow.
    void offer();
    void resumeWork();
    void startAfresh();
    void returnResumeErrorWindow();

    // The proposal kept by the last run, while the window offers it.
    Proposal offered;
    bool pending = false;

private:
    Stage &m_stage;
    KeepController &m_keep;
    const Platform &m_platform;
    ResumeHooks m_hooks;
};

} // namespace zyv
