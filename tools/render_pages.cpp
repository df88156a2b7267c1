// Developer tool: exports a staged proposal (room rectangle, walls, fans and
// air-conditioners, estimate and quotation) offscreen, for review of the pages.
// Usage: render-pages [output folder] [high | every-kind]
// ZYV_PAGES_NOW (ISO date and time) pins the pages' date, so that the pages of two
// builds can be compared byte for byte.
#include "StagedIcons.h"
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

// Pages go under the given folder instead of the user's home.
class FolderHome : public HomeFolder
{
public:
    explicit FolderHome(QString path) : m_path(std::move(path)) {}
    QString path() const override { return m_path; }

private:
    QString m_path;
};

// The machine's clock, but for the time it tells.
class PinnedClock : public QtClock
{
public:
    explicit PinnedClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

void choose(ProposalApp &app, const QString &path, int row)
{
    app.dropDown(path)->setCurrentIndex(row);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(theme::font(theme::kBody));
    const QString folder =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"pages"_s).absolutePath();
    const bool high = argc > 2 && qstrcmp(argv[2], "high") == 0;
    // One icon of each of the thirteen kinds besides: the legend at its fullest.
    const bool everyKind = argc > 2 && qstrcmp(argv[2], "every-kind") == 0;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(folder));
        return 1;
    }

    QtPlatform platform;
    FolderHome home(folder);
    Platform services = platform.services();
    services.home = &home;
    const QDateTime pinned =
        QDateTime::fromString(qEnvironmentVariable("ZYV_PAGES_NOW"), Qt::ISODate);
    PinnedClock clock(pinned);
    if (pinned.isValid())
        services.clock = &clock;
    // The staged proposal is not kept, nor is a real run's kept work offered.
    services.data = nullptr;
    ProposalApp app(services);
    app.startUp();
    app.clientName = u"株式会社サンプル"_s;
    app.kashaName = u"〇〇設備株式会社"_s;
    app.shitenName = u"東京支店"_s;
    app.tantoName = u"山田 太郎"_s;
    app.CeilHgihMode = high;

    // No drawing: an 18 m x 10.5 m room, its walls traced along the rectangle by the
    // button that does it.
    app.syukusyakuMode = 2;
    app.input(u"page06RoomSizeSet/roomSizeYokoTB"_s)->setText(u"18"_s);
    app.input(u"page06RoomSizeSet/roomSizeTateTB"_s)->setText(u"10.5"_s);
    app.makeAreaSq();
    app.gotoPage12WallLine();
    app.traceAreaSq();
    app.gotoPage13Haichi();
    const zyvtest::StagedIcon placed[] = {
        {&ProposalApp::addAir04, &app.myAirArr[4], {200, 300}, 0},
        {&ProposalApp::addAir04, &app.myAirArr[4], {200, 500}, 0},
        {&ProposalApp::addAir06, &app.myAirArr[6], {600, 220}, 90},
        {&ProposalApp::addPacIcon01, &app.myPacArr[1], {420, 330}, 0},
        {&ProposalApp::addPacIcon01, &app.myPacArr[1], {420, 500}, 0},
        {&ProposalApp::addPacIcon04, &app.myPacArr[4], {760, 480}, 0},
    };
    zyvtest::stageIcons(app, placed);
    if (everyKind) {
        void (ProposalApp::*const fans[])() = {&ProposalApp::addAir01, &ProposalApp::addAir02,
                                               &ProposalApp::addAir03, &ProposalApp::addAir05,
                                               &ProposalApp::addAir07, &ProposalApp::addAir08};
        void (ProposalApp::*const pacs[])() = {
            &ProposalApp::addPacIcon02, &ProposalApp::addPacIcon03, &ProposalApp::addPacIcon05};
        for (auto add : fans)
            (app.*add)();
        for (auto add : pacs)
            (app.*add)();
        // The new icons, still where they appeared, set out 50 apart in two rows.
        qreal x = 480;
        for (int kind = 1; kind <= 8; ++kind)
            for (Clip *icon : app.myAirArr[kind])
                if (icon->x() == app.addPosX)
                    icon->setPos(x += 50, 600);
        for (int kind = 1; kind <= 5; ++kind)
            for (Clip *icon : app.myPacArr[kind])
                if (icon->x() == app.addPosX)
                    icon->setPos(x += 50, 420);
    }
    zyvtest::placeEveryFan(app);
    app.gotoPageTab();
    // Fittings for the fans and one inverter.
    choose(app, u"ctnMitsumori/CbBuzaiNum01"_s, 3);
    choose(app, u"ctnMitsumori/CbBuzaiNum06"_s, 1);
    app.MitsumoriCalc();
    app.MitsumoriView();

    // The pages are written off the user-interface thread: wait for the end.
    QEventLoop loop;
    QObject::connect(&app, &ProposalApp::exportFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    app.save();
    if (app.isExporting())
        loop.exec();
    if (!app.node(u"saveFinishWindow"_s)->isVisible())
        std::fprintf(stderr, "the export failed\n");
    QDirIterator it(folder + u"/ZYVFan"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        std::printf("%s\n", qPrintable(it.next()));
    return 0;
}
