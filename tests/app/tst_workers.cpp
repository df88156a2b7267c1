// The workers that run work off the user-interface thread: how many at once,
// and where and whether their ends run.
#include "platform/Workers.h"

#include <QAtomicInt>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace zyv;

class TestWorkers : public QObject
{
    Q_OBJECT
private slots:
    // A few threads at most, however many cores: each keeps fonts of its own.
    void fewThreadsAtOnceEachEndOnTheMainThread()
    {
        QAtomicInt running = 0, most = 0;
        int ended = 0;
        bool endsOnMain = true;
        // Each work waits (for a while at the most) until as many run as may
        // run at once: then they were at once, however the threads are timed.
        const int atOnce = std::max(1, std::min(QThread::idealThreadCount(), kMaxWorkerThreads));
        QSemaphore together;
        {
            QtWorkers workers;
            QObject context;
            for (int k = 0; k < 12; ++k)
                workers.run(
                    &context,
                    [&] {
                        const int now = ++running;
                        for (int seen = most.loadRelaxed();
                             now > seen && !most.testAndSetOrdered(seen, now);
                             seen = most.loadRelaxed()) {
                        }
                        if (now == atOnce)
                            together.release(atOnce);
                        together.tryAcquire(1, 5000);
                        --running;
                    },
                    [&] {
                        ++ended;
                        endsOnMain = endsOnMain && QThread::currentThread() == thread();
                    });
            QTRY_COMPARE(ended, 12);
        }
        QVERIFY(endsOnMain);
        QVERIFY(most.loadRelaxed() >= 1);
        QVERIFY(most.loadRelaxed() <=
                std::max(2, std::min(QThread::idealThreadCount(), kMaxWorkerThreads)));
        if (QThread::idealThreadCount() > kMaxWorkerThreads)
            QCOMPARE(most.loadRelaxed(), kMaxWorkerThreads);
    }

    // Work sent first starts ahead of the plain work still waiting.
    void firstWorkGoesAheadOfTheWaiting()
    {
        QtWorkers workers;
        QObject context;
        QSemaphore gate;
        QMutex lock;
        QStringList started;
        int ended = 0;
        const auto job = [&](const QString &name, bool wait) {
            return [&, name, wait] {
                {
                    QMutexLocker locked(&lock);
                    started.append(name);
                }
                if (wait)
                    gate.acquire();
            };
        };
        const auto end = [&] { ++ended; };
        const auto startedSoFar = [&] {
            QMutexLocker locked(&lock);
            return started;
        };
        // Every thread held, then two plain jobs and one first job waiting.
        const int threads = std::clamp(QThread::idealThreadCount(), 2, kMaxWorkerThreads);
        for (int k = 0; k < threads; ++k)
            workers.run(&context, job(QStringLiteral("held"), true), end);
        QTRY_COMPARE(startedSoFar().size(), threads);
        workers.run(&context, job(QStringLiteral("plain 1"), false), end);
        workers.run(&context, job(QStringLiteral("plain 2"), false), end);
        workers.runFirst(&context, job(QStringLiteral("first"), false), end);
        // One thread let go: it alone takes the waiting work, so the order it
        // starts them in is the order they were handed out. With all let go at
        // once, two jobs taken in order may still record their starts the other
        // way round.
        gate.release(1);
        QTRY_COMPARE(ended, 1 + 3);
        const QStringList waiting = startedSoFar().mid(threads);
        QCOMPARE(waiting.size(), 3);
        QCOMPARE(waiting.first(), QStringLiteral("first"));
        gate.release(threads - 1);
        QTRY_COMPARE(ended, threads + 3);
    }

    // Writing a file does not wait for a worker: with every worker busy it runs
    // at once, on the one thread of its own, and ends on the main thread.
    void fileWorkPassesBusyWorkers()
    {
        QtWorkers workers;
        QObject context;
        QSemaphore gate;
        QAtomicInt held = 0;
        int ended = 0;
        bool endsOnMain = true;
        QSet<QThread *> workerThreads, fileThreads;
        QMutex lock;
        const int threads = std::clamp(QThread::idealThreadCount(), 2, kMaxWorkerThreads);
        for (int k = 0; k < threads; ++k)
            workers.run(
                &context,
                [&] {
                    {
                        QMutexLocker locked(&lock);
                        workerThreads.insert(QThread::currentThread());
                    }
                    ++held;
                    gate.acquire();
                },
                [&] { ++ended; });
        QTRY_COMPARE(held.loadRelaxed(), threads);
        for (int k = 0; k < 3; ++k)
            workers.runFileWork(
                &context,
                [&] {
                    QMutexLocker locked(&lock);
                    fileThreads.insert(QThread::currentThread());
                },
                [&] {
                    ++ended;
                    endsOnMain = endsOnMain && QThread::currentThread() == thread();
                });
        QTRY_COMPARE(ended, 3); // while every worker is still held
        gate.release(threads);
        QTRY_COMPARE(ended, 3 + threads);
        QVERIFY(endsOnMain);
        QCOMPARE(fileThreads.size(), 1);
        QVERIFY(!workerThreads.intersects(fileThreads));
    }

    // An idle worker ends, and the copies of the fonts it drew with go with it.
    void anIdleWorkerEnds()
    {
        QtWorkers workers;
        QObject context;
        QAtomicInt ended = 0;
        bool done = false;
        workers.run(
            &context,
            [&] {
                QThread *thread = QThread::currentThread();
                QObject::connect(
                    thread, &QThread::finished, thread, [&ended] { ended = 1; },
                    Qt::DirectConnection);
            },
            [&] { done = true; });
        QTRY_VERIFY(done);
        QTRY_VERIFY_WITH_TIMEOUT(ended.loadRelaxed() == 1, kWorkerIdleMs * 3);
    }

    void noEndForAContextThatIsGone()
    {
        QtWorkers workers;
        bool ended = false;
        QAtomicInt worked = 0;
        {
            QObject context;
            workers.run(
                &context,
                [&] {
                    QThread::msleep(20);
                    worked = 1;
                },
                [&] { ended = true; });
        }
        QTRY_COMPARE(worked.loadRelaxed(), 1);
        QTest::qWait(50);
        QVERIFY(!ended);
    }
};

QTEST_MAIN(TestWorkers)
#include "tst_workers.moc"
