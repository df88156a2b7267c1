// Review shots of the floor-plan screens, staged with a photographed plan
// drawing, the ruler, a traced outline and the room rectangle.
#include "Shots.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace zyv::tools {

namespace {

// Walls of the drawn office, as fractions of the sheet.
const QList<QPointF> kWalls = {{0.12, 0.14}, {0.78, 0.14}, {0.78, 0.52},
                               {0.9, 0.52},  {0.9, 0.86},  {0.12, 0.86}};
// The sheet's place in the photo, as fractions of the photo.
// An A3 sheet (1 : 1.414) with some desk around it.
const QRectF kSheetInPhoto(0.0545, 0.08, 0.891, 0.84);

// A photo of an A3 plan drawing lying on a desk.
QImage photographedPlan(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient desk(0, 0, size.width(), size.height());
    desk.setColorAt(0, QColor(0x8A, 0x74, 0x5C));
    desk.setColorAt(1, QColor(0x6E, 0x5A, 0x46));
    p.fillRect(image.rect(), desk);
    const QRectF sheet(kSheetInPhoto.x() * size.width(), kSheetInPhoto.y() * size.height(),
                       kSheetInPhoto.width() * size.width(),
                       kSheetInPhoto.height() * size.height());
    p.fillRect(sheet.translated(10, 14), QColor(0, 0, 0, 60));
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0, QColor(0xFA, 0xF8, 0xF2));
    paper.setColorAt(1, QColor(0xE6, 0xE2, 0xD8));
    p.fillRect(sheet, paper);
    const qreal u = sheet.height() / 100;
    const auto at = [&sheet](qreal fx, qreal fy) {
        return QPointF(sheet.left() + fx * sheet.width(), sheet.top() + fy * sheet.height());
    };
    const QColor ink(0x2A, 0x2A, 0x2E);
    p.setPen(QPen(ink, 0.3 * u));
    p.drawRect(sheet.adjusted(2 * u, 2 * u, -2 * u, -2 * u));
    QPolygonF walls;
    for (const QPointF &f : kWalls)
        walls << at(f.x(), f.y());
    p.setPen(QPen(ink, 1.1 * u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(walls);
    p.setPen(QPen(ink, 0.5 * u));
    p.drawLine(at(0.5, 0.14), at(0.5, 0.42));
    p.drawLine(at(0.5, 0.42), at(0.6, 0.42));
    p.drawArc(QRectF(at(0.6, 0.36), QSizeF(0.12 * sheet.height(), 0.12 * sheet.height())), 90 * 16,
              90 * 16);
    p.setPen(QPen(QColor(0x66, 0x66, 0x6A), 0.25 * u));
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(at(0.17 + k * 0.12, 0.56 + row * 0.14),
                              QSizeF(0.08 * sheet.width(), 0.08 * sheet.height())));
    p.drawLine(at(0.12, 0.93), at(0.78, 0.93));
    p.drawLine(at(0.12, 0.91), at(0.12, 0.95));
    p.drawLine(at(0.78, 0.91), at(0.78, 0.95));
    p.drawLine(at(0.05, 0.14), at(0.05, 0.86));
    p.drawLine(at(0.04, 0.14), at(0.06, 0.14));
    p.drawLine(at(0.04, 0.86), at(0.06, 0.86));
    QFont font(u"Noto Sans CJK JP"_s);
    font.setPixelSize(int(2.4 * u));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(at(0.12, 0.895), at(0.78, 0.925)), Qt::AlignCenter, u"12,000"_s);
    p.drawText(QRectF(at(0.2, 0.24), at(0.45, 0.34)), Qt::AlignCenter, u"事務所"_s);
    p.drawText(QRectF(at(0.55, 0.2), at(0.75, 0.3)), Qt::AlignCenter, u"倉庫"_s);
    p.drawText(QRectF(at(0.6, 0.9), at(0.97, 0.97)), Qt::AlignRight | Qt::AlignVCenter,
               u"1階平面図　S=1/100"_s);
    return image;
}

// Where a wall corner of the drawing lies on the stage with the photo at home.
QPointF onStage(QPointF wallFraction, QSize photoSize)
{
    const double scale = 636.0 / photoSize.height();
    const QRectF photo(475 - photoSize.width() * scale / 2, 80, photoSize.width() * scale, 636);
    const QRectF sheet(photo.left() + kSheetInPhoto.x() * photo.width(),
                       photo.top() + kSheetInPhoto.y() * photo.height(),
                       kSheetInPhoto.width() * photo.width(),
                       kSheetInPhoto.height() * photo.height());
    return {sheet.left() + wallFraction.x() * sheet.width(),
            sheet.top() + wallFraction.y() * sheet.height()};
}

bool waitForPhoto(ProposalApp &app)
{
    QDeadlineTimer deadline(10000);
    while (!app.photoHolder() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return app.photoHolder() != nullptr;
}

} // namespace

