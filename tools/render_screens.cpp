// Developer tool: renders every screen and window of the stage to PNG files,
// offscreen, for review. Usage: render-screens [output folder]
#include "Shots.h"
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zyv;
using zyv::tools::Renderer;

namespace {

// The shots stage files of their own (the picker's images): never in the
// user's real home folder.
class ShotHome : public HomeFolder
{
public:
    QString path() const override { return m_dir.path(); }
    QString picturesPath() const override { return m_dir.filePath(u"Pictures"_s); }

private:
    QTemporaryDir m_dir;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(theme::font(theme::kBody));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screens"_s;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(folder));
        return 1;
    }

    QtPlatform platform;
    ShotHome home;
    Platform services = platform.services();
    services.home = &home;
    ProposalApp app(services);
    app.startUp();
    Renderer r(app, folder);

    r.shot(u"00-cover"_s, {u"page00Hyousi"_s});
    r.shot(u"00-cover@2x"_s, {u"page00Hyousi"_s}, 2);
    r.shot(u"01-top-menu"_s, {u"page01Top"_s});
    app.input(u"page02Registration/clientNameTB"_s)->setText(u"株式会社サンプル"_s);
    app.input(u"page02Registration/kaishaNameTB"_s)->setText(u"〇〇設備株式会社"_s);
    app.input(u"page02Registration/shitenNameTB"_s)->setText(u"東京支店"_s);
    app.input(u"page02Registration/TantoNameTB"_s)->setText(u"山田 太郎"_s);
    r.shot(u"02-registration"_s, {u"page02Registration"_s});
    r.shot(u"02-registration@2x"_s, {u"page02Registration"_s}, 2);
    r.shot(u"02-empty-name-question"_s, {u"page02Registration"_s, u"page02AlertWindow"_s});
    r.shot(u"03-ceiling"_s, {u"page03Ceil"_s});
    r.shot(u"04-drawing-choice"_s, {u"page04Zumen"_s});
    r.shot(u"04-return-top-confirmation"_s, {u"page04Zumen"_s, u"returnTopAlertWindow"_s});
    for (const QString &message :
         {u"message2"_s, u"message51"_s, u"message52"_s, u"message61"_s, u"message62"_s,
          u"message63"_s, u"message11"_s, u"message12"_s, u"message13"_s, u"message14"_s}) {
        for (const QString &other :
             {u"message2"_s, u"message51"_s, u"message52"_s, u"message61"_s, u"message62"_s,
              u"message63"_s, u"message11"_s, u"message12"_s, u"message13"_s, u"message14"_s})
            app.node(u"errorMsgWindow/"_s + other)->setVisible(other == message);
        r.shot(u"09-error-"_s + message, {u"page02Registration"_s, u"errorMsgWindow"_s});
    }
    app.label(u"leftOutWindow/tbLeftOutKinds"_s)
        ->setText(u"・空調機　床置　2台\n・ファン　VN-07　1台\n・ファン　VN-08　3台"_s);
    r.shot(u"09-left-out"_s, {u"page13Haichi"_s, u"leftOutWindow"_s});
    tools::planShots(r, app);
    tools::estimateShots(r, app);
    r.shot(u"11-saved-images"_s, {u"page14LoadImage"_s});
    r.shot(u"11-mail-prompt"_s, {u"pageTab"_s, u"ctnMitsumori"_s, u"page15deleteZumenFile"_s});
    r.shot(u"12-update"_s, {u"page01Top"_s, u"updateAlertWindow"_s});
    app.node(u"saveAlertWindow"_s)->setVisible(true);
    r.shot(u"12-saving"_s, {u"pageTab"_s, u"ctnMitsumori"_s});
    app.node(u"saveAlertWindow"_s)->setVisible(false);
    app.node(u"saveFinishWindow"_s)->setVisible(true);
    r.shot(u"12-saved"_s, {u"pageTab"_s, u"ctnMitsumori"_s});
    app.node(u"saveFinishWindow"_s)->setVisible(false);
    return 0;
}
