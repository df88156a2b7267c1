// The real camera's way in on a machine without a camera: an image file.
#include "platform/Camera.h"

#include <QApplication>
#include <QCameraDevice>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot size a dialog's window; that says nothing here.
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class TestCamera : public QObject
{
    Q_OBJECT
private slots:
    void offersAFileWithoutACamera()
    {
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("this machine has a camera");
        QGraphicsScene stage(0, 0, 1280, 752);
        QGraphicsView view(&stage);
        view.show();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plan.png"));
        QImage(40, 30, QImage::Format_RGB32).save(file);

        previousHandler = qInstallMessageHandler(dropSizeHintNotice);
        auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
        zyv::QtCamera camera;
        QObject context;
        QList<QUrl> photos;
        camera.capture(&stage, &context, [&photos](const QUrl &url) { photos.append(url); });
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = view.findChild<QFileDialog *>()));
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
        QVERIFY(photos.isEmpty()); // later, as its own event
        QTRY_COMPARE(photos, QList<QUrl>{QUrl::fromLocalFile(file)});

        // Closed without a choice: nothing arrives.
        camera.capture(&stage, &context, [&photos](const QUrl &url) { photos.append(url); });
        QTRY_VERIFY((dialog = view.findChild<QFileDialog *>()));
        QMetaObject::invokeMethod(dialog, "reject");
        QCoreApplication::processEvents();
        QCOMPARE(photos.size(), 1);
    }
};

QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
