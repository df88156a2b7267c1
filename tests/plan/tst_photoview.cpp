/*
 * Checks the arithmetic that sizes the plan photo: how large it is shown, how large it is decoded
 * and how a zoom step changes it and the scale bar. The display is fitted to a height of 636, and
 * the decode size is derived from that height and the largest zoom, or from the reductions a JPEG
 * decoder offers. A zoom step takes the current scale and bar width and returns the new ones, so a
 * run of steps passes each result into the next call. The functions work on plain values, so no
 * application object is needed.
 */
#include "model/PhotoView.h"

#include <QTest>

#include <cmath>

using namespace zyv;

// A slot ending in _data fills the table for the slot it is named after, which then runs once per
// row with the columns fetched by name. The three slots without a table run once.
class TestPhotoView : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void displayIndependentOfDecodedSize();
    void decode_data();
    void decode();
    void zoom_data();
    void zoom();
    void zoomFloorThenResume();
    void homes();
};

void TestPhotoView::display_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("size");

    // The height alone sets the scale: 636 / 3000 = 0.212, and 4000 * 0.212 = 848 wide. The
    // portrait row gives 636 / 4000 = 0.159 and 3000 * 0.159 = 477.
    QTest::newRow("12 MP landscape") << QSize(4000, 3000) << 636.0 / 3000 << QSizeF(848, 636);
    QTest::newRow("portrait") << QSize(3000, 4000) << 636.0 / 4000 << QSizeF(477, 636);
    QTest::newRow("small is enlarged") << QSize(318, 318) << 2.0 << QSizeF(636, 636);
}

void TestPhotoView::display()
{
    QFETCH(QSize, natural);
    QFETCH(double, scale);
    QFETCH(QSizeF, size);

    // Without a decoded size the photo counts as decoded at its natural size, which is why both
    // scales are the same below.
    const auto d = photoDisplay(natural);
    QVERIFY(d);
    QCOMPARE(d->scale, scale);
    QCOMPARE(d->decodedScale, scale);
    QCOMPARE(d->size, size);
    // Centred on the layer's origin.
    QCOMPARE(d->holderOffset, QPointF(-size.width() / 2, -size.height() / 2));
    // A height of zero has no scale, so there is no result instead of a division by zero.
    QVERIFY(!photoDisplay(QSize(4000, 0)));
}

void TestPhotoView::displayIndependentOfDecodedSize()
{
    // The shown size follows from the natural size, and only decodedScale depends on the pixels
    // held: 636 / 1908 is a third, and 2544 / 3 = 848 gives the same width as 4000 * 0.212.
    const auto d = photoDisplay(QSize(4000, 3000), QSize(2544, 1908));
    QVERIFY(d);
    QCOMPARE(d->scale, 636.0 / 3000);
    QCOMPARE(d->size, QSizeF(848, 636));
    QCOMPARE(d->holderOffset, QPointF(-424, -318));
    QCOMPARE(d->decodedScale, 636.0 / 1908);
    QCOMPARE(QSizeF(2544, 1908) * d->decodedScale, d->size);
}

