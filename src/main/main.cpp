// Launches the proposal application full screen on the stage.
#include "StartFrame.h"
#include "app/Launch.h"
#include "app/Window.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/WindowTextHeights.h"
#include "model/Version.h"
#include "platform/Platform.h"
#include "platform/SharedFonts.h"
#include "platform/SingleInstance.h"
#include "platform/StartWarmUp.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

struct Options
{
    bool windowed = false;
    bool firstFrameExit = false;
    bool firstTapExit = false;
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
    // For the start-up benchmark: taps the cover from the first frame on, says
    // "tap" once the cover's own handler has taken one, and leaves.
    QCommandLineOption firstTapExit(u"first-tap-exit"_s, u"Exit after the first handled tap."_s);
    firstTapExit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(firstTapExit);
    parser.process(app);
    return {parser.isSet(windowed), parser.isSet(firstFrameExit), parser.isSet(firstTapExit)};
}

// The options a launcher or the benchmark gives, read without the parser and
// its core application (a start saves their making); anything else, --help
// and --version among it, goes to readOptions.
std::optional<Options> plainOptions(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--windowed")
            options.windowed = true;
        else if (argument == "--first-frame-exit")
            options.firstFrameExit = true;
        else if (argument == "--first-tap-exit")
            options.firstTapExit = true;
        else
            return std::nullopt;
    }
    return options;
}

// Where a window can be seen: with the application object, its platform;
// before it, the environment the platform would connect to.
bool hasDisplay()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QString platform = QGuiApplication::platformName();
        return platform != u"offscreen"_s && platform != u"minimal"_s;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        return !qEnvironmentVariableIsEmpty("DISPLAY") ||
               !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return !platform.startsWith("offscreen") && !platform.startsWith("minimal");
}

// A later launch says where it went; where the running one did not answer,
// in a window too where there is a display. Returns whether that window is up.
bool sayAlreadyRunning(zyv::SingleInstance::Claim claim,
                       std::unique_ptr<zyv::AlreadyRunningWindow> &window)
{
    if (claim == zyv::SingleInstance::Claim::HandedOver) {
        std::fputs("zyv-proposal is already running: its window was brought to the front.\n",
                   stderr);
        return false;
    }
    std::fputs("zyv-proposal is already running for this user, but it did not answer: "
               "switch to its window, or end it before starting again.\n",
               stderr);
    if (!hasDisplay())
        return false;
    // Closing it ends this launch, as not started.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                     [] { QCoreApplication::exit(1); });
    window = std::make_unique<zyv::AlreadyRunningWindow>();
    window->setWindowTitle(QApplication::applicationDisplayName());
    window->show();
    return true;
}

