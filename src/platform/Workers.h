// Work that runs off the user-interface thread, its end handed back to it.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace zyv {

class Workers
{
public:
    virtual ~Workers() = default;
    // Runs work on a worker thread, then done on the user-interface thread, unless the
    // context is gone by then. Work must not touch the scene or any widget.
    virtual void run(QObject *context, std::function<void()> work, std::function<void()> done) = 0;
    // As run, but ahead of the work still waiting: for the longest of many jobs,
    // so that it does not start last.
    virtual void runFirst(QObject *context, std::function<void()> work, std::function<void()> done)
    {
        run(context, std::move(work), std::move(done));
    }
    // As runFirst, for work that mostly waits for the disk (writing and syncing
    // files): it need not hold one of the few workers that draw and encode.
    virtual void runFileWork(QObject *context, std::function<void()> work,
                             std::function<void()> done)
    {
        runFirst(context, std::move(work), std::move(done));
    }
};

// At most this many workers: each thread that draws text opens the fonts anew
// (faces, glyph caches and its own memory arena; the theme's font files are read
// through one mapping, SharedFonts.h, and other fonts' files are mapped again by
// each), and the export draws its pages in workers. Two keep the export within
// its time on any machine (bench-export).
inline constexpr int kMaxWorkerThreads = 2;

// A worker idle this long ends, and the fonts it mapped go with it.
inline constexpr int kWorkerIdleMs = 2000;

// A pool of its own, one thread per core up to kMaxWorkerThreads, and one more
// thread for file work, which draws nothing; waits for running work when destroyed.
class QtWorkers : public Workers
{
public:
    QtWorkers();
    ~QtWorkers() override;
    void run(QObject *context, std::function<void()> work, std::function<void()> done) override;
    void runFirst(QObject *context, std::function<void()> work,
                  std::function<void()> done) override;
    // On a thread of its own, one job at a time.
    void runFileWork(QObject *context, std::function<void()> work,
                     std::function<void()> done) override;

private:
    void start(QThreadPool &pool, QObject *context, std::function<void()> work,
               std::function<void()> done, int priority);

    QThreadPool m_pool;
    QThreadPool m_files;
    QObject m_receiver; // lives on the user-interface thread
};

} // namespace zyv