void planShots(Renderer &r, ProposalApp &app)
{
    r.shot(u"05-drawing-scale"_s, {u"page05Shukushaku"_s});
    r.shot(u"07-camera-start"_s, {u"page07CameraStart"_s});

    QTemporaryDir dir;
    const QSize photoSize(2400, 1800);
    const QString photoPath = dir.filePath(u"plan.jpg"_s);
    photographedPlan(photoSize).save(photoPath, "JPEG", 90);
    app.onComplete(QUrl::fromLocalFile(photoPath));
    if (!waitForPhoto(app))
        std::fprintf(stderr, "the staged photo did not decode\n");

    // Paper fit: an A3 drawing at 1:100, the photo being fitted.
    app.syukusyakuMode = 1;
    app.syukusyakuNum = 100;
    app.photoHaichiListenerInit();
    app.node(u"containerPhoto"_s)->setPos(468, 392);
    app.node(u"containerPhoto"_s)->setScale(1.04);
    app.node(u"photo_mask"_s)->setOpacity(app.photoMaskAlpha);
    for (const QString &name : {u"sq"_s, u"memori0m"_s, u"memori10m"_s})
        app.node(name)->setVisible(false);
    r.shot(u"08-paper-fit"_s, {u"page09ZumenFit"_s});
    app.node(u"photoErrorWindow"_s)->setVisible(true);
    r.shot(u"08-photo-error"_s, {u"page09ZumenFit"_s});
    app.returnPhotoErrorWindow();

    // No camera: the stored images in the stage's own picker.
    {
        const QDir home(app.platform().home->path());
        const QStringList names = {u"Pictures/図面_1階.jpg"_s,
                                   u"Pictures/図面_2階.jpg"_s,
                                   u"Download/サンプル様_07_図面.png"_s,
                                   u"事務所レイアウト.jpg"_s,
                                   u"Pictures/倉庫.png"_s,
                                   u"Download/scan_0012.jpg"_s};
        for (int k = 0; k < names.size(); ++k) {
            const QString path = home.filePath(names.at(k));
            QDir().mkpath(QFileInfo(path).path());
            photographedPlan(k % 2 ? QSize(1600, 1200) : QSize(1200, 1600)).save(path);
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime(QDate(2026, 1, 7), QTime(9, 0)).addSecs(-3600 * k * 7),
                                 QFileDevice::FileModificationTime);
        }
        app.photoPickerOpen({});
        QDeadlineTimer deadline(10000);
        const auto allShown = [&app, &names] {
            for (int k = 1; k <= names.size(); ++k)
                if (!app.node(ProposalApp::rowName(u"photoPickerWindow/photoPickerTile"_s, k) +
                              u"/photoPickerThumb"_s))
                    return false;
            return true;
        };
        while (!deadline.hasExpired() && !allShown())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        r.shot(u"08-photo-picker"_s, {u"page10PosFit"_s});
        app.photoPickerCancel();
    }

    // Position: the bar from the paper.
    app.photoHaichiListenerInit();
    app.gotoPage10PosFit();
    r.shot(u"08-position"_s, {u"page10PosFit"_s});

    // Free ruler over the drawing's 12 m dimension line, taken as 10 m here.
    app.syukusyakuMode = 0;
    app.gotoNextPageFrom10PosFit();
    app.node(u"RBall"_s)->setX(384);
    app.SliderBallMove();
    r.shot(u"08-free-ruler"_s, {u"page11FreeShukushaku"_s});
    app.returnFrom11FreeShukushaku();

    // Tracing: four corners tapped, then the outline closed.
    app.syukusyakuMode = 1;
    app.gotoPage10PosFit();
    app.gotoNextPageFrom10PosFit();
    for (int k = 0; k < 4; ++k)
        app.addCorner(onStage(kWalls[k], photoSize) + QPointF(3, 4));
    r.shot(u"08-wall-tracing"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s});
    r.shot(u"08-wall-tracing@2x"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s}, 2);
    for (int k = 4; k < kWalls.size(); ++k)
        app.addCorner(onStage(kWalls[k], photoSize) + QPointF(-2, 3));
    app.addCorner(onStage(kWalls[0], photoSize) + QPointF(6, -5));
    r.shot(u"08-wall-tracing-closed"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s});
    app.gotoPage13Haichi();
    // A few icons placed by hand: fans facing along the room, one turned down;
    // two of them blow against a wall.
    struct Placed
    {
        void (ProposalApp::*add)();
        QList<Clip *> *list;
        QPointF at;
        qreal rotation;
    };
    const Placed placed[] = {
        {&ProposalApp::addAir04, &app.myAirArr[4], {260, 300}, 0},
        {&ProposalApp::addAir04, &app.myAirArr[4], {620, 500}, 0},
        {&ProposalApp::addAir06, &app.myAirArr[6], {600, 300}, 90},
        {&ProposalApp::addPacIcon01, &app.myPacArr[1], {420, 330}, 0},
        {&ProposalApp::addPacIcon04, &app.myPacArr[4], {700, 480}, 0},
        {&ProposalApp::addAir01, &app.myAirArr[1], {980, 140}, 0},
    };
    for (const Placed &p : placed) {
        (app.*p.add)();
        p.list->last()->setPos(p.at);
        p.list->last()->setRotation(p.rotation);
    }
    // Each fan let go where it stands, so its airflow stops at the wall it faces.
    for (int kind = 1; kind <= 8; ++kind)
        for (Clip *fan : app.myAirArr[kind])
            app.place(fan);
    r.shot(u"08-placement"_s, {u"page13Haichi"_s, u"pageGrid"_s});
    app.deleteWind();

    // No drawing: the room size and its rectangle.
    app.input(u"page06RoomSizeSet/roomSizeYokoTB"_s)->setText(u"18"_s);
    app.input(u"page06RoomSizeSet/roomSizeTateTB"_s)->setText(u"10.5"_s);
    app.gotoPage12WallLine();
    app.gotoNextPageFrom12WallLine();
    app.gotoPage06RoomSizeSet();
    r.shot(u"06-room-size"_s, {u"page06RoomSizeSet"_s});
    app.makeAreaSq();
    app.lineDelete();
    app.addCorner({80, 170});
    app.addCorner({868, 175});
    app.addCorner({872, 622});
    r.shot(u"08-room-rectangle"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s});
    app.traceAreaSq();
    r.shot(u"08-room-rectangle-traced"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s});

    app.returnTop();
}

} // namespace zyv::tools
