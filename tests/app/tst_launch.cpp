// Launching: the window shows the frame rendered beforehand at once, takes no
// touch on it, and builds and starts the controller right after that frame;
// every panel and control exists before start-up's steps run.
#include "Doubles.h"
#include "StageDriver.h"
#include "app/Launch.h"
#include "platform/stage/StageView.h"

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zyv;
using namespace zyvtest;
using namespace Qt::StringLiterals;

namespace {

// A frame with detail in it, so that a scaled copy shows how it was scaled.
QImage stripedFrame()
{
    QImage frame(kStageWidth, kStageHeight, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb((x * 7) % 256, (y * 3) % 256, ((x + y) / 5) % 256));
    return frame;
}

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT
private slots:
    // In a window of another size the first start draws the frame scaled there
    // and keeps it smoothly scaled; the next start draws that one, pixel for
    // pixel. Another executable's frame, or another size, is not taken.
    void theNextStartDrawsTheFrameKeptAtTheWindowsSize()
    {
        const QTemporaryDir cache;
        const QImage frame = stripedFrame();
        const QSize size(800, 470);
        const QImage smooth = frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The frame drawn into the stage's place in an 800 x 600 window.
        const QRect place(0, 65, 800, 470);
        const auto drawnFirst = [&](Launch &launch, StageView &view) {
            launch.keepScaledFrames(cache.path(), "build 1");
            QImage drawn(800, 600, QImage::Format_RGB32);
            drawn.fill(Qt::black);
            QPainter painter(&drawn);
            view.scene()->render(&painter, place, QRectF(0, 0, kStageWidth, kStageHeight));
            painter.end();
            return drawn.copy(place);
        };
        {
            FakePlatform platform;
            StageView view(nullptr);
            Launch launch(view, frame, platform.services());
            const QImage first = drawnFirst(launch, view);
            QCOMPARE(first.size(), size);
            QVERIFY(first != smooth);
            view.resize(800, 600);
            view.show();
            QTRY_VERIFY(launch.app());
        }
        {
            FakePlatform platform;
            StageView view(nullptr);
            Launch launch(view, frame, platform.services());
            QCOMPARE(drawnFirst(launch, view), smooth);
        }
        QFile kept(cache.filePath(u"start-frame-800x470.rgb32"_s));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray bytes = kept.readAll();
        const auto read = [&bytes](const QByteArray &identity, QSize at) {
            return ScaledFrames::decode(reinterpret_cast<const uchar *>(bytes.constData()),
                                        bytes.size(), identity, at);
        };
        QCOMPARE(read("build 1", size), smooth);
        QVERIFY(read("build 2", size).isNull());
        QVERIFY(read("build 1", QSize(801, 470)).isNull());
        QVERIFY(ScaledFrames::decode(reinterpret_cast<const uchar *>(bytes.constData()),
                                     bytes.size() - 4, "build 1", size)
                    .isNull());
        ScaledFrames frames(cache.path(), "build 1");
        QCOMPARE(frames.at(size), smooth);
        QVERIFY(frames.at(QSize(640, 376)).isNull());
    }

