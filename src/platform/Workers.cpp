#include "platform/Workers.h"

#include <QPointer>
#include <QThread>

#include <algorithm>

#include <malloc.h>

namespace zyv {

QtWorkers::QtWorkers()
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, kMaxWorkerThreads));
    m_pool.setExpiryTimeout(kWorkerIdleMs);
    m_files.setMaxThreadCount(1);
    m_files.setExpiryTimeout(kWorkerIdleMs);
    // A photo or decode buffer freed by a worker goes back to the system at once:
    // glibc would otherwise raise its threshold after the first such free and keep
    // it in the worker's own arena. Pages, below the threshold, stay there to be
    // reused: fresh memory for each page cost the export more time than it saved.
    mallopt(M_MMAP_THRESHOLD, 6 * 1024 * 1024);
}

QtWorkers::~QtWorkers()
{
    m_pool.waitForDone();
    m_files.waitForDone();
}

void QtWorkers::run(QObject *context, std::function<void()> work, std::function<void()> done)
{
    start(m_pool, context, std::move(work), std::move(done), 0);
}

void QtWorkers::runFirst(QObject *context, std::function<void()> work, std::function<void()> done)
{
    start(m_pool, context, std::move(work), std::move(done), 1);
}

void QtWorkers::runFileWork(QObject *context, std::function<void()> work,
                            std::function<void()> done)
{
    start(m_files, context, std::move(work), std::move(done), 1);
}

void QtWorkers::start(QThreadPool &pool, QObject *context, std::function<void()> work,
                      std::function<void()> done, int priority)
{
    QPointer<QObject> guard(context);
    QObject *receiver = &m_receiver;
    pool.start(
        [receiver, guard, work = std::move(work), done = std::move(done)]() mutable {
            work();
            // The receiver outlives every job: the pool is drained before it goes.
            QMetaObject::invokeMethod(
                receiver,
                [guard, done = std::move(done)] {
                    if (guard)
                        done();
                },
                Qt::QueuedConnection);
        },
        priority);
}

} // namespace zyv
