// Launches the proposal application full screen on the stage.
#include "app/ProposalApp.h"
#include "app/Version.h"
#include "app/Window.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"zyv-proposal"_s);
    QApplication::setApplicationDisplayName(u"ソルネファン ご提案書作成ツール"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(zyv::appVersion));
    // The installed desktop entry's name and icon: docks and task bars match
    // the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZYV_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" ZYV_APP_ID ".svg")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prepares proposals for air-circulation fans: floor plan, layout, power-saving "
        "estimate, quotation and PNG export."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption windowed(u"windowed"_s,
                                      u"Open in a resizable window instead of full screen."_s);
    parser.addOption(windowed);
    parser.process(app);

    QApplication::setFont(zyv::theme::font(zyv::theme::kBody));
    // The application speaks Japanese: so do the platform's own dialogs (the
    // image file dialog where there is no camera).
    QTranslator qtTranslations;
    if (qtTranslations.load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    zyv::QtPlatform platform;
    zyv::ProposalApp proposal(platform.services());
    zyv::StageView view(proposal.scene());
    QObject::connect(&view, &zyv::StageView::firstShown, &proposal, &zyv::ProposalApp::startUp);
    zyv::connectWindow(proposal, view);
    // Hidden helper windows of the stage's controls would keep a closed view's
    // application running: end it once the user has agreed.
    QObject::connect(&proposal, &zyv::ProposalApp::quitConfirmed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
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
