// Launches the proposal application full screen on the stage.
#include "StartFrame.h"
#include "app/ProposalApp.h"
#include "app/Version.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGraphicsScene>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"zyv-proposal"_s);
    QApplication::setApplicationDisplayName(QString::fromUtf16(zyv::appDisplayName));
    QApplication::setApplicationVersion(QString::fromLatin1(zyv::appVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prepares proposals for air-circulation fans: floor plan, layout, power-saving "
        "estimate, quotation and PNG export."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption windowed(u"windowed"_s,
                                      u"Open in a resizable window instead of full screen."_s);
    parser.addOption(windowed);
    // For the start-up benchmark: says "frame" once the first frame is painted, and leaves.
    QCommandLineOption firstFrameExit(u"first-frame-exit"_s, u"Exit after the first frame."_s);
    firstFrameExit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(firstFrameExit);
    parser.process(app);

    QApplication::setFont(zyv::theme::font(zyv::theme::kBody));
    // The application speaks Japanese: so do the platform's own dialogs (the
    // image file dialog where there is no camera).
    QTranslator qtTranslations;
    if (qtTranslations.load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    // The window shows the cover at once, from the frame rendered at build
    // time; the stage is built and started right after that frame, before any
    // touch is handled. A touch on that first cover does nothing.
    zyv::QtPlatform platform;
    std::unique_ptr<zyv::ProposalApp> proposal;
    QGraphicsScene startScene(0, 0, zyv::kStageWidth, zyv::kStageHeight);
    const QImage frame = zyv::startFrame();
    if (!frame.isNull())
        startScene.addItem(new zyv::StartFrameItem(frame));
    zyv::StageView view(&startScene);
    zyv::design::dressStageView(view);
    const auto buildAndStart = [&] {
        proposal = std::make_unique<zyv::ProposalApp>(platform.services());
        view.setScene(proposal->scene());
        proposal->startUp();
    };
    if (frame.isNull())
        buildAndStart();
    else
        QObject::connect(&view, &zyv::StageView::firstFramePainted, &view, buildAndStart,
                         Qt::QueuedConnection);
    if (parser.isSet(firstFrameExit))
        QObject::connect(&view, &zyv::StageView::firstFramePainted, [] {
            std::fputs("frame\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    view.setWindowTitle(QApplication::applicationDisplayName());
    if (parser.isSet(windowed)) {
        view.resize(zyv::kStageWidth, zyv::kStageHeight);
        view.show();
    } else {
        // Without a window manager a full-screen request alone keeps the default size.
        view.setGeometry(view.screen()->geometry());
        view.showFullScreen();
    }
    return app.exec();
}