void TestPhotoView::decode_data()
{
    // "stored" is the size in the file and "natural" the size as seen. "scaled" is asked of the
    // reader before turning, and "decoded" is what results after it.
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<double>("maxZoom");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QSize>("decoded");

    // The height limit is 636 * 3 = 1908, which makes the width 4000 * 1908 / 3000 = 2544.
    QTest::newRow("12 MP at 3x") << QSize(4000, 3000) << false << 3.0 << false << QSize(4000, 3000)
                                 << QSize(2544, 1908) << QSize(2544, 1908);
    QTest::newRow("8000 x 6000") << QSize(8000, 6000) << false << 3.0 << false << QSize(8000, 6000)
                                 << QSize(2544, 1908) << QSize(2544, 1908);
    // Held upright by the camera: stored landscape, seen portrait. The reader
    // scales in the stored orientation, then turns.
    QTest::newRow("turned by 90") << QSize(4000, 3000) << true << 3.0 << false << QSize(3000, 4000)
                                  << QSize(1908, 1431) << QSize(1431, 1908);
    QTest::newRow("small, never upscaled") << QSize(800, 600) << false << 3.0 << false
                                           << QSize(800, 600) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("exactly the limit")
        << QSize(2544, 1908) << false << 3.0 << false << QSize(2544, 1908) << QSize(2544, 1908)
        << QSize(2544, 1908);
    QTest::newRow("zoom 1") << QSize(4000, 3000) << false << 1.0 << false << QSize(4000, 3000)
                            << QSize(848, 636) << QSize(848, 636);
    // A default QSize is invalid, and it passes through as such in all three results.
    QTest::newRow("empty") << QSize() << false << 3.0 << false << QSize() << QSize() << QSize();
    // A JPEG is reduced by 1/2, 1/4 or 1/8 in its decoder: the largest that
    // keeps it 1272 px (twice the display height) high as seen.
    QTest::newRow("jpeg 12 MP") << QSize(4000, 3000) << false << 3.0 << true << QSize(4000, 3000)
                                << QSize(2000, 1500) << QSize(2000, 1500);
    QTest::newRow("jpeg 8000 x 6000")
        << QSize(8000, 6000) << false << 3.0 << true << QSize(8000, 6000) << QSize(2000, 1500)
        << QSize(2000, 1500);
    QTest::newRow("jpeg turned by 90")
        << QSize(4000, 3000) << true << 3.0 << true << QSize(3000, 4000) << QSize(2000, 1500)
        << QSize(1500, 2000);
    // Half of 2543 falls just short of 1272, so the image stays whole. One pixel more, in the next
    // row, gives exactly 1272 and is halved.
    QTest::newRow("jpeg just too low to halve")
        << QSize(3390, 2543) << false << 3.0 << true << QSize(3390, 2543) << QSize(3390, 2543)
        << QSize(3390, 2543);
    QTest::newRow("jpeg just high enough to halve")
        << QSize(3392, 2544) << false << 3.0 << true << QSize(3392, 2544) << QSize(1696, 1272)
        << QSize(1696, 1272);
    // 6000 is far above 1272, but the decoder goes no further than an eighth.
    QTest::newRow("jpeg at most an eighth")
        << QSize(64000, 48000) << false << 3.0 << true << QSize(64000, 48000) << QSize(8000, 6000)
        << QSize(8000, 6000);
    QTest::newRow("jpeg odd size rounds down")
        << QSize(4001, 3001) << false << 3.0 << true << QSize(4001, 3001) << QSize(2000, 1500)
        << QSize(2000, 1500);
    QTest::newRow("jpeg small") << QSize(800, 600) << false << 3.0 << true << QSize(800, 600)
                                << QSize(800, 600) << QSize(800, 600);
}

void TestPhotoView::decode()
{
    QFETCH(QSize, stored);
    QFETCH(bool, transposed);
    QFETCH(double, maxZoom);
    QFETCH(bool, jpeg);
    QFETCH(QSize, natural);
    QFETCH(QSize, scaled);
    QFETCH(QSize, decoded);

    const PhotoDecode plan = photoDecode(stored, transposed, maxZoom, jpeg);
    QCOMPARE(plan.naturalSize, natural);
    QCOMPARE(plan.scaledSize, scaled);
    QCOMPARE(plan.decodedSize, decoded);
}

