// The first frame that the application paints before its stage is built (a
// build product) is the started stage on its cover, pixel for pixel.
#include "AppFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace zyvtest;

class TestStartFrame : public QObject
{
    Q_OBJECT
private slots:
    void matchesTheStartedStage()
    {
        QFile file(QStringLiteral(ZYV_START_FRAME_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        // The file is bare pixels, four bytes each. The size must be right before the image is
        // laid over the bytes, as QImage cannot check the buffer's length.
        QCOMPARE(bytes.size(), qsizetype(zyv::kStageWidth) * zyv::kStageHeight * 4);
        // The image borrows the bytes without copying them, so they must outlive it.
        const QImage frame(reinterpret_cast<const uchar *>(bytes.constData()), zyv::kStageWidth,
                           zyv::kStageHeight, zyv::kStageWidth * 4, QImage::Format_RGB32);

        AppFixture f;
        QVERIFY(f.app().isStarted());
        QImage live(zyv::kStageWidth, zyv::kStageHeight, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so whatever the scene leaves unpainted needs a
        // known colour.
        live.fill(Qt::white);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&live);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
            // Source and target are the same size, so nothing is scaled.
            f.app().scene()->render(&painter, QRectF(0, 0, zyv::kStageWidth, zyv::kStageHeight),
                                    QRectF(0, 0, zyv::kStageWidth, zyv::kStageHeight));
        }
        // Counting on past the first difference lets a failure tell how many pixels are off.
        int differing = 0;
        for (int y = 0; y < live.height(); ++y)
            for (int x = 0; x < live.width(); ++x)
                differing += live.pixel(x, y) != frame.pixel(x, y);
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(TestStartFrame)
#include "tst_start_frame.moc"
