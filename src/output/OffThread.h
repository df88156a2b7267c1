// Work on the platform's workers, its end back on the user-interface thread;
// without workers, both at once on the calling thread.
#pragma once

#include "platform/Workers.h"

#include <QObject>

#include <functional>
#include <utility>

namespace zyv {

// first: ahead of the work still waiting (see Workers::runFirst).
inline void runOffThread(Workers *workers, QObject *context, std::function<void()> work,
                         std::function<void()> done, bool first = false)
{
    if (workers) {
        if (first)
            workers->runFirst(context, std::move(work), std::move(done));
        else
            workers->run(context, std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

// Work that mostly waits for the disk (see Workers::runFileWork).
inline void runFileWorkOffThread(Workers *workers, QObject *context, std::function<void()> work,
                                 std::function<void()> done)
{
    if (workers) {
        workers->runFileWork(context, std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

} // namespace zyv
