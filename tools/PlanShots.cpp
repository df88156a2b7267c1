// Review shots of the floor-plan screens: a photographed plan drawing, the
// ruler, a traced outline, the room rectangle and the placed equipment.
#include "Tour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <cstdio>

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

// Where a point of the drawing (a fraction of the sheet) is on the stage now.
QPointF onStage(ProposalApp &app, QPointF onSheet)
{
    Clip *holder = app.photoHolder();
    if (!holder || holder->childItems().isEmpty())
        return {};
    const auto *picture = static_cast<QGraphicsPixmapItem *>(holder->childItems().first());
    const QSizeF px = picture->pixmap().size();
    return picture->mapToScene(
        (kSheetInPhoto.x() + onSheet.x() * kSheetInPhoto.width()) * px.width(),
        (kSheetInPhoto.y() + onSheet.y() * kSheetInPhoto.height()) * px.height());
}

// Images where the picker looks: the pictures folder and the home folder, the
// drawing the newest of them. The download folder stays empty until the
// proposal is saved.
void stagePickerImages(Tour &t, const QString &drawing)
{
    const QDir home(t.platform().home.path());
    const QStringList names = {u"Pictures/図面_1階.jpg"_s, u"Pictures/サンプル様_07_図面.png"_s,
                               u"事務所レイアウト.jpg"_s,  u"Pictures/倉庫.png"_s,
                               u"scan_0012.jpg"_s,         u"Pictures/2階.jpg"_s,
                               u"Pictures/3階.jpg"_s,      u"別館.png"_s,
                               u"scan_0009.jpg"_s};
    const QDateTime newest(QDate(2026, 1, 7), QTime(9, 0));
    const auto stamp = [](const QString &path, const QDateTime &time) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    for (int k = 0; k < names.size(); ++k) {
        const QString path = home.filePath(names.at(k));
        QDir().mkpath(QFileInfo(path).path());
        photographedPlan(k % 2 ? QSize(1600, 1200) : QSize(1200, 1600)).save(path);
        stamp(path, newest.addSecs(-3600 * (k + 1) * 7));
    }
    const QString taken = home.filePath(u"Pictures/図面_事務所.jpg"_s);
    QFile::copy(drawing, taken);
    stamp(taken, newest);
}

bool allThumbnailsShown(ProposalApp &app)
{
    for (int k = 1; k <= 10; ++k)
        if (!app.node(ProposalApp::rowName(u"photoPickerWindow/photoPickerTile"_s, k) +
                      u"/photoPickerThumb"_s))
            return false;
    return true;
}

} // namespace

