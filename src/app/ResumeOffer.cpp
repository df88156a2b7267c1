#include "app/ResumeOffer.h"

#include "design/Screens.h"
#include "model/ProposalStore.h"
#include "output/OffThread.h"

#include <QMutex>
#include <QWaitCondition>

using namespace Qt::StringLiterals;

namespace zyv {

// The reading of the kept proposal, shared by the worker and this thread:
// whichever takes it first runs it, the other waits or leaves it.
struct ResumeOffer::Reading
{
    enum class State
    {
        Waiting,
        Running,
        Done,
        Dropped, // the offer went before a worker took it
    };
    QMutex mutex;
    QWaitCondition done;
    State state = State::Waiting;
    ProposalStore::Loaded loaded;
    // A bad document not reported at an earlier start was set aside.
    bool tellBad = false;

    bool take()
    {
        QMutexLocker lock(&mutex);
        if (state != State::Waiting)
            return false;
        state = State::Running;
        return true;
    }
    void run(ProposalStore &store, const QDateTime &now)
    {
        loaded = store.load(now);
        // Each bad document of the library is set aside in turn; the start goes on.
        while (loaded.status == ProposalStore::Loaded::Status::Bad) {
            // Nothing is lost: the files go aside under another name.
            const QString moved = store.moveAside(now);
            qWarning("kept work could not be restored (%s); moved to %s", qPrintable(loaded.error),
                     moved.isEmpty() ? "nowhere, it stays" : qPrintable(moved));
            // One that could not be moved was told of at an earlier start.
            if (!loaded.reported)
                tellBad = true;
            loaded = store.load(now);
        }
        QMutexLocker lock(&mutex);
        state = State::Done;
        done.wakeAll();
    }
    void waitUntilDone()
    {
        QMutexLocker lock(&mutex);
        while (state == State::Running)
            done.wait(&mutex);
    }
};

ResumeOffer::ResumeOffer(Stage &stage, KeepController &keep, const Platform &platform,
                         QObject &context, ResumeHooks hooks)
    : m_stage(stage), m_keep(keep), m_platform(platform), m_context(context),
      m_hooks(std::move(hooks))
{
    m_keep.readingSettled = [this] { settle(); };
}

ResumeOffer::~ResumeOffer()
{
    m_keep.readingSettled = {};
    if (!m_reading)
        return;
    {
        QMutexLocker lock(&m_reading->mutex);
        if (m_reading->state == Reading::State::Waiting)
            m_reading->state = Reading::State::Dropped;
    }
    m_reading->waitUntilDone();
}

void ResumeOffer::offer()
{
    ProposalStore *store = m_keep.store.get();
    if (!store || m_reading)
        return;
    auto reading = std::make_shared<Reading>();
    m_reading = reading;
    // The document and its photo are read after the first frame, off this thread.
    runOffThread(
        m_platform.workers, &m_context,
        [reading, store, now = m_platform.clock->now()] {
            if (reading->take())
                reading->run(*store, now);
        },
        [this, reading] {
            if (m_reading == reading)
                arrive();
        });
}

void ResumeOffer::settle()
{
    if (!m_reading)
        return;
    if (m_reading->take())
        m_reading->run(*m_keep.store, m_platform.clock->now());
    else
        m_reading->waitUntilDone();
    arrive();
}

void ResumeOffer::arrive()
{
    const std::shared_ptr<Reading> reading = std::exchange(m_reading, nullptr);
    if (reading->tellBad)
        m_stage.showPanel(u"resumeErrorWindow"_s);
    // A closed proposal stays in the library, never offered.
    if (reading->loaded.status != ProposalStore::Loaded::Status::Ok)
        return;
    offered = std::move(reading->loaded.proposal);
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
