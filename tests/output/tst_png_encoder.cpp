// The exported pages' PNG encoder: any reader gets back exactly the pixels drawn.
#include "output/PngEncoder.h"

#include <QPainter>
#include <QTest>

using namespace zyv;

namespace {

// Flat areas, lines, text and a gradient, as the pages have them.
QImage page(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0x12, 0x3A, 0x63));
    band.setColorAt(1, QColor(0xE4, 0xF1, 0xFA));
    p.fillRect(QRect(0, 0, size.width(), size.height() / 3), band);
    p.setPen(QPen(QColor(0x16, 0x9E, 0x84), 3));
    p.drawLine(0, size.height() - 1, size.width() - 1, 0);
    p.drawText(QRect(QPoint(), size), Qt::AlignCenter, QStringLiteral("節電 257 kWh"));
    return image;
}

} // namespace

class TestPngEncoder : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("filters");
        // Handed over: the encoder's own page, whose memory its rows take.
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("page, as exported") << QSize(1280, 850) << kPngLevelByContent << 2 << true;
        QTest::newRow("page, still the caller's") << QSize(1280, 850) << 6 << 2 << false;
        QTest::newRow("all filters") << QSize(320, 200) << 6 << 5 << false;
        QTest::newRow("Paeth only") << QSize(320, 200) << 6 << 1 << true;
        QTest::newRow("fastest") << QSize(321, 77) << 1 << 2 << true;
        QTest::newRow("level by content") << QSize(640, 425) << kPngLevelByContent << 2 << false;
        QTest::newRow("one pixel") << QSize(1, 1) << 6 << 5 << true;
        QTest::newRow("one column") << QSize(1, 40) << 12 << 2 << true;
    }
    void roundTrip()
    {
        QFETCH(QSize, size);
        QFETCH(int, level);
        QFETCH(int, filters);
        QFETCH(bool, handedOver);
        const QImage drawn = page(size);
        QImage canvas = handedOver ? drawn.copy() : drawn;
        const QByteArray png = handedOver ? encodePagePng(std::move(canvas), level, filters)
                                          : encodePagePng(canvas, level, filters);
        if (!handedOver)
            QCOMPARE(canvas, drawn);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QImage read;
        QVERIFY(read.loadFromData(png, "PNG"));
        QCOMPARE(read.size(), size);
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), drawn);
    }

    // A translucent canvas loses its alpha, as an opaque page would have it.
    void alphaDropped()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30, 40));
        QImage read;
        QVERIFY(read.loadFromData(encodePagePng(image), "PNG"));
        QVERIFY(!read.hasAlphaChannel());
        QCOMPARE(read.pixelColor(3, 3).red(), image.pixelColor(3, 3).red());
    }

    // Canvases of other formats give the colours they would give as RGB.
    void otherFormatsAsTheirRgb_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB32, translucent") << int(QImage::Format_ARGB32);
        QTest::newRow("ARGB32 premultiplied, translucent")
            << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    }
    void otherFormatsAsTheirRgb()
    {
        QFETCH(int, format);
        QImage image(40, 30, QImage::Format(format));
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.fillRect(QRect(0, 0, 40, 15), QColor(200, 120, 40, 90));
            p.fillRect(QRect(0, 15, 40, 15), QColor(20, 160, 220));
        }
        QImage read;
        QVERIFY(read.loadFromData(encodePagePng(image), "PNG"));
        QCOMPARE(read.convertToFormat(QImage::Format_RGB888),
                 image.convertToFormat(QImage::Format_RGB888));
    }

    // Flat pages take the level whose chains pass over their zero runs; a
    // photo's grain, the level that hashes every position.
    void levelByContent_data()
    {
        QTest::addColumn<double>("zeroShare");
        QTest::addColumn<int>("level");
        QTest::newRow("grain everywhere") << 0.0 << 1;
        QTest::newRow("photo beside a legend") << 0.58 << 1;
        QTest::newRow("just below flat") << 0.79 << 1;
        QTest::newRow("flat") << 0.8 << 2;
        QTest::newRow("estimate page") << 0.93 << 2;
        QTest::newRow("blank") << 1.0 << 2;
    }
    void levelByContent()
    {
        QFETCH(double, zeroShare);
        QFETCH(int, level);
        QCOMPARE(pageDeflateLevel(zeroShare), level);
    }

    void nothingToEncode() { QVERIFY(encodePagePng(QImage()).isEmpty()); }
};

QTEST_MAIN(TestPngEncoder)
#include "tst_png_encoder.moc"
