// The real camera on a machine without a camera: the capture goes to the
// fallback, whose file arrives as the photo while the context lives.
#include "platform/Camera.h"

#include <QCameraDevice>
#include <QGraphicsScene>
#include <QMediaDevices>
#include <QTest>

class TestCamera : public QObject
{
    Q_OBJECT
private slots:
    void fallsBackWithoutACamera()
    {
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("this machine has a camera");
        QGraphicsScene stage(0, 0, 1280, 752);
        zyv::QtCamera camera;
        auto context = std::make_unique<QObject>();
        QList<QUrl> photos;
        const auto keep = [&photos](const QUrl &url) { photos.append(url); };

        // No fallback: nothing opens and nothing arrives.
        camera.capture(&stage, context.get(), keep);
        QCOMPARE(stage.items().size(), 0);

        QList<zyv::Camera::Done> handed;
        camera.setFallback([&handed](zyv::Camera::Done done) { handed.append(std::move(done)); });
        camera.capture(&stage, context.get(), keep);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(stage.items().size(), 0); // no capture screen of its own
        const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/plan.png"));
        handed.first()(file);
        QCOMPARE(photos, QList<QUrl>{file});

        // A choice made after the context has gone is dropped.
        camera.capture(&stage, context.get(), keep);
        context.reset();
        handed.last()(file);
        QCOMPARE(photos.size(), 1);
    }
};

QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
