// On a device without a camera the camera step offers the stored images of
// the home folder in the stage's own picker; a tap chooses one as the photo.
#include "PlanSteps.h"
#include "plan/PhotoDecoder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>

using namespace zyvtest;

namespace {

// A fixed base time, so the order by age comes from the minutes each test gives and not from how
// fast the files are written.
const QDateTime kNoon(QDate(2026, 1, 7), QTime(12, 0));

// The smallest GIF: Qt reads GIF but cannot write it.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c0000"
                        "0000010001000002024401003b");

// Writes an image under the home folder, made minutes after noon.
QString writeImage(AppFixture &f, const QString &relative, QSize size, int minutes)
{
    // Returns the full path, which tests compare with the chosen photo. The suffix of the relative
    // name decides the format, and for a GIF the size is ignored.
    const QString path = QDir(f.platform().home.path()).filePath(relative);
    // Creates the folders on the way, so a test can name Pictures/sub without preparing it.
    QDir().mkpath(QFileInfo(path).path());
    if (relative.endsWith(".gif")) {
        QFile gif(path);
        if (gif.open(QIODevice::WriteOnly))
            gif.write(kGif);
    } else {
        planDrawing(size).save(path);
    }
    // The time is set last, after the image has been written and closed, because a later write
    // would replace it. ReadWrite keeps the contents, and it also creates the file if no image
    // could be saved, so the name is in the folder either way.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(kNoon.addSecs(minutes * 60), QFileDevice::FileModificationTime);
    return path;
}

// The way to the picker for a drawing of unknown scale. It opens at the last press only if the
// fake camera has already been told to answer NoCamera.
const QStringList kToCamera =
    toDrawingChoice() +
    QStringList{"press page04Zumen/zumenOtherBtn", "press page07CameraStart/cameraStartBtn"};

// The picker's tiles in the order childItems gives them, which the caption checks read as the
// order of the list. Children that are not a Clip are skipped.
QList<zyv::Clip *> tiles(zyv::ProposalApp &app)
{
    QList<zyv::Clip *> out;
    for (QGraphicsItem *item : app.node("photoPickerWindow/photoPickerContent")->childItems())
        if (auto *tile = qobject_cast<zyv::Clip *>(item->toGraphicsObject()))
            out.append(tile);
    return out;
}

QStringList captions(zyv::ProposalApp &app)
{
    QStringList out;
    for (zyv::Clip *tile : tiles(app))
        out.append(tile->caption());
    return out;
}

// Counts the thumbnails instead of asking whether there is one, so that a second one added by a
// late result shows up.
int thumbs(zyv::Clip *tile)
{
    int n = 0;
    for (QGraphicsItem *item : tile->childItems())
        n += item->toGraphicsObject() &&
             item->toGraphicsObject()->objectName() == QStringLiteral("photoPickerThumb");
    return n;
}

// True only when each tile has exactly one thumbnail. It is also true at once for an empty list,
// so it says nothing about how many tiles there are.
bool allThumbnailsShown(zyv::ProposalApp &app)
{
    const QList<zyv::Clip *> all = tiles(app);
    return std::all_of(all.begin(), all.end(), [](zyv::Clip *t) { return thumbs(t) == 1; });
}

} // namespace

// Most tests follow one pattern: set the fake camera to NoCamera, write images into the fake home
// folder, then run the steps to the picker. The images must be there before the press that opens
// it, since that is when the list is made.
class TestPhotoPicker : public QObject
{
    Q_OBJECT
private slots:
    void offersTheStoredImagesNewestFirst()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        writeImage(f, "Pictures/oldest.jpg", {400, 300}, 0);
        writeImage(f, "Download/newest.png", {300, 400}, 20);
        writeImage(f, "plan.gif", {}, 10);
        // The suffix in capitals must be accepted like the small one.
        writeImage(f, "Pictures/later.JPEG", {400, 300}, 15);
        // This image and the TIFF after it are the newest two, so either would lead the list if it
        // were offered. Neither is expected: one lies a folder too deep, the other has a type that
        // is not listed.
        writeImage(f, "Pictures/sub/deeper.png", {400, 300}, 30);
        writeImage(f, "scan.tiff", {400, 300}, 40);
        runSteps(f, kToCamera);

