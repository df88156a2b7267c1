// The application on a shown stage as the benchmarks measure it: the real
// clock and workers, the other services the given doubles. ZYV_PAGES_NOW (ISO date
// and time) pins the time the clock tells, so that two builds' exports compare
// byte for byte.
#pragma once

#include "Doubles.h"
#include "app/ProposalApp.h"
#include "platform/Clock.h"
#include "platform/Workers.h"
#include "platform/stage/StageView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QUrl>

#include <functional>

namespace zyvbench {

class PinnableClock : public zyv::QtClock
{
public:
    QDateTime now() const override { return m_pinned.isValid() ? m_pinned : QtClock::now(); }

private:
    QDateTime m_pinned = QDateTime::fromString(qEnvironmentVariable("ZYV_PAGES_NOW"), Qt::ISODate);
};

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

    PinnableClock m_clock;
    zyv::QtWorkers m_workers; // before the application: drained after it goes
    zyv::ProposalApp m_app;
    zyv::StageView m_view;
    bool m_exposed = false;
};

// Lets the event loop run until the condition holds or the time is out.
inline bool waitFor(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// A registered proposal with the photographed plan at photo, fitted, its outline
// traced, on the placement screen; false when the photo did not decode in time.
inline bool stagePlanToPlacement(zyv::ProposalApp &app, const QString &photo, int ms)
{
    using namespace Qt::StringLiterals;
    app.clientName = u"テスト商事"_s;
    app.kashaName = u"〇〇設備株式会社"_s;
    app.shitenName = u"東京支店"_s;
    app.tantoName = u"山田 太郎"_s;
    app.syukusyakuMode = 1;
    app.syukusyakuNum = 100;
    app.onComplete(QUrl::fromLocalFile(photo));
    const bool decoded = waitFor([&app] { return app.photoHolder() != nullptr; }, ms);
    app.photoHaichiListenerInit();
    app.gotoPage10PosFit();
    app.gotoNextPageFrom10PosFit();
    for (QPointF corner : {QPointF(160, 180), QPointF(760, 182), QPointF(762, 420),
                           QPointF(880, 420), QPointF(882, 640), QPointF(158, 642)})
        app.addCorner(corner);
    app.addCorner({161, 181});
    app.gotoPage13Haichi();
    // The handlers are called without the taps that lead a user here, which
    // leave the cover and the opening screens behind: they go as those taps
    // take them, so that the stage shows what a user's does.
    for (const QString &left : {u"page00Hyousi"_s, u"page01Top"_s, u"page02Registration"_s,
                                u"page03Ceil"_s, u"page04Zumen"_s})
        if (app.isPanelShown(left))
            app.hidePanel(left);
    return decoded;
}

} // namespace zyvbench
