// Developer tool: renders every screen and window of the stage to PNG files,
// offscreen, for review. Usage: render-screens [output folder]
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

class Renderer
{
public:
    Renderer(ProposalApp &app, const QString &folder) : m_app(app), m_folder(folder) {}

    // Shows exactly the given panels, then writes the stage to <name>.png.
    void shot(const QString &name, const QStringList &shown, qreal scale = 1)
    {
        for (const QString &panel : ProposalApp::screenPanels())
            m_app.hidePanel(panel);
        for (const QString &panel : shown)
            m_app.showPanel(panel);
        QImage image(QSize(kStageWidth, kStageHeight) * scale, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        m_app.scene()->render(&painter, QRectF(QPointF(0, 0), image.size()),
                              QRectF(0, 0, kStageWidth, kStageHeight));
        painter.end();
        const QString path = QDir(m_folder).filePath(name + u".png"_s);
        if (!image.save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    }

private:
    ProposalApp &m_app;
    QString m_folder;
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
    ProposalApp app(platform.services());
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
    r.shot(u"05-drawing-scale"_s, {u"page05Shukushaku"_s});
    r.shot(u"06-room-size"_s, {u"page06RoomSizeSet"_s});
    r.shot(u"07-camera-start"_s, {u"page07CameraStart"_s});
    r.shot(u"08-paper-fit"_s, {u"page09ZumenFit"_s});
    r.shot(u"08-position"_s, {u"page10PosFit"_s});
    r.shot(u"08-free-ruler"_s, {u"page11FreeShukushaku"_s});
    r.shot(u"08-wall-tracing"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s});
    r.shot(u"08-placement"_s, {u"page13Haichi"_s, u"pageGrid"_s});
    r.shot(u"10-layout-tab"_s, {u"page13Haichi"_s, u"pageTab"_s});
    r.shot(u"10-summer"_s, {u"pageTab"_s, u"setsudenInput"_s, u"setsudenNatsu"_s, u"pageGraph"_s});
    r.shot(u"10-winter"_s, {u"pageTab"_s, u"setsudenInput"_s, u"setsudenFuyu"_s, u"pageGraph"_s});
    r.shot(u"10-annual"_s, {u"pageTab"_s, u"setsudenTsunen"_s, u"pageGraph"_s});
    r.shot(u"10-quotation"_s, {u"pageTab"_s, u"ctnMitsumori"_s});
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
