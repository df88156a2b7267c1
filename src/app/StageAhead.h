// The stage's screens, built on a thread of their own from as early in the
// start as the platform exists, while the window and its first frame are made:
// nothing in their build needs the user-interface thread (see
// design::BuiltStage). The windows and free elements follow on the
// user-interface thread once the frame is out.
#pragma once

#include "design/BuiltStage.h"

#include <QStringList>

#include <future>
#include <thread>

namespace zyv {

class StageAhead
{
public:
    // imageFolders names the folders whose images can be opened; the objects
    // go to the thread this is made on.
    explicit StageAhead(const QStringList &imageFolders);
    ~StageAhead();
    StageAhead(const StageAhead &) = delete;
    StageAhead &operator=(const StageAhead &) = delete;

    // Waits until they are built; once.
    design::BuiltStage take() { return m_built.get(); }

private:
    std::promise<design::BuiltStage> m_promise;
    std::future<design::BuiltStage> m_built;
    std::thread m_thread;
};

} // namespace zyv
