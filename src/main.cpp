// Launches the proposal application full screen on the stage.
#include "StartFrame.h"
#include "app/Launch.h"
#include "app/Version.h"
#include "app/Window.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Options
{
    bool windowed = false;
    bool firstFrameExit = false;
};

// The command line, read with a core application alone: --help, --version and
// a wrong option print and leave without a display.
Options readOptions(const QCoreApplication &app)
{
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
    return {parser.isSet(windowed), parser.isSet(firstFrameExit)};
}

// Where a window can be shown: a later launch that could not hand itself over
// says so there too.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        return !qEnvironmentVariableIsEmpty("DISPLAY") ||
               !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return !platform.startsWith("offscreen") && !platform.startsWith("minimal");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setApplicationName(u"zyv-proposal"_s);
    QGuiApplication::setApplicationDisplayName(QString::fromUtf16(zyv::appDisplayName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zyv::appVersion));

    // Before any window, stage or store: the options, and one instance per
    // user on the data folder. A later launch hands itself to the running
    // one and leaves without reading or writing the proposal kept there.
    Options options;
    std::optional<zyv::QtSingleInstance> instance;
    zyv::SingleInstance::Claim claim;
    {
        QCoreApplication core(argc, argv);
        options = readOptions(core);
        instance.emplace(zyv::QtDataFolder().path());
        claim = instance->claim();
    }
    if (claim == zyv::SingleInstance::Claim::HandedOver) {
        std::fputs("zyv-proposal is already running: its window was brought to the front.\n",
                   stderr);
        return 0;
    }
    if (claim == zyv::SingleInstance::Claim::Refused) {
        std::fputs("zyv-proposal is already running for this user, but it did not answer: "
                   "switch to its window, or end it before starting again.\n",
                   stderr);
        if (!hasDisplay())
            return 1;
        QApplication app(argc, argv);
        QApplication::setFont(zyv::theme::font(zyv::theme::kBody));
        zyv::AlreadyRunningWindow window;
        window.setWindowTitle(QApplication::applicationDisplayName());
        window.show();
        app.exec();
        return 1;
    }

    QApplication app(argc, argv);
    // The installed desktop entry's name and icon: docks and task bars match
    // the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZYV_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" ZYV_APP_ID ".svg")));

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
    if (claim == zyv::SingleInstance::Claim::Held)
        instance->listen([&launch](const QString &token) { launch.bringToFront(token); });
    if (options.firstFrameExit)
        QObject::connect(&view, &zyv::StageView::firstFramePainted, [] {
            std::fputs("frame\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    view.setWindowTitle(QApplication::applicationDisplayName());
    if (options.windowed) {
        view.resize(zyv::kStageWidth, zyv::kStageHeight);
        view.show();
    } else {
        // Without a window manager a full-screen request alone keeps the default size.
        view.setGeometry(view.screen()->geometry());
        view.showFullScreen();
    }
    return app.exec();
}