    // Nothing is filled beneath the frame, which covers the stage; around it,
    // and at the edges a scaled stage covers only in part, the window looks as
    // when everything was filled first.
    void theFirstFrameLooksAsFilledBeneath_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("the stage's size") << QSize(kStageWidth, kStageHeight);
        QTest::newRow("taller") << QSize(800, 600);
        QTest::newRow("wider, scaled by a fraction") << QSize(1366, 700);
        QTest::newRow("larger") << QSize(1920, 1080);
    }
    void theFirstFrameLooksAsFilledBeneath()
    {
        QFETCH(QSize, window);
        FakePlatform platform;
        StageView view(nullptr);
        Launch launch(view, stripedFrame(), platform.services());
        view.resize(window);
        const QImage drawn = view.viewport()->grab().toImage();
        view.setStageOpaque(false);
        const QImage filledFirst = view.viewport()->grab().toImage();
        QCOMPARE(drawn.size(), window);
        QCOMPARE(drawn, filledFirst);
    }

    void startsRightAfterTheFirstFrame()
    {
        FakePlatform platform;
        StageView view(nullptr);
        QImage frame(kStageWidth, kStageHeight, QImage::Format_RGB32);
        frame.fill(QColor(10, 120, 200));
        Launch launch(view, frame, platform.services());
        QSignalSpy painted(&view, &StageView::firstFramePainted);
        QSignalSpy started(&launch, &Launch::started);
        view.resize(kStageWidth, kStageHeight);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(painted.size(), 1);
        // A touch on the first frame reaches nothing, whether or not the
        // controller is there yet.
        QTRY_VERIFY(launch.app());
        QCOMPARE(started.size(), 1);
        ProposalApp &app = *launch.app();
        QVERIFY(app.isStarted());
        QCOMPARE(view.scene(), app.scene());
        QVERIFY(app.isPanelShown(QStringLiteral("page00Hyousi")));
        QCOMPARE(platform.update.requested.size(), 1);
        // From here on a tap on the cover leads on.
        StageDriver finger(&view);
        finger.tap(app.node(QStringLiteral("page00Hyousi")));
        QVERIFY(app.isPanelShown(QStringLiteral("page01Top")));
    }

    void tapsOnTheFirstFrameDoNothing()
    {
        FakePlatform platform;
        StageView view(nullptr);
        QImage frame(kStageWidth, kStageHeight, QImage::Format_RGB32);
        frame.fill(Qt::darkBlue);
        Launch launch(view, frame, platform.services());
        view.resize(kStageWidth, kStageHeight);
        view.show();
        // Before the frame has gone out, only the frame is on the view.
        QVERIFY(!launch.app());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(640, 376));
        QTRY_VERIFY(launch.app());
        // The click before start-up left the cover as it was.
        QVERIFY(launch.app()->isPanelShown(QStringLiteral("page00Hyousi")));
        QVERIFY(!launch.app()->isPanelShown(QStringLiteral("page01Top")));
    }

    // A later launch handed to this one brings the window back to the front,
    // also from the task bar, and leaves it full screen or not as it was.
    void aLaterLaunchBringsTheWindowToTheFront()
    {
        FakePlatform platform;
        FakeSingleInstance instance;
        StageView view(nullptr);
        Launch launch(view, QImage(), platform.services(), &instance);
        view.resize(kStageWidth, kStageHeight);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(launch.app());
        QVERIFY(instance.listening());
        view.showMinimized();
        QTRY_VERIFY(view.windowState() & Qt::WindowMinimized);
        instance.launch();
        QTRY_VERIFY(!(view.windowState() & Qt::WindowMinimized));
        QVERIFY(view.isVisible());
        QVERIFY(!(view.windowState() & Qt::WindowFullScreen));
        // The stage is the one already running, not a new one.
        QCOMPARE(view.scene(), launch.app()->scene());
    }

    // Another launch has the data folder (it took the lock in the moment
    // this one showed its first frame): nothing is built, so nothing kept
    // there is read or written, and this launch is told why.
    void anotherInstanceHoldingTheFolderBuildsNothing_data()
    {
        QTest::addColumn<int>("claim");
        QTest::newRow("handed over") << int(SingleInstance::Claim::HandedOver);
        QTest::newRow("not answered") << int(SingleInstance::Claim::Refused);
    }
    void anotherInstanceHoldingTheFolderBuildsNothing()
    {
        QFETCH(int, claim);
        FakePlatform platform;
        FakeSingleInstance instance;
        instance.outcome = SingleInstance::Claim(claim);
        StageView view(nullptr);
        QImage frame(kStageWidth, kStageHeight, QImage::Format_RGB32);
        frame.fill(Qt::darkBlue);
        Launch launch(view, frame, platform.services(), &instance);
        QSignalSpy handedOver(&launch, &Launch::handedOver);
        view.resize(kStageWidth, kStageHeight);
        view.show();
        QTRY_COMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver.first().first().toInt(), claim);
        QTest::qWait(50);
        QVERIFY(!launch.app());
        QVERIFY(!instance.listening());
        QVERIFY(platform.update.requested.isEmpty());
    }

    // Without a frame the controller is built and started on the first show.
    void withoutAFrame()
    {
        FakePlatform platform;
        StageView view(nullptr);
        Launch launch(view, QImage(), platform.services());
        QVERIFY(!launch.app());
        view.resize(kStageWidth, kStageHeight);
        view.show();
        QVERIFY(launch.app());
        QVERIFY(launch.app()->isStarted());
        QCOMPARE(view.scene(), launch.app()->scene());
    }
};

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