void planShots(Tour &t)
{
    ProposalApp &app = t.app();
    const QString photoPath = QDir(t.workFolder()).filePath(u"plan.jpg"_s);
    photographedPlan(QSize(2400, 1800)).save(photoPath, "JPEG", 90);
    const QString brokenPath = QDir(t.workFolder()).filePath(u"broken.jpg"_s);
    {
        QFile broken(brokenPath);
        if (broken.open(QIODevice::WriteOnly))
            broken.write("not a picture");
    }

    // No drawing: the room size, refused three ways, then its rectangle.
    t.tap(u"page04Zumen/zumenNashiBtn"_s);
    t.expectShown(u"page06RoomSizeSet"_s);
    t.tap(u"page06RoomSizeSet/roomSizeOKBtn"_s);
    t.errorShot(u"06-error-message61"_s);
    t.type(u"page06RoomSizeSet/roomSizeYokoTB"_s, u"250"_s);
    t.type(u"page06RoomSizeSet/roomSizeTateTB"_s, u"10"_s);
    t.tap(u"page06RoomSizeSet/roomSizeOKBtn"_s);
    t.errorShot(u"06-error-message62"_s);
    t.retype(u"page06RoomSizeSet/roomSizeYokoTB"_s, u"0.5"_s);
    t.tap(u"page06RoomSizeSet/roomSizeOKBtn"_s);
    t.errorShot(u"06-error-message63"_s);
    t.retype(u"page06RoomSizeSet/roomSizeYokoTB"_s, u"18"_s);
    t.retype(u"page06RoomSizeSet/roomSizeTateTB"_s, u"10.5"_s);
    t.shot(u"06-room-size"_s);
    t.tap(u"page06RoomSizeSet/roomSizeOKBtn"_s);
    t.panelShot(u"page12WallLine"_s, u"08-room-rectangle"_s);
    // Three corners traced; leaving now is refused.
    const QRectF room = roomRectangle(app);
    t.tapAt(room.topLeft());
    t.tapAt(room.topRight());
    t.tapAt(room.bottomRight());
    t.shot(u"08-room-rectangle-tracing"_s);
    t.tap(u"page12WallLine/wallLineOKBtn"_s);
    t.errorShot(u"08-error-message12"_s);
    // Started afresh, the rectangle traced in one tap.
    t.tap(u"page12WallLine/wallLineReTryBtn"_s);
    t.tap(u"page12WallLine/traceRectBtn"_s);
    t.shot(u"08-room-rectangle-traced"_s);
    t.tap(u"page12WallLine/wallLineReTryBtn"_s);
    t.tap(u"page12WallLine/returnBtn"_s);
    t.expectShown(u"page06RoomSizeSet"_s);
    t.tap(u"page06RoomSizeSet/returnBtn"_s);
    t.expectShown(u"page04Zumen"_s);

    // Another drawing of unknown scale, on a device without a camera: the
    // stored images in the stage's own picker, newest first; a tap on the
    // drawing takes it. Then the position and the free ruler's end handle
    // dragged out along the drawing's dimension line.
    stagePickerImages(t, photoPath);
    t.platform().camera.answer = zyvtest::FakeCamera::Answer::NoCamera;
    t.tap(u"page04Zumen/zumenOtherBtn"_s);
    t.panelShot(u"page07CameraStart"_s, u"07-camera-start"_s);
    t.tap(u"page07CameraStart/cameraStartBtn"_s);
    t.expectShown(u"photoPickerWindow"_s);
    if (!QTest::qWaitFor([&app] { return allThumbnailsShown(app); }, 10000))
        std::fprintf(stderr, "render-screens: the picker's thumbnails did not all arrive\n");
    t.shot(u"08-photo-picker"_s);
    t.tap(u"photoPickerWindow/photoPickerTile01"_s);
    t.waitForPhoto();
    t.platform().camera.answer = zyvtest::FakeCamera::Answer::Photo;
    t.expectShown(u"page10PosFit"_s);
    t.tap(u"page10PosFit/PosOKBtn"_s);
    t.expectShown(u"page11FreeShukushaku"_s);
    const QGraphicsObject *ball = app.node(u"RBall"_s);
    const QPointF ballAt = ball->scenePos();
    const QPointF dimensionEnd = onStage(app, {0.78, 0.93});
    t.drag(ballAt, QPointF(dimensionEnd.x(), ballAt.y()));
    t.shot(u"08-free-ruler"_s);
    t.tap(u"page11FreeShukushaku/returnBtn"_s);
    t.tap(u"page10PosFit/returnBtn"_s);
    t.tap(u"page07CameraStart/returnBtn"_s);
    t.expectShown(u"page04Zumen"_s);

    // An A3 drawing at 1 : 100: the typed scale refused twice, then picked.
    t.tap(u"page04Zumen/zumenA3Btn"_s);
    t.panelShot(u"page05Shukushaku"_s, u"05-drawing-scale"_s);
    t.tap(u"page05Shukushaku/shukushakuOtherOKBtn"_s);
    t.errorShot(u"05-error-message51"_s);
    t.type(u"page05Shukushaku/shukushakuTB"_s, u"600"_s);
    t.tap(u"page05Shukushaku/shukushakuOtherOKBtn"_s);
    t.errorShot(u"05-error-message52"_s);
    t.clear(u"page05Shukushaku/shukushakuTB"_s);
    t.tap(u"page05Shukushaku/shukushaku100Btn"_s);
    t.expectShown(u"page07CameraStart"_s);

    // A file that cannot be read first, then the photo of the drawing.
    t.platform().camera.useFile(brokenPath);
    t.tap(u"page07CameraStart/cameraStartBtn"_s);
    (void)QTest::qWaitFor([&app] { return app.node(u"photoErrorWindow"_s)->isVisible(); }, 10000);
    t.panelShot(u"photoErrorWindow"_s, u"08-photo-error"_s);
    t.tap(u"photoErrorWindow/BtnPhotoErrorOK"_s);
    t.platform().camera.useFile(photoPath);
    t.tap(u"page09ZumenFit/returnCameraBtn"_s);
    t.waitForPhoto();
    t.expectShown(u"page09ZumenFit"_s);
    // Fitting: a little larger, moved up and left, as two fingers and one do it.
    if (Clip *photo = Clip::zoomTargetAt(app.scene(), QPointF(475, 398)))
        photo->zoomBy(1.04);
    t.drag(QPointF(475, 398), QPointF(468, 392));
    t.shot(u"08-paper-fit"_s);
    t.tap(u"page09ZumenFit/zumenFitOKBtn"_s);
    t.panelShot(u"page10PosFit"_s, u"08-position"_s);
    t.tap(u"page10PosFit/PosOKBtn"_s);
    t.expectShown(u"page12WallLine"_s);

    // Tracing: four corners tapped, a finger's width off the drawn walls, then
    // the rest and the closing tap on the first.
    for (int k = 0; k < 4; ++k)
        t.tapAt(onStage(app, kWalls[k]) + QPointF(3, 4));
    t.shot(u"08-wall-tracing"_s);
    t.shot(u"08-wall-tracing@2x"_s, 2);
    for (int k = 4; k < kWalls.size(); ++k)
        t.tapAt(onStage(app, kWalls[k]) + QPointF(-2, 3));
    t.tapAt(onStage(app, kWalls[0]) + QPointF(6, -5));
    t.shot(u"08-wall-tracing-closed"_s);
    t.tap(u"page12WallLine/wallLineOKBtn"_s);
    t.expectShown(u"page13Haichi"_s);

    // Placement: nothing placed yet is refused; the hundred-and-first icon too.
    t.tap(u"page13Haichi/haichiOKBtn"_s);
    t.errorShot(u"08-error-message13"_s);
    for (int n = 0; n < 100; ++n)
        t.tap(u"page13Haichi/addAir01Btn"_s);
    t.tap(u"page13Haichi/addPac01Btn"_s);
    t.errorShot(u"08-error-message11"_s);
    t.tap(u"page13Haichi/deleteWindBtn"_s);

    // A few icons placed by hand: fans facing along the room, one turned down;
    // two of them blow against a wall. The last one stays where it appeared.
    struct Placed
    {
        QString button;
        QPointF at;
        bool turned;
    };
    const Placed placed[] = {
        {u"addAir04Btn"_s, {260, 300}, false}, {u"addAir04Btn"_s, {620, 500}, false},
        {u"addAir06Btn"_s, {600, 300}, true},  {u"addPac01Btn"_s, {420, 330}, false},
        {u"addPac04Btn"_s, {700, 480}, false}, {u"addAir01Btn"_s, {980, 140}, false},
    };
    const QPointF newIcon(app.addPosX, app.addPosY);
    for (const Placed &p : placed) {
        t.tap(u"page13Haichi/"_s + p.button);
        if (p.at != newIcon)
            t.drag(newIcon, p.at);
        if (p.turned) {
            t.quickTap(p.at);
            // Let go once more where it stands, so its airflow meets the wall it now faces.
            t.drag(p.at, p.at);
        }
    }
    t.shot(u"08-placement"_s);
    // The last icon taken back and put again: the redo button stands ready between.
    t.tap(u"undoBtn"_s);
    t.shot(u"08-placement-undone"_s);
    t.tap(u"redoBtn"_s);
    t.tap(u"page13Haichi/haichiOKBtn"_s);
    t.expectShown(u"pageTab"_s);
}

} // namespace zyv::tools
