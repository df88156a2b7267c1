// The last run's proposal offered over the cover (resumeWindow): continued
// where it was left, or ended for a fresh start. A document that cannot be read
// is set aside and told of (resumeErrorWindow).
#pragma once

#include "app/KeepController.h"
#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <QObject>

#include <functional>
#include <memory>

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
    // Keeps the references only; context is what the reading's end runs on.
    ResumeOffer(Stage &stage, KeepController &keep, const Platform &platform, QObject &context,
                ResumeHooks hooks);
    // Waits for a reading under way: the store must not go while a worker reads it.
    ~ResumeOffer();

    // Reads the kept proposal on a worker; if there is one, resumeWindow offers
    // it once it has arrived (the stage is shown and taps work meanwhile).
    void offer();
    // A reading still under way is finished now, on this thread if no worker
    // has taken it yet, and its offer made: before the store is used otherwise.
    void settle();
    void resumeWork();
    void startAfresh();
    void returnResumeErrorWindow();

    // The proposal kept by the last run, while the window offers it.
    Proposal offered;
    bool pending = false;

private:
    struct Reading;
    void arrive();

    Stage &m_stage;
    KeepController &m_keep;
    const Platform &m_platform;
    QObject &m_context;
    ResumeHooks m_hooks;
    // The reading under way, null once it has arrived.
    std::shared_ptr<Reading> m_reading;
};

} // namespace zyv