void TestPhotoView::zoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("factor");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<double>("newScale");
    QTest::addColumn<bool>("follows");
    QTest::addColumn<double>("newBar");

    QTest::newRow("mode 1 bar follows") << 1.0 << 2.0 << 1u << 2.0 << true << 428.5714;
    QTest::newRow("mode 4 bar follows") << 1.0 << 1.5 << 4u << 1.5 << true << 321.42855;
    QTest::newRow("mode 0 photo only") << 1.0 << 2.0 << 0u << 2.0 << false << 214.2857;
    // The floor of 0.5 is tested on the scale before the step, so 0.6 * 0.8 may end at 0.48. Only
    // a step that starts below 0.5 is turned into a return to 0.5, whatever its factor.
    QTest::newRow("may drop below the floor") << 0.6 << 0.8 << 1u << 0.48 << true << 171.42856;
    QTest::newRow("exactly 0.5 still zooms") << 0.5 << 0.8 << 0u << 0.4 << false << 214.2857;
    // The floor puts the scale back and the bar follows by the same factor.
    QTest::newRow("below the floor restores, bar follows")
        << 0.48 << 3.0 << 1u << 0.5 << true << 214.2857 * 0.5 / 0.48;
    QTest::newRow("below the floor restores, mode 0")
        << 0.48 << 3.0 << 0u << 0.5 << false << 214.2857;
    // The ceiling: a factor that would pass 20 zooms to exactly 20.
    QTest::newRow("up to the ceiling") << 10.0 << 2.0 << 1u << 20.0 << true << 428.5714;
    // 16 * 2 would be 32, so the factor applied is 20 / 16 = 1.25, and the bar takes that one, not
    // the 2 asked for.
    QTest::newRow("past the ceiling, bar by the factor applied")
        << 16.0 << 2.0 << 2u << 20.0 << true << 214.2857 * 1.25;
    // The factor applied is 1 here, so the bar is reported as not following even in mode 1.
    QTest::newRow("at the ceiling, a zoom in changes nothing")
        << 20.0 << 1e300 << 1u << 20.0 << false << 214.2857;
    QTest::newRow("at the ceiling, a zoom out works")
        << 20.0 << 0.5 << 1u << 10.0 << true << 107.14285;
    QTest::newRow("ceiling in mode 0") << 19.0 << 2.0 << 0u << 20.0 << false << 214.2857;
    // An infinite factor is dropped and the scale stays at 1, unlike the huge but finite one
    // above, which is held at the ceiling.
    QTest::newRow("infinite factor") << 1.0 << qInf() << 1u << 1.0 << false << 214.2857;
    QTest::newRow("bad factor dropped") << 1.0 << std::nan("") << 1u << 1.0 << false << 214.2857;
    QTest::newRow("zero factor dropped") << 1.0 << 0.0 << 1u << 1.0 << false << 214.2857;
}

void TestPhotoView::zoom()
{
    QFETCH(double, scale);
    QFETCH(double, factor);
    QFETCH(unsigned, mode);
    QFETCH(double, newScale);
    QFETCH(bool, follows);
    QFETCH(double, newBar);

    const PhotoZoom z = photoZoom(scale, factor, mode, 214.2857);
    QCOMPARE(z.scale, newScale);
    QCOMPARE(z.barFollows, follows);
    QCOMPARE(z.barWidth, newBar);
}

void TestPhotoView::zoomFloorThenResume()
{
    // The bar goes from 100 to 80 with the photo. The next step starts below the floor, so its 1.7
    // is replaced by 0.5 / 0.48.
    PhotoZoom z = photoZoom(0.6, 0.8, 2, 100);
    QCOMPARE(z.scale, 0.48);
    z = photoZoom(z.scale, 1.7, 2, z.barWidth);
    QCOMPARE(z.scale, 0.5);
    QCOMPARE(z.applied, 0.5 / 0.48);
    // The bar keeps its width per unit of photo scale: 100 at 0.6, so 250 / 3 at 0.5.
    QCOMPARE(z.barWidth, 250.0 / 3);
    QCOMPARE(z.barWidth / z.scale, 100 / 0.6);
    // 0.5 is not below the floor, so zooming works normally again.
    z = photoZoom(z.scale, 2, 2, z.barWidth);
    QCOMPARE(z.scale, 1.0);
    QCOMPARE(z.barWidth, 100 / 0.6);
}

void TestPhotoView::homes()
{
    QCOMPARE(kPhotoHomePos, QPointF(475, 398));
    QCOMPARE(kPhotoHomeScale, 1.0);
    QCOMPARE(kStageCentre, QPointF(640, 376));
}

QTEST_APPLESS_MAIN(TestPhotoView)
#include "tst_photoview.moc"
