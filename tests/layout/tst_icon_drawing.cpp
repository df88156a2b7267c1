// Icons keep a drawn picture of themselves: it looks as the vectors do at any
// scale, turn and pixel phase, follows a cut airflow, and never reaches a
// vector page.
#include "layout/EquipmentIcon.h"
#include "platform/stage/FlatLayer.h"

#include "SceneImage.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace zyv;

namespace {

QImage render(QGraphicsScene &scene)
{
    return zyvtest::renderScene(scene, QSize(240, 240));
}

// The largest difference of one colour channel between two images.
int largestDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

void setCached(EquipmentIcon *icon, bool on)
{
    icon->setPictureCached(on);
    for (QGraphicsItem *part : icon->childItems())
        if (auto *clip = qobject_cast<Clip *>(part->toGraphicsObject()))
            clip->setPictureCached(on);
}

} // namespace

class TestIconDrawing : public QObject
{
    Q_OBJECT
private slots:
    void looksAsTheVectors_data()
    {
        QTest::addColumn<bool>("fan");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QPointF>("pos");
        QTest::newRow("fan, upright") << true << 6 << 1.1 << 0.0 << QPointF(40, 120);
        QTest::newRow("fan, turned, between pixels")
            << true << 3 << 1.37 << 90.0 << QPointF(120.3, 30.55);
        QTest::newRow("fan, reversed") << true << 8 << 0.8 << 180.0 << QPointF(200.5, 120);
        QTest::newRow("air-conditioner, -90") << false << 4 << 3.0 << -90.0 << QPointF(120, 120);
        QTest::newRow("air-conditioner, large") << false << 1 << 9.0 << 0.0 << QPointF(120, 120);
    }
    void looksAsTheVectors()
    {
        QFETCH(bool, fan);
        QFETCH(int, kind);
        QFETCH(double, scale);
        QFETCH(double, rotation);
        QFETCH(QPointF, pos);
        QGraphicsScene scene(0, 0, 240, 240);
        auto *icon = new EquipmentIcon(fan, kind);
        scene.addItem(icon);
        icon->setPos(pos);
        icon->setScale(scale);
        icon->setRotation(rotation);
        QVERIFY(icon->pictureCached());
        const QImage cached = render(scene);
        const QImage again = render(scene);
        setCached(icon, false);
        const QImage vectors = render(scene);
        QCOMPARE(largestDifference(cached, again), 0);
        // Antialiased edges and the translucent airflow round differently by a
        // few steps of 255 in the picture's premultiplied pixels.
        QVERIFY2(largestDifference(cached, vectors) <= 6,
                 qPrintable(QString::number(largestDifference(cached, vectors))));
    }

    // A cut airflow and a drag both draw as they would without the picture.
    void followsCutsAndDrags()
    {
        QGraphicsScene scene(0, 0, 240, 240);
        auto *icon = new EquipmentIcon(true, 5);
        scene.addItem(icon);
        icon->setPos(60, 120);
        icon->setScale(1.2);
        render(scene);
        auto *cut = qobject_cast<Clip *>(icon->find(QStringLiteral("wind02")));
        QVERIFY(cut);
        cut->setSize(QSizeF(cut->size().width() / 2, cut->size().height()));
        icon->moveBy(17, -9);
        const QImage cached = render(scene);
        setCached(icon, false);
        QVERIFY(largestDifference(cached, render(scene)) <= 6);
    }

    // A layer drawn as one picture looks as its icons drawn one by one, and
    // follows a turn, a move, a new icon and a cut airflow at once.
    void flatLayerFollowsItsIcons()
    {
        QGraphicsScene scene(0, 0, 240, 240);
        auto *layer = new Clip(QStringLiteral("layer"));
        scene.addItem(layer);
        auto *flat = new FlatLayer(layer);
        layer->setGraphicsEffect(flat);
        QList<EquipmentIcon *> icons;
        for (int k = 0; k < 6; ++k) {
            auto *icon = new EquipmentIcon(k % 2 == 0, k + 1, layer);
            icon->setPos(30 + 35 * k, 60 + 20 * (k % 3));
            icon->setScale(1.5);
            icons << icon;
        }
        const auto compare = [&] {
            flat->setEnabled(true);
            const QImage once = render(scene);
            const QImage twice = render(scene);
            flat->setEnabled(false);
            const QImage oneByOne = render(scene);
            flat->setEnabled(true);
            return std::max(largestDifference(once, oneByOne), largestDifference(twice, oneByOne));
        };
        // Translucent airflow blended into the picture first rounds by a step or two.
        QVERIFY(compare() <= 3);
        render(scene);
        icons[0]->setRotation(90);
        icons[1]->moveBy(12, 30);
        QVERIFY(compare() <= 3);
        render(scene);
        new EquipmentIcon(true, 7, layer);
        auto *cut = qobject_cast<Clip *>(icons[2]->find(QStringLiteral("wind02")));
        QVERIFY(cut);
        cut->setSize(QSizeF(cut->size().width() / 3, cut->size().height()));
        QVERIFY(compare() <= 3);
    }

    // A PDF page gets the vectors, never the picture.
    void vectorPagesGetVectors()
    {
        QGraphicsScene scene(0, 0, 240, 240);
        auto *layer = new Clip(QStringLiteral("layer"));
        scene.addItem(layer);
        layer->setGraphicsEffect(new FlatLayer(layer));
        auto *icon = new EquipmentIcon(false, 2, layer);
        icon->setPos(120, 120);
        icon->setScale(4);
        render(scene);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        {
            QPdfWriter pdf(path);
            pdf.setResolution(72);
            QPainter painter(&pdf);
            scene.render(&painter, QRectF(0, 0, 240, 240), QRectF(0, 0, 240, 240));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains("/Subtype /Image"));
    }
};

QTEST_MAIN(TestIconDrawing)
#include "tst_icon_drawing.moc"
