#include "app/StageAhead.h"

#include <QThread>

namespace zyv {

StageAhead::StageAhead(const QStringList &imageFolders) : m_built(m_promise.get_future())
{
    design::readyForBuildApart();
    m_thread = std::thread([this, imageFolders, here = QThread::currentThread()] {
        design::BuiltStage built = design::buildStageApart(imageFolders);
        built.moveToThread(here);
        // Told before the thread ends: its ending is not waited for.
        m_promise.set_value(std::move(built));
    });
}

StageAhead::~StageAhead()
{
    m_thread.join();
}

} // namespace zyv
