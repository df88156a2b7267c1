// The workers that run work off the user-interface thread: how many at once,
// and where and whether their ends run.
#include "platform/Workers.h"

#include <QAtomicInt>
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
                        QThread::msleep(20);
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
