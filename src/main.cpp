// Launches the proposal application full screen on the stage.
#include "StartFrame.h"
#include "app/Launch.h"
#include "app/Version.h"
#include "app/Window.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"zyv-proposal"_s);
    QApplication::setApplicationDisplayName(QString::fromUtf16(zyv::appDisplayName));
    QApplication::setApplicationVersion(QString::fromLatin1(zyv::appVersion));
    // The installed desktop entry's name and icon: docks and task bars match
    // the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZYV_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" ZYV_APP_ID ".svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prepares proposals for air-circulation fans: floor plan, layout, power-saving "
        "estimate, quotation, and export as PNG pages and one PDF."_s);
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
    // time; the stage is built and started right after that frame.
    zyv::QtPlatform platform;
    zyv::StageView view(nullptr);
    zyv::design::dressStageView(view);
    zyv::Launch launch(view, zyv::startFrame(), platform.services());
    QObject::connect(&launch, &zyv::Launch::started, &app, [&] {
        zyv::connectWindow(*launch.app(), view);
        // Closing the view alone was seen to leave the process running: the
        // application ends once the user has agreed, whatever else still runs.
        QObject::connect(launch.app(), &zyv::ProposalApp::quitConfirmed, &app,
                         &QCoreApplication::quit, Qt::QueuedConnection);
    });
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
