// The plan photo on the stage: its display size and orientation, the decoding
// size of large photos, failures, drag, zoom and the lock.
#include "PlanSteps.h"
#include "plan/PhotoDecoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QGraphicsPixmapItem>
#include <QImageReader>
#include <QImageWriter>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>
#include <cmath>

using namespace zyvtest;

namespace {

// A JPEG whose pixels are stored landscape but whose EXIF orientation (6)
// turns it a quarter clockwise, as a camera held upright writes it.
QByteArray uprightJpeg(QSize stored)
{
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const QByteArray exif = QByteArray("Exif\0\0", 6) +
                            QByteArray::fromHex("4d4d002a000000080001011200030000000100060000"
                                                "00000000");
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char((exif.size() + 2) >> 8));
    segment.append(char((exif.size() + 2) & 0xff));
    jpeg.insert(2, segment + exif);
    return jpeg;
}

// A JPEG of an image with detail in every channel, written as a camera or
// Qt's writer writes it, with an EXIF orientation (1 to 8; 0: no EXIF at all).
QByteArray cameraJpeg(QSize stored, int orientation, bool grey = false, bool progressive = false)
{
    QImage image(stored, QImage::Format_RGB32);
    {
        QPainter p(&image);
        QLinearGradient across(0, 0, stored.width(), stored.height());
        across.setColorAt(0, QColor(230, 40, 30));
        across.setColorAt(0.5, QColor(40, 200, 90));
        across.setColorAt(1, QColor(20, 60, 220));
        p.fillRect(image.rect(), across);
        p.setPen(QPen(Qt::black, 3));
        for (int x = 0; x < stored.width(); x += 37)
            p.drawLine(x, 0, stored.width() - x, stored.height());
        p.setPen(Qt::white);
        p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("W 3600 会議室"));
    }
    if (grey)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    if (orientation == 0)
        return jpeg;
    const QByteArray exif = QByteArray("Exif\0\0", 6) +
                            QByteArray::fromHex("4d4d002a0000000800010112000300000001") + char(0) +
                            char(orientation) + QByteArray(6, 0);
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char((exif.size() + 2) >> 8));
    segment.append(char((exif.size() + 2) & 0xff));
    jpeg.insert(2, segment + exif);
    return jpeg;
}

const QStringList kPosition =
    toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                    "press page07CameraStart/cameraStartBtn", "photo"};
const QStringList kPaperFit = toPaperFit();

QGraphicsPixmapItem *shownImage(zyv::ProposalApp &app)
{
    zyv::Clip *holder = app.photoHolder();
    return holder && !holder->childItems().isEmpty()
               ? qgraphicsitem_cast<QGraphicsPixmapItem *>(holder->childItems().first())
               : nullptr;
}

} // namespace