        QVERIFY(app.isPhotoPickerOpen());
        QVERIFY(app.node("photoPickerWindow")->isVisible());
        QCOMPARE(captions(app),
                 (QStringList{"newest.png", "later.JPEG", "plan.gif", "oldest.jpg"}));
        // Tile numbers start at 1 and follow the order shown, so Tile01 is the newest image.
        QCOMPARE(app.node("photoPickerWindow/photoPickerTile01"), tiles(app).first());
        QVERIFY(!app.node("photoPickerWindow/photoPickerEmpty")->isVisible());
        // Decoded off the user-interface thread: the thumbnails come in later.
        QVERIFY(QTest::qWaitFor([&app] { return allThumbnailsShown(app); }, 10000));
        // The step stays where the camera would have opened: the position screen.
        QCOMPARE(f.shownAmong(planScreens()), (QStringList{"page10PosFit"}));

        // Sizes for a finger and for reading.
        for (const char *path :
             {"photoPickerWindow/photoPickerCancelBtn", "photoPickerWindow/photoPickerTile01"}) {
            // Measured in the scene, so that any scaling by a parent counts towards the size on
            // the stage.
            const QSizeF size = app.node(path)->sceneBoundingRect().size();
            QVERIFY2(size.width() >= 44 && size.height() >= 44, path);
        }
        for (const char *path :
             {"photoPickerWindow/photoPickerTitle", "photoPickerWindow/photoPickerHint",
              "photoPickerWindow/photoPickerEmpty"})
            QVERIFY2(app.label(path)->font().pixelSize() >= 16, path);
    }

    // The desktop's own download folder is offered as "Download" is.
    void offersTheDesktopDownloadFolder()
    {
        // Gives the fake home a download folder whose name differs from "Download". Both folders
        // hold an image in this test, and the two must come out as one list sorted by time.
        AppFixture f([](FakePlatform &p) {
            p.home.downloads = QDir(p.home.path()).filePath(QStringLiteral("ダウンロード"));
        });
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        writeImage(f, "Download/older.png", {400, 300}, 0);
        writeImage(f, "ダウンロード/newer.jpg", {400, 300}, 5);
        runSteps(f, kToCamera);
        QCOMPARE(captions(app), (QStringList{"newer.jpg", "older.png"}));
        QVERIFY(QTest::qWaitFor([&app] { return allThumbnailsShown(app); }, 10000));
    }

    void tapChoosesTheFile()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        writeImage(f, "Pictures/a.jpg", {400, 300}, 0);
        // Five minutes newer than a.jpg, which makes it Tile01, the tile tapped below.
        const QString chosen = writeImage(f, "Download/b.png", {1200, 850}, 5);
        runSteps(f, kToCamera);
        QCOMPARE(captions(app).value(0), QStringLiteral("b.png"));
        runSteps(f, {"tap photoPickerWindow/photoPickerTile01"});
        QVERIFY(!app.isPhotoPickerOpen());
        QVERIFY(waitForPhoto(f));
        // The photo is kept as a file URL in text form, not as a path, and the input field has to
        // show the same text.
        QCOMPARE(app.myPhotoFileURL, QUrl::fromLocalFile(chosen).toString());
        QCOMPARE(app.input("myPhotoFileURLTB")->text(), app.myPhotoFileURL);
        QCOMPARE(f.shownAmong(planScreens()), (QStringList{"page10PosFit"}));
        QCOMPARE(app.photoHolder()->childItems().value(0)->sceneBoundingRect().height(), 636.0);
    }

    // As a camera closed without a photo: nothing arrives and no photo is
    // shown. The wizard is back on the step that opened the picker: the
    // camera start for a first photo (no empty frame to go on from), the
    // screen of the photo for a retake, whose photo is gone as with the
    // camera. Taking again opens the picker afresh, and a pick goes on.
    void cancelGoesBackToTheStep_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("afterCancel");
        QTest::addColumn<QString>("afterPick");
        // Without a scale the wizard goes from the photo straight to the position screen; with A3
        // at 1:100 it goes to the paper fit first. The rows cover both ways.
        const QStringList unknownScale =
            toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn"};
        const QStringList a3 =
            toDrawingChoice() +
            QStringList{"press page04Zumen/zumenA3Btn", "press page05Shukushaku/shukushaku100Btn"};
        // Takes a first photo, so that the retake rows start on a screen that already has one.
        const QStringList pick = {"press page07CameraStart/cameraStartBtn",
                                  "tap photoPickerWindow/photoPickerTile01", "photo"};
        QTest::newRow("first photo, scale unknown")
            << unknownScale << "page07CameraStart/cameraStartBtn"
            << "page07CameraStart"
            << "page10PosFit";
        QTest::newRow("first photo, A3 at 1:100") << a3 << "page07CameraStart/cameraStartBtn"
                                                  << "page07CameraStart"
                                                  << "page09ZumenFit";
        // A retake begins on the photo's own screen, so cancelling and picking both end there.
        QTest::newRow("retake on the paper fit") << a3 + pick << "page09ZumenFit/returnCameraBtn"
                                                 << "page09ZumenFit"
                                                 << "page09ZumenFit";
        QTest::newRow("retake on the position screen")
            << unknownScale + pick << "page10PosFit/returnCameraBtn"
            << "page10PosFit"
            << "page10PosFit";
    }
    void cancelGoesBackToTheStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, camera);
        QFETCH(QString, afterCancel);
        QFETCH(QString, afterPick);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        writeImage(f, "a.jpg", {400, 300}, 0);
        runSteps(f, steps);
        // Read after the preparing steps, which in the retake rows have already opened the camera
        // once.
        const int opened = f.platform().camera.opened;
        // Has to be noted before the press, because the holder is gone after a cancel in either
        // case.
        const bool firstPhoto = !app.photoHolder();
        runSteps(f, {"press " + camera});
        QVERIFY(app.isPhotoPickerOpen());
        runSteps(f, {"press photoPickerWindow/photoPickerCancelBtn"});
        QVERIFY(!app.isPhotoPickerOpen());
        // Nothing can be awaited when the point is that no photo arrives, so the event loop runs
        // for a moment to let a stray one in.
        QTest::qWait(50);
        QVERIFY(!app.photoHolder());
        // Checked for a first photo only; a retake row had a file chosen before.
        if (firstPhoto)
            QVERIFY(app.myPhotoFileURL.isEmpty());
        QCOMPARE(f.shownAmong(planScreens()), QStringList{afterCancel});

        // Written between the two openings and newer than a.jpg. Its place at the head of the list
        // shows that the folder is read again each time.
        writeImage(f, "b.png", {400, 300}, 9);
        runSteps(f, {"press " + camera});
        QVERIFY(app.isPhotoPickerOpen());
        QCOMPARE(captions(app), (QStringList{"b.png", "a.jpg"}));
        // Two presses since the count was taken: each asks the camera first, and the picker
        // follows from its answer.
        QCOMPARE(f.platform().camera.opened, opened + 2);
        runSteps(f, {"tap photoPickerWindow/photoPickerTile01"});
        QVERIFY(waitForPhoto(f));
        QVERIFY(app.myPhotoFileURL.endsWith(QStringLiteral("b.png")));
        QCOMPARE(f.shownAmong(planScreens()), QStringList{afterPick});
    }

    // Thumbnails that come back after the picker has closed are dropped, also
    // when it has opened again since.
    void lateThumbnailsAreDropped()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        for (int k = 0; k < 6; ++k)
            writeImage(f, QStringLiteral("p%1.jpg").arg(k), {800, 600}, k);
        runSteps(f, kToCamera);
        QCOMPARE(tiles(app).size(), 6);
        // Closes at once, while thumbnails may still be decoding, and the tiles must go with the
        // picker.
        app.photoPickerCancel();
        QCOMPARE(tiles(app).size(), 0);
        app.photoPickerOpen([](const QUrl &) {});
        // Blocks until the workers are idle without running this thread's events. Results from
        // both openings can then be waiting together when the event loop runs next.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(QTest::qWaitFor([&app] { return allThumbnailsShown(app); }, 10000));
        QTest::qWait(20);
        // A result of the first opening that was let through would give a tile a second thumbnail.
        for (zyv::Clip *tile : tiles(app))
            QCOMPARE(thumbs(tile), 1);
        // The same for a picker that stays closed: late results must not bring tiles back.
        app.photoPickerCancel();
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        QCOMPARE(tiles(app).size(), 0);
    }

    // More than fit: a drag scrolls the list, within its ends, and chooses nothing.
    void dragScrolls()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        // Numbered with two digits and one minute apart: p13 is the newest and comes first, p00 is
        // the oldest and comes last.
        for (int k = 0; k < 14; ++k)
            writeImage(f, QStringLiteral("p%1.png").arg(k, 2, 10, QLatin1Char('0')), {80, 60}, k);
        runSteps(f, kToCamera);
        QGraphicsObject *content = app.node("photoPickerWindow/photoPickerContent");
        QVERIFY(app.node("photoPickerWindow/photoPickerScrollBar")->isVisible());
        // A point on the stage, taken before any scrolling. The second drag starts from the same
        // point, whichever tile lies there by then.
        const QPointF start =
            StageDriver::centreOf(app.node("photoPickerWindow/photoPickerTile06"));
        f.driver().pressAt(start);
        // Ten moves of 20 px. The release is at the last point reached, so it adds no movement of
        // its own.
        for (int k = 1; k <= 10; ++k)
            f.driver().moveTo(start - QPointF(0, 20 * k));
        f.driver().releaseAt(start - QPointF(0, 200));
        QVERIFY(app.isPhotoPickerOpen());
        // The content follows the finger one to one: 200 px up gives -200.
        QCOMPARE(content->y(), -200.0);

        // Four rows of 246 with 16 between, in a list 564 high.
        f.driver().pressAt(start);
        for (int k = 1; k <= 10; ++k)
            f.driver().moveTo(start - QPointF(0, 60 * k));
        f.driver().releaseAt(start - QPointF(0, 600));
        // The list starts at -200 and another 600 would take it to -800, but it stops where the
        // last row meets the lower edge: 564 - 1032 = -468.
        QCOMPARE(content->y(), 564.0 - (4 * 262 - 16));

        // The last tile, scrolled into view, is chosen by a tap.
        runSteps(f, {"tap photoPickerWindow/photoPickerTile014"});
        QVERIFY(!app.isPhotoPickerOpen());
        QVERIFY(waitForPhoto(f));
        // p00 is the fourteenth tile. Tile names put a plain 0 before the number, hence Tile014
        // beside Tile06.
        QVERIFY(app.myPhotoFileURL.endsWith(QStringLiteral("p00.png")));
    }

    // The mouse wheel scrolls the list too, within its ends; the scroll bar
    // beside it is wide enough to see and follows.
    void wheelScrolls_data()
    {
        QTest::addColumn<QList<int>>("notches"); // + away from the user
        QTest::addColumn<double>("y");
        // -468, the same lower end as for a drag: 14 tiles, four to a row, fill four rows.
        const double lowest = 564.0 - (4 * 262 - 16);
        // One notch moves the list 120 px, so nine would give -1080, which the last row expects to
        // be held at the lower end.
        QTest::newRow("one notch down") << QList<int>{-1} << -120.0;
        QTest::newRow("down and back") << QList<int>{-2, 1} << -120.0;
        QTest::newRow("up at the top stays") << QList<int>{3} << 0.0;
        QTest::newRow("far down stops at the end") << QList<int>{-9} << lowest;
    }
    void wheelScrolls()
    {
        QFETCH(QList<int>, notches);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        for (int k = 0; k < 14; ++k)
            writeImage(f, QStringLiteral("p%1.png").arg(k, 2, 10, QLatin1Char('0')), {80, 60}, k);
        runSteps(f, kToCamera);
        QGraphicsObject *content = app.node("photoPickerWindow/photoPickerContent");
        zyv::Clip *bar = app.clip("photoPickerWindow/photoPickerScrollBar");
        QVERIFY(bar->isVisible());
        QVERIFY(bar->size().width() >= 12);
        const QPointF over = StageDriver::centreOf(app.node("photoPickerWindow/photoPickerTile06"));
        const qreal barTop = bar->y();
        // Sends one wheel event for each notch. Qt gives a usual notch as an angle of 120,
        // positive when turned away from the user.
        for (int notch : notches)
            for (int k = 0; k < std::abs(notch); ++k)
                f.driver().wheelAt(over, notch > 0 ? 120 : -120);
        QTEST(content->y(), "y");
        // Both sides are false when the list stays at the top, so one check covers the rows that
        // scroll and the one that does not.
        QCOMPARE(bar->y() > barTop, content->y() < 0);
        // Ctrl with the wheel is a zoom elsewhere, never a scroll here.
        const qreal y = content->y();
        f.driver().wheelAt(over, -120, Qt::ControlModifier);
        QCOMPARE(content->y(), y);
        QVERIFY(app.isPhotoPickerOpen());
    }

    void nothingToOffer()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.platform().camera.answer = FakeCamera::Answer::NoCamera;
        // A file is there but of a type that is not offered, so the empty message has to depend on
        // the usable images and not on an empty folder.
        writeImage(f, "notes.tiff", {80, 60}, 0);
        runSteps(f, kToCamera);
        QVERIFY(app.isPhotoPickerOpen());
        QVERIFY(tiles(app).isEmpty());
        QVERIFY(app.node("photoPickerWindow/photoPickerEmpty")->isVisible());
        QVERIFY(!app.node("photoPickerWindow/photoPickerScrollBar")->isVisible());
        runSteps(f, {"press photoPickerWindow/photoPickerCancelBtn"});
        QVERIFY(!app.isPhotoPickerOpen());

        // The return to the top closes a picker left open.
        bool chosen = false;
        // Opened directly, without the camera step, so that the callback itself can be watched.
        app.photoPickerOpen([&chosen](const QUrl &) { chosen = true; });
        app.returnTop();
        QVERIFY(!app.isPhotoPickerOpen());
        // A choice that comes after the picker has closed must not reach the old callback. The
        // short wait after it would let a delayed call through.
        app.photoPickerChoose(0);
        QTest::qWait(20);
        QVERIFY(!chosen);
    }

    // Read at the thumbnail's size, upright, never enlarged.
    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("thumb");
        // The box is 256 x 172 and the proportions are kept. Here the height decides: 4000 * 172 /
        // 3000 = 229.3, so 229. In the wide row the width does: 200 * 256 / 1000 = 51.2, so 51.
        QTest::newRow("landscape photo") << QSize(4000, 3000) << QSize(229, 172);
        QTest::newRow("wide") << QSize(1000, 200) << QSize(256, 51);
        QTest::newRow("small stays small") << QSize(80, 60) << QSize(80, 60);
    }
    void thumbnailSize()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, thumb);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.jpg");
        QVERIFY(planDrawing(image).save(path, "JPEG", 80));
        QCOMPARE(zyv::readThumbnail(path, {256, 172}).size(), thumb);
        // A file that cannot be read gives a null image.
        QVERIFY(zyv::readThumbnail(dir.filePath("missing.jpg"), {256, 172}).isNull());
    }
};

QTEST_MAIN(TestPhotoPicker)
#include "tst_photo_picker.moc"
