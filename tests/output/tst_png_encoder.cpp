// The exported pages' PNG encoder: any reader gets back exactly the pixels drawn.
#include "output/PngEncoder.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QRandomGenerator>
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

// Rows as pages have them, set pixel by pixel so that no font or rasterizer
// enters the bytes: runs of equal rows (white, black, coloured), grain, and rows
// equal to the one above in colour but not in the unused alpha byte.
QImage rowKinds()
{
    constexpr int kWidth = 97;
    QImage image(kWidth, 64, QImage::Format_RGB32);
    QRandomGenerator grain(11);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            if (y < 8)
                line[x] = qRgb(255, 255, 255);
            else if (y < 14)
                line[x] = qRgb(0, 0, 0);
            else if (y < 20)
                line[x] = qRgb(x * 2, 40, 200 - x);
            else if (y < 30)
                line[x] = qRgb(int(grain.bounded(256)), int(grain.bounded(256)), 90);
            else if (y < 40)
                line[x] = (y % 2 ? 0x00000000u : 0xff000000u) | (qRgb(30, 60, x) & 0xffffff);
            else
                line[x] = qRgb(x < 50 ? 240 : 20, (x + y) % 7 ? 250 : 0, 128);
        }
    }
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

    // The bytes themselves, as Debian 12's libdeflate gives them: the rows' filters
    // and the level are chosen as they were when the exports were first compared.
    void sameBytes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("filters");
        QTest::addColumn<QByteArray>("sha1");
        QTest::newRow("as exported")
            << kPngLevelByContent << 2 << QByteArray("5b70d8d47a148f0adcfce8289d5a33a6125b90d5");
        QTest::newRow("all filters")
            << 6 << 5 << QByteArray("3ae26d594a2f5c872ae2a813d58fd4169e736d88");
        QTest::newRow("Paeth only")
            << 1 << 1 << QByteArray("01fb984db9abef128aa6f993983457c02eedbac3");
        QTest::newRow("Sub and Up, level 1")
            << 1 << 2 << QByteArray("7175319656c87a47846ccdda728c71c5c18b3419");
    }
    void sameBytes()
    {
        QFETCH(int, level);
        QFETCH(int, filters);
        QFETCH(QByteArray, sha1);
        const QByteArray png = encodePagePng(rowKinds(), level, filters);
        QCOMPARE(QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex(), sha1);
    }

    void nothingToEncode() { QVERIFY(encodePagePng(QImage()).isEmpty()); }
};

QTEST_MAIN(TestPngEncoder)
#include "tst_png_encoder.moc"