class TestPlanPhoto : public QObject
{
    Q_OBJECT
private slots:
    // Every photo is 636 px high, centred on the layer at (475, 398).
    void shownSize_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<int>("heldHeight");
        QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QSizeF(848, 636) << 1500;
        QTest::newRow("3000 high") << QSize(2250, 3000) << QSizeF(477, 636) << 1500;
        QTest::newRow("small, held as it is")
            << QSize(1200, 850) << QSizeF(1200 * 636.0 / 850, 636) << 850;
    }
    void shownSize()
    {
        QFETCH(QSize, natural);
        QFETCH(QSizeF, shown);
        QFETCH(int, heldHeight);
        AppFixture f;
        f.platform().camera.usePhoto(natural);
        runSteps(f, kPosition);
        QGraphicsPixmapItem *image = shownImage(f.app());
        QVERIFY(image);
        const QRectF rect = image->sceneBoundingRect();
        QCOMPARE(rect.size(), shown);
        QCOMPARE(rect.center(), QPointF(475, 398));
        // Large photos are held at the size the display and its zoom need.
        QCOMPARE(image->pixmap().height(), heldHeight);
        QCOMPARE(f.app().myPhotoFileURL, f.platform().camera.photo().toString());
        QCOMPARE(f.app().input("myPhotoFileURLTB")->text(), f.app().myPhotoFileURL);
    }

    void turnedUprightByItsOrientation()
    {
        AppFixture f;
        f.platform().camera.useFile(
            f.platform().camera.writeFixture("upright.jpg", uprightJpeg(QSize(400, 300))));
        runSteps(f, kPosition);
        QCOMPARE(shownImage(f.app())->sceneBoundingRect().size(), QSizeF(477, 636));
    }

    void fileThatCannotBeRead()
    {
        AppFixture f;
        f.platform().camera.useFile(f.platform().camera.writeFixture("broken.jpg", "not a photo"));
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                                    "press page07CameraStart/cameraStartBtn"});
        zyv::ProposalApp &app = f.app();
        QTRY_VERIFY(app.node("photoErrorWindow")->isVisible());
        QVERIFY(!app.photoHolder());
        runSteps(f, {"press photoErrorWindow/BtnPhotoErrorOK"});
        QVERIFY(!app.node("photoErrorWindow")->isVisible());
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page10PosFit"});
    }

    // A second capture removes the photo first; cancelled, it leaves none.
    void cancelledRetakeLeavesNoPhoto()
    {
        AppFixture f;
        runSteps(f, kPaperFit);
        f.platform().camera.answer = FakeCamera::Answer::Cancel;
        runSteps(f, {"press page09ZumenFit/returnCameraBtn"});
        QCoreApplication::processEvents();
        QVERIFY(!f.app().photoHolder());
        QCOMPARE(f.platform().camera.opened, 2);
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page09ZumenFit"});
        QVERIFY(f.app().isPhotoUnlocked());
    }

    // A photo that finishes decoding after a new capture began is not shown.
    void lateDecodingIsDropped()
    {
        AppFixture f;
        f.platform().camera.answer = FakeCamera::Answer::Hold;
        runSteps(f, kPaperFit.mid(0, kPaperFit.size() - 1));
        f.platform().camera.complete();
        runSteps(f, {"press page09ZumenFit/returnBtn", "press page07CameraStart/returnBtn",
                     "press page05Shukushaku/returnBtn", "press page04Zumen/zumenNashiBtn"});
        // Let the decoding end and its completion arrive.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!f.app().photoHolder());
        QVERIFY(!f.app().node("photoErrorWindow")->isVisible());
    }

    // The zoom's lower bound applies at the start of an event; the bar follows
    // only where the scale is known.
    void zoom_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<double>("startScale");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("barFactor");
        QTest::newRow("0.6 by 0.8 goes below") << 1u << 0.6 << 0.8 << 0.48 << 0.8;
        QTest::newRow("below 0.5: restored, bar follows, factor dropped")
            << 1u << 0.48 << 3.0 << 0.5 << 0.5 / 0.48;
        QTest::newRow("below 0.5 in mode 0: the bar stays") << 0u << 0.48 << 3.0 << 0.5 << 1.0;
        QTest::newRow("past the ceiling: exactly 20") << 2u << 16.0 << 4.0 << 20.0 << 1.25;
        QTest::newRow("mode 1 by 2") << 1u << 1.0 << 2.0 << 2.0 << 2.0;
        QTest::newRow("mode 2 by 1.5") << 2u << 1.0 << 1.5 << 1.5 << 1.5;
        QTest::newRow("mode 4 by 2") << 4u << 1.0 << 2.0 << 2.0 << 2.0;
        QTest::newRow("mode 0: only the photo") << 0u << 1.0 << 2.0 << 2.0 << 1.0;
        QTest::newRow("exactly 0.5 zooms") << 0u << 0.5 << 0.9 << 0.45 << 1.0;
    }
    void zoom()
    {
        QFETCH(unsigned, mode);
        QFETCH(double, startScale);
        QFETCH(double, factor);
        QFETCH(double, scale);
        QFETCH(double, barFactor);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // A fan and an air-conditioner of kind 2 on the plan follow the bar.
        auto *fan = new zyv::Clip("air01", {}, app.containerZyv[1]);
        auto *pac = new zyv::Clip("pac02", {}, app.containerPac[2]);
        app.myAirArr[1].append(fan);
        app.myPacArr[2].append(pac);
        app.syukusyakuMode = mode;
        app.clip("sq")->setSize(QSizeF(200, 8));
        app.node("containerPhoto")->setScale(startScale);
        app.onZoom(factor);
        QCOMPARE(app.node("containerPhoto")->scale(), scale);
        const double bar = 200 * barFactor;
        QCOMPARE(app.clip("sq")->size().width(), bar);
        if (barFactor != 1) {
            QCOMPARE(app.node("RBall")->x(), 60 + bar);
            QCOMPARE(app.node("memori10m")->x(), 60 + bar);
            QCOMPARE(fan->scale(), bar / 100);
            QCOMPARE(pac->scale(), bar / 100 * 0.505);
        } else {
            QCOMPARE(app.node("RBall")->x(), 170.0);
            QCOMPARE(fan->scale(), 1.0);
        }
    }

    // Eighty huge pinches: the photo stops at twenty times its shown scale and
    // the bar with the icons stays in step; pinching back brings it all back.
    void hugePinchesStopAtTheCeiling()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        auto *fan = new zyv::Clip("air01", {}, app.containerZyv[1]);
        app.myAirArr[1].append(fan);
        app.syukusyakuMode = 1;
        app.clip("sq")->setSize(QSizeF(200, 8));
        for (int pinch = 0; pinch < 80; ++pinch)
            app.onZoom(1e6);
        QCOMPARE(app.node("containerPhoto")->scale(), 20.0);
        QCOMPARE(app.clip("sq")->size().width(), 4000.0);
        QCOMPARE(fan->scale(), 40.0);
        for (int pinch = 0; pinch < 2; ++pinch)
            app.onZoom(std::sqrt(0.05));
        QCOMPARE(app.node("containerPhoto")->scale(), 1.0);
        QCOMPARE(app.clip("sq")->size().width(), 200.0);
        QCOMPARE(app.node("RBall")->x(), 260.0);
        QCOMPARE(fan->scale(), 2.0);
    }

    // Unlocked: a drag moves the photo, Ctrl + wheel zooms it. Locked: neither.
    void dragAndWheelWhileUnlocked()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kPosition);
        QVERIFY(app.isPhotoUnlocked());
        // A long drag: the photo follows the finger all the way.
        f.driver().pressAt({300, 300});
        for (int k = 1; k <= 20; ++k)
            f.driver().moveTo({300 + 20.0 * k, 300 + 10.0 * k});
        f.driver().releaseAt({700, 500});
        QCOMPARE(app.node("containerPhoto")->pos(), QPointF(875, 598));

        auto wheel = [&f](QPointF at, int delta, Qt::KeyboardModifiers modifiers) {
            const QPointF p = f.driver().toView(at);
            QWheelEvent event(p, f.view().viewport()->mapToGlobal(p), {}, QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(f.view().viewport(), &event);
        };
        wheel({500, 400}, 120, Qt::ControlModifier);
        QCOMPARE(app.node("containerPhoto")->scale(), 1.1);
        wheel({500, 400}, 120, Qt::NoModifier);
        QCOMPARE(app.node("containerPhoto")->scale(), 1.1);
        // Over the side column the wheel is not the photo's.
        wheel({1000, 400}, -120, Qt::ControlModifier);
        QCOMPARE(app.node("containerPhoto")->scale(), 1.1);
        // A touchpad pinch zooms the same way.
        const QPointF at = f.driver().toView({500, 400});
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, at, at, f.view().viewport()->mapToGlobal(at), 0.5, {});
        QCoreApplication::sendEvent(f.view().viewport(), &pinch);
        QCOMPARE(app.node("containerPhoto")->scale(), 1.1 * 1.5);

        runSteps(f, {"press page10PosFit/PosOKBtn"});
        QVERIFY(!app.isPhotoUnlocked());
        const QPointF locked = app.node("containerPhoto")->pos();
        // Presses pass through a locked photo to nothing.
        QVERIFY(!app.clip("containerPhoto")->takesInput());
        wheel({500, 400}, 120, Qt::ControlModifier);
        QCOMPARE(app.node("containerPhoto")->pos(), locked);
        QCOMPARE(app.node("containerPhoto")->scale(), 1.1 * 1.5);
    }

    // Two fingers spreading on the photo zoom it by the gesture's steps.
    void twoFingerZoom()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kPosition);
        QPointingDevice *touch = QTest::createTouchDevice();
        QWidget *viewport = f.view().viewport();
        const QPoint c = f.driver().toView({475, 398});
        QTest::touchEvent(viewport, touch).press(0, c - QPoint(20, 0)).press(1, c + QPoint(20, 0));
        for (int d = 30; d <= 60; d += 10)
            QTest::touchEvent(viewport, touch).move(0, c - QPoint(d, 0)).move(1, c + QPoint(d, 0));
        QTest::touchEvent(viewport, touch)
            .release(0, c - QPoint(60, 0))
            .release(1, c + QPoint(60, 0));
        QVERIFY(app.node("containerPhoto")->scale() > 1.5);
        QCOMPARE(app.node("containerPhoto")->pos(), QPointF(475, 398));
    }

    // On the tracing screen a press on the photo adds a corner and moves nothing.
    void fixedWhileTracing()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kPosition + QStringList{"press page10PosFit/PosOKBtn",
                                            "press page11FreeShukushaku/FreeShukushakuOKBtn"});
        f.driver().pressAt({300, 300});
        f.driver().moveTo({360, 360});
        f.driver().releaseAt({360, 360});
        QCOMPARE(app.node("containerPhoto")->pos(), QPointF(475, 398));
        // Press and release on the surface are a tap where the finger lifts.
        QCOMPARE(app.cornerArr.size(), 1);
        QCOMPARE(app.cornerArr[0]->pos(), QPointF(360, 360));
    }

    // The held photo has the pixels Qt's reader gives for the same size and turn.
    void readsAsQtsReader_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<QSize>("held");
        QTest::newRow("halved") << QSize(3400, 2550) << 1 << false << false << QSize(1700, 1275);
        QTest::newRow("halved, odd sizes")
            << QSize(3393, 2545) << 0 << false << false << QSize(1696, 1272);
        QTest::newRow("halved, turned by a quarter")
            << QSize(3400, 2550) << 6 << false << false << QSize(1275, 1700);
        QTest::newRow("halved, progressive")
            << QSize(3400, 2550) << 1 << false << true << QSize(1700, 1275);
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const QSize held = orientation >= 5 ? QSize(479, 641) : QSize(641, 479);
            QTest::addRow("full size, orientation %d", orientation)
                << QSize(641, 479) << orientation << false << false << held;
        }
        QTest::newRow("grey") << QSize(3400, 2550) << 1 << true << false << QSize(1700, 1275);
    }

    void readsAsQtsReader()
    {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(bool, grey);
        QFETCH(bool, progressive);
        QFETCH(QSize, held);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("photo.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cameraJpeg(stored, orientation, grey, progressive));
        file.close();
        const zyv::DecodedPhoto photo = zyv::readPhoto(file.fileName());
        QCOMPARE(photo.image.size(), held);
        QImageReader reader(file.fileName());
        reader.setAutoTransform(true);
        if (stored.height() > 1272)
            reader.setScaledSize(QSize(stored.width() / 2, stored.height() / 2));
        const QImage qts = reader.read();
        QCOMPARE(photo.image.format(), qts.format());
        QCOMPARE(photo.image, qts);
    }

    // What the reader keeps besides the pixels stays with the photo, so that a kept
    // copy of it says the same.
    void keepsWhatQtsReaderKeeps()
    {
        QImage image(3400, 2550, QImage::Format_RGB32);
        image.fill(QColor(200, 180, 160));
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(5906);
        image.setText(QStringLiteral("Description"), QStringLiteral("会議室の図面"));
        image.setText(QStringLiteral("Author"), QStringLiteral("山田"));
        image.setColorSpace(QColorSpace::DisplayP3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(image.save(path, "JPEG", 90));
        const QImage ours = zyv::readPhoto(path).image;
        QImageReader reader(path);
        reader.setScaledSize(QSize(1700, 1275));
        const QImage qts = reader.read();
        QCOMPARE(ours, qts);
        QCOMPARE(ours.dotsPerMeterX(), qts.dotsPerMeterX());
        QCOMPARE(ours.dotsPerMeterY(), qts.dotsPerMeterY());
        QCOMPARE(ours.textKeys(), qts.textKeys());
        for (const QString &key : qts.textKeys())
            QCOMPARE(ours.text(key), qts.text(key));
        QVERIFY(qts.colorSpace().isValid());
        QCOMPARE(ours.colorSpace(), qts.colorSpace());
    }

    // A file cut short is held as far as it goes, as Qt's reader reads it.
    void readsAFileCutShortAsFarAsItGoes()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("cut.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray jpeg = cameraJpeg(QSize(3400, 2550), 1);
        file.write(jpeg.left(jpeg.size() / 2));
        file.close();
        const zyv::DecodedPhoto photo = zyv::readPhoto(file.fileName());
        QImageReader reader(file.fileName());
        reader.setScaledSize(QSize(1700, 1275));
        QCOMPARE(photo.image, reader.read());
    }

    // Large photos are not held at full size.
    void readsLargePhotosSmaller()
    {
        AppFixture f;
        f.platform().camera.usePhoto(QSize(4032, 3024));
        const zyv::DecodedPhoto photo = zyv::readPhoto(f.platform().camera.photo().toLocalFile());
        QCOMPARE(photo.naturalSize, QSize(4032, 3024));
        QCOMPARE(photo.image.size(), QSize(2016, 1512));
    }
};

QTEST_MAIN(TestPlanPhoto)
#include "tst_plan_photo.moc"
