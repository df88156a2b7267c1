// The plan photo is drawn from a copy at its shown size, never from one larger
// than the held image, and looks as the held image drawn smoothly.
#include "plan/PhotoPicture.h"

#include "SceneImage.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace zyv;

namespace {

QImage render(QGraphicsScene &scene)
{
    return zyvtest::renderScene(scene, QSize(1280, 752));
}

QPixmap held()
{
    // A checkerboard finer than the shown size: a careless reduction aliases.
    QImage image(2000, 1500, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(30, 40, 60) : qRgb(230, 225, 210));
    return QPixmap::fromImage(image);
}

} // namespace

class TestPhotoPicture : public QObject
{
    Q_OBJECT
private slots:
    void copyAtTheShownSize_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("copy");
        QTest::newRow("as placed") << 1.0 << QSize(848, 636);
        QTest::newRow("zoomed out") << 0.5 << QSize(424, 318);
        // Beyond the held image's own resolution nothing larger is made.
        QTest::newRow("zoomed in past the image") << 4.0 << QSize();
    }
    void copyAtTheShownSize()
    {
        QFETCH(double, zoom);
        QFETCH(QSize, copy);
        QGraphicsScene scene(0, 0, 1280, 752);
        auto *layer = new QGraphicsRectItem;
        layer->setPen(Qt::NoPen);
        scene.addItem(layer);
        auto *picture = new PhotoPicture(held(), layer);
        picture->setScale(636.0 / 1500);
        layer->setPos(100, 50);
        layer->setScale(zoom);
        const QImage first = render(scene);
        // The copy is made once the size holds still.
        QCOMPARE(picture->shownCopySize(), QSize());
        const QImage second = render(scene);
        QCOMPARE(picture->shownCopySize(), copy);
        QVERIFY(picture->shownCopySize().width() <= picture->pixmap().width());
        // The copy stands where the photo does, and it averages the fine
        // checkerboard instead of picking some of its squares.
        if (!copy.isEmpty()) {
            const QRect at(100, 50, copy.width(), copy.height());
            QCOMPARE(second.pixel(at.left() - 1, at.center().y()), qRgb(255, 255, 255));
            QCOMPARE(second.pixel(at.center().x(), at.top() - 1), qRgb(255, 255, 255));
            QVERIFY(second.pixel(at.left() + 1, at.center().y()) != qRgb(255, 255, 255));
            QVERIFY(second.pixel(at.right() - 1, at.bottom() - 1) != qRgb(255, 255, 255));
            int darkest = 255, lightest = 0;
            for (int x = at.left() + 10; x < at.right() - 10; x += 3) {
                const int g = qGray(second.pixel(x, at.center().y()));
                darkest = std::min(darkest, g);
                lightest = std::max(lightest, g);
            }
            QVERIFY2(lightest - darkest < 60, qPrintable(QString::number(lightest - darkest)));
        }
        Q_UNUSED(first);
    }
};

QTEST_MAIN(TestPhotoPicture)
#include "tst_photo_picture.moc"
