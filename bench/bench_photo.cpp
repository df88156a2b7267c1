// Benchmarks of reading plan photos: a 12-megapixel camera photo read at the
// size the display and its zoom need, against reading it whole.
#include "plan/PhotoDecoder.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace zyv;

class BenchPhoto : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A camera-sized photo of a drawing: lines and text on paper.
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(QColor(238, 234, 224));
        QPainter p(&photo);
        p.setPen(QPen(Qt::black, 12));
        for (int i = 0; i < 40; ++i)
            p.drawLine(200 + i * 90, 200, 200 + i * 90, 2800);
        p.end();
        m_path = m_dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(photo.save(m_path, "JPEG", 90));
    }

    void readAtDisplaySize()
    {
        DecodedPhoto photo;
        QBENCHMARK
        {
            photo = readPhoto(m_path);
        }
        qInfo("held: %dx%d, %lld bytes", photo.image.width(), photo.image.height(),
              qlonglong(photo.image.sizeInBytes()));
    }

    void readWhole()
    {
        QImage image;
        QBENCHMARK
        {
            QImageReader reader(m_path);
            reader.setAutoTransform(true);
            image = reader.read();
        }
        qInfo("held: %dx%d, %lld bytes", image.width(), image.height(),
              qlonglong(image.sizeInBytes()));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_MAIN(BenchPhoto)
#include "bench_photo.moc"
