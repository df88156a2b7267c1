// The application on a shown stage as the benchmarks measure it: the real
// clock and workers, the other services the given doubles.
#pragma once

#include "Doubles.h"
#include "app/ProposalApp.h"
#include "platform/Clock.h"
#include "platform/Workers.h"
#include "platform/stage/StageView.h"

#include <QTest>

namespace zyvbench {

class ShownStage
{
public:
    explicit ShownStage(zyvtest::FakePlatform &doubles)
        : m_app(withRealTime(doubles)), m_view(m_app.scene())
    {
        QObject::connect(&m_view, &zyv::StageView::firstShown, &m_app, &zyv::ProposalApp::startUp);
        m_view.resize(zyv::kStageWidth, zyv::kStageHeight);
        m_view.show();
        m_exposed = QTest::qWaitForWindowExposed(&m_view);
    }

    zyv::ProposalApp &app() { return m_app; }
    zyv::StageView &view() { return m_view; }
    bool exposed() const { return m_exposed; }

private:
    zyv::Platform withRealTime(zyvtest::FakePlatform &doubles)
    {
        zyv::Platform platform = doubles.services();
        platform.clock = &m_clock;
        platform.workers = &m_workers;
        return platform;
    }

    zyv::QtClock m_clock;
    zyv::QtWorkers m_workers; // before the application: drained after it goes
    zyv::ProposalApp m_app;
    zyv::StageView m_view;
    bool m_exposed = false;
};

} // namespace zyvbench