// A tap on the middle of the cover, posted as the window system would; another
// follows once the event loop is free again, until the process leaves.
void tapCoverUntilHandled(QWidget *viewport, QPoint at)
{
    const QPointF global = viewport->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(viewport,
                                new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(viewport,
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTimer::singleShot(0, viewport, [viewport, at] { tapCoverUntilHandled(viewport, at); });
}

void setAppIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" ZYV_APP_ID ".svg")));
}

int exitStatus(zyv::SingleInstance::Claim claim)
{
    return claim == zyv::SingleInstance::Claim::HandedOver ? 0 : 1;
}

bool givenUp(zyv::SingleInstance::Claim claim)
{
    return claim == zyv::SingleInstance::Claim::HandedOver ||
           claim == zyv::SingleInstance::Claim::Refused;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setApplicationName(u"zyv-proposal"_s);
    QGuiApplication::setApplicationDisplayName(QString::fromUtf16(zyv::appDisplayName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zyv::appVersion));

    // The options first, with a core application alone: --help, --version and
    // a wrong option need no display. One instance per user on the data
    // folder is decided before the stage and the store are made: a later
    // launch hands itself to the running one and leaves without reading or
    // writing the proposal kept there. Where the folder holds a lock already,
    // that is decided here, before any window; otherwise the lock is taken
    // while the first frame goes out, and Launch finishes the claim.
    Options options;
    std::optional<zyv::FontconfigWarmUp> fontconfig;
    std::optional<zyv::QtSingleInstance> instance;
    std::optional<zyv::SingleInstance::Claim> claim;
    {
        std::optional<QCoreApplication> core;
        if (const std::optional<Options> plain = plainOptions(argc, argv)) {
            options = *plain;
        } else {
            core.emplace(argc, argv);
            options = readOptions(*core);
        }
        fontconfig.emplace();
        instance.emplace(zyv::QtDataFolder().path());
        if (instance->lockStands()) {
            // Asking the running one goes through a local socket, with the core application.
            if (!core)
                core.emplace(argc, argv);
            claim = instance->claim();
        } else
            instance->holdInBackground();
    }
    if (claim && givenUp(*claim)) {
        std::unique_ptr<zyv::AlreadyRunningWindow> window;
        if (*claim == zyv::SingleInstance::Claim::HandedOver || !hasDisplay()) {
            sayAlreadyRunning(*claim, window);
            return exitStatus(*claim);
        }
        QApplication app(argc, argv);
        QApplication::setFont(zyv::theme::font(zyv::theme::kBody));
        sayAlreadyRunning(*claim, window);
        QApplication::exec();
        window.reset();
        return exitStatus(*claim);
    }

    QApplication app(argc, argv);
    std::unique_ptr<zyv::AlreadyRunningWindow> alreadyRunning;
    // The installed desktop entry's name and icon: docks and task bars match
    // the window to them. The icon follows once the stage is started (its SVG
    // engine takes a millisecond to load), behind the input waiting by then.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZYV_APP_ID));

    QApplication::setFont(zyv::theme::font(zyv::theme::kBody));
    // The application speaks Japanese: so do the platform's own dialogs (the
    // image file dialog where there is no camera).
    QTranslator qtTranslations;
    if (qtTranslations.load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    // The window shows the cover at once, from the frame rendered at build
    // time; the stage's screens are built meanwhile on a thread of their own,
    // and the stage is finished and started right after that frame.
    zyv::QtPlatform platform;
    const QStringList imageFolders = zyv::ProposalApp::imageFolderLabels(platform.services());
    auto stageAhead = std::make_unique<zyv::StageAhead>(imageFolders);
    // The fonts, the windows' text (naming the image folders as the screens
    // do) and the TLS library get ready while the first frame goes out.
    // The windows' text heights are kept in the cache folder for the next start;
    // then the font files are shared by every thread that lays text out after.
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const bool cacheAtHand = QDir().mkpath(cacheFolder);
    const QString heightsFile =
        cacheAtHand ? QDir(cacheFolder).filePath(u"window-text-heights.json"_s) : QString();
    zyv::StartWarmUp warmUp(*fontconfig, [imageFolders, heightsFile] {
        zyv::design::layOutWindowTextsAhead(imageFolders, heightsFile);
        zyv::shareFontFiles(zyv::theme::kFontFamily);
    });
    zyv::StageView view(nullptr);
    zyv::design::dressStageView(view);
    // The stage's first text waits for fontconfig rather than loading it a second time.
    QObject::connect(
        &view, &zyv::StageView::firstFramePainted, &app, [&fontconfig] { fontconfig->wait(); },
        Qt::QueuedConnection);
    // Launch finishes the claim (held already, or taken in the background).
    const bool unguarded = claim == zyv::SingleInstance::Claim::Unguarded;
    zyv::Launch launch(view, zyv::startFrame(), platform.services(),
                       unguarded ? nullptr : &*instance, std::move(stageAhead));
    // Another launch took the lock first, in the moment this one took to start.
    QObject::connect(&launch, &zyv::Launch::handedOver, &app, [&](int given) {
        const auto said = zyv::SingleInstance::Claim(given);
        view.hide();
        setAppIcon();
        if (!sayAlreadyRunning(said, alreadyRunning))
            QCoreApplication::exit(exitStatus(said));
    });
    QObject::connect(&launch, &zyv::Launch::started, &app, [&] {
        QTimer::singleShot(0, &app, setAppIcon);
        zyv::connectWindow(*launch.app(), view);
        // Closing the view alone was seen to leave the process running: the
        // application ends once the user has agreed, whatever else still runs.
        QObject::connect(launch.app(), &zyv::ProposalApp::quitConfirmed, &app,
                         &QCoreApplication::quit, Qt::QueuedConnection);
    });
    if (options.firstFrameExit)
        QObject::connect(&view, &zyv::StageView::firstFramePainted, [&instance] {
            std::fputs("frame\n", stdout);
            std::fflush(stdout);
            // Gives up the lock as a quit does, so that each start measured is a first.
            instance.reset();
            std::_Exit(0);
        });
    if (options.firstTapExit) {
        QObject::connect(&view, &zyv::StageView::firstFramePainted, &view, [&view] {
            tapCoverUntilHandled(view.viewport(), view.mapFromScene(zyv::kStageWidth / 2.0,
                                                                    zyv::kStageHeight / 2.0));
        });
        // Connected after the application's own: it runs once that handler has.
        QObject::connect(&launch, &zyv::Launch::started, &app, [&launch, &instance, &warmUp] {
            QObject::connect(launch.app()->clip(u"page00Hyousi"_s), &zyv::Clip::tapped, [&] {
                if (!launch.app()->isPanelShown(u"page01Top"_s))
                    return;
                std::fputs("tap\n", stdout);
                std::fflush(stdout);
                // What the start keeps for the next one is written whole, as after a quit.
                warmUp.finish();
                launch.finishKeeping();
                instance.reset();
                std::_Exit(0);
            });
        });
    }
    // The executable itself names the frame it holds: a build of its own scales its own.
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QByteArray frameIdentity =
        QByteArray(zyv::appVersion) + ' ' + QByteArray::number(executable.size()) + ' ' +
        QByteArray::number(executable.lastModified().toMSecsSinceEpoch());
    if (cacheAtHand)
        launch.keepScaledFrames(cacheFolder, frameIdentity);
    view.setWindowTitle(QApplication::applicationDisplayName());
    if (options.windowed) {
        view.resize(zyv::kStageWidth, zyv::kStageHeight);
        view.show();
    } else {
        // Without a window manager a full-screen request alone keeps the default size.
        view.setGeometry(view.screen()->geometry());
        view.showFullScreen();
    }
    const int status = app.exec();
    // The channel closes while the application object lives; the lock goes with it.
    alreadyRunning.reset();
    instance.reset();
    return status;
}
