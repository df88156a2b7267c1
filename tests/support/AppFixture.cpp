/*
 * Starts the application on fake platform services and drives it through its stage view as a
 * finger would. The view shows the scene that the application owns, so the application is made
 * first and the view is destroyed first. Touches and picks look a control up by path in the
 * application and pass it to the stage driver, which works on the current view. The free functions
 * let delayed work finish and translate form rows into picks.
 */
#include "AppFixture.h"

#include "design/Screens.h"
#include "model/ProposalStore.h"

#include <QTest>

namespace zyvtest {

// The comma expression runs prepare before the application is made, so the application already
// starts with the doubles as the test set them.
AppFixture::AppFixture(const std::function<void(FakePlatform &)> &prepare,
                       zyv::ProposalApp::Build build)
    : m_build(build), m_app((prepare ? prepare(m_platform) : void(),
                             std::make_unique<zyv::ProposalApp>(m_platform.services(), build))),
      m_view(std::make_unique<zyv::StageView>(m_app->scene())), m_driver(m_view.get())
{
    start();
}

void AppFixture::restart()
{
    m_view.reset();
    m_app.reset();
    m_app = std::make_unique<zyv::ProposalApp>(m_platform.services(), m_build);
    m_view = std::make_unique<zyv::StageView>(m_app->scene());
    // The driver holds a pointer to the view, so a new view needs a new driver. The platform is
    // left alone: its clock, data folder and records carry over.
    m_driver = StageDriver(m_view.get());
    start();
}

void AppFixture::start()
{
    zyv::design::dressStageView(*m_view);
    // Connected before show(), so that the first showing cannot pass without starting the
    // application.
    QObject::connect(m_view.get(), &zyv::StageView::firstShown, m_app.get(),
                     &zyv::ProposalApp::startUp);
    m_view->resize(zyv::kStageWidth, zyv::kStageHeight);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        qWarning("stage view was not exposed");
}

AppFixture::~AppFixture()
{
    m_view.reset();
    m_app.reset();
}

void AppFixture::press(const QString &path)
{
    // The finger lifts where it touched: a screen that the press has parked
    // gets no release.
    tap(path);
}

void AppFixture::tap(const QString &path)
{
    QGraphicsObject *item = m_app->node(path);
    // On an unknown path this records a failure and returns from tap() only; the calling test
    // function runs on.
    QVERIFY2(item, qPrintable(path));
    m_driver.tap(item);
}

void AppFixture::pick(const QString &path, int row)
{
    m_driver.pick(m_app->dropDown(path), row);
}

void AppFixture::type(const QString &path, const QString &text)
{
    m_driver.type(m_app->input(path), text);
}

void AppFixture::openResultTabs(bool highCeiling)
{
    tap(QStringLiteral("page00Hyousi"));
    m_app->hidePanel(QStringLiteral("page01Top"));
    m_app->showPanel(QStringLiteral("page13Haichi"));
    // The ceiling mode is set before the tabs open, so that opening them already finds it.
    m_app->CeilHgihMode = highCeiling;
    m_app->openResultTabs();
}

QStringList AppFixture::shownAmong(const QStringList &names) const
{
    QStringList shown;
    for (const QString &name : names) {
        // A name without a node is skipped silently, so a misspelt name looks the same as a hidden
        // panel.
        QGraphicsObject *item = m_app->node(name);
        if (item && item->x() == 0 && item->isVisible())
            shown.append(name);
    }
    return shown;
}

void settle(AppFixture &f)
{
    // The order matters: the timer has to fire before there are writes to wait for, and their
    // outcome is posted to the application only after that.
    f.platform().clock.advance(1000);
    if (zyv::ProposalStore *store = f.app().proposalStore())
        store->waitForWrites();
    // How the writes went reaches the application.
    QCoreApplication::sendPostedEvents(&f.app());
}

void awaitOffer(AppFixture &f)
{
    f.app().settleResumeReading();
}

QString tabFor(const QString &path)
{
    if (path.startsWith(QStringLiteral("ctnMitsumori/")))
        return QStringLiteral("pageTab/BtnMitsumori");
    if (path.startsWith(QStringLiteral("setsudenFuyu/")))
        return QStringLiteral("pageTab/BtnSetsudenFuyu");
    // Other paths, the form rows in setsudenInput/ among them, fall to this tab.
    return QStringLiteral("pageTab/BtnSetsudenNatsu");
}

void pickFormRow(AppFixture &f, int row, const FormRowPicks &picks)
{
    const auto pick = [&f, row](const char *prefix, int index) {
        f.pick(QStringLiteral("setsudenInput/") +
                   zyv::ProposalApp::rowName(QString::fromLatin1(prefix), row),
               index);
    };
    pick("CbPacType", picks.pacType);
    pick("CbPacName", picks.pacName);
    pick("CbPacNum", picks.pacNum);
    pick("CbZyvName", picks.zyvName);
    pick("CbZyvNum", picks.zyvNum);
}

} // namespace zyvtest
