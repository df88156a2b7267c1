// The proposal in progress kept in the data folder: a change is written within
// half a second, changes in between share one write, and a failed write is told
// once (keepErrorWindow) until a write succeeds again.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zyv {

class ProposalStore;

// What the keeping asks of the rest of the application.
struct KeepHooks
{
    // The proposal has changed (the window's OK tries again this way).
    std::function<void()> changed;
    // A kept proposal is being put on the stage: nothing is written meanwhile.
    std::function<bool()> restoring;
    // An edit of a signed proposal is asked about instead of kept.
    std::function<bool()> signedEditAsked;
    // The proposal has ended: the next one starts unsigned.
    std::function<void()> ended;
};

class KeepController
{
public:
    // Keeps the references only; context is what the timer and the store's
    // reports run on.
    KeepController(Stage &stage, Proposal &proposal, const Platform &platform, QObject &context,
                   KeepHooks hooks);
    ~KeepController();

    // Opens the store in the data folder; without one nothing is kept.
    void start();
    // Whether a proposal is kept for the next start: the one in progress, or the
    // last run's while it is offered; not while the last write failed.
    bool keepsWork(bool offered) const;
    // A new proposal of the library; a registration confirmed again is the same one.
    void startKeeping();
    void endKeeping();
    // A write within the delay, unless one waits already.
    void changed();
    void keepNow();
    // A write has ended: how, and the error number of its failure.
    void written(bool ok, int osError);
    void returnKeepErrorWindow();

    // Finishes the reading of the last run's proposal where one is under way:
    // the store is used here only once it has arrived.
    void settleReading() const
    {
        if (readingSettled)
            readingSettled();
    }
    std::function<void()> readingSettled;

    // Where the proposal is kept; null without a data folder.
    std::unique_ptr<ProposalStore> store;
    bool keeping = false;
    bool keepPending = false;
    // The photo is written with the next write.
    bool photoDirty = false;
    // The last write failed and keepErrorWindow has told of it.
    bool keepFailed = false;

private:
    Stage &m_stage;
    Proposal &m_proposal;
    const Platform &m_platform;
    QObject &m_context;
    KeepHooks m_hooks;
};

} // namespace zyv
