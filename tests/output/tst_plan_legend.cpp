// The plan page legend's entries: each placed kind by name and count.
#include "design/IconArtwork.h"
#include "design/Screens.h"
#include "model/PlanLegend.h"
#include "platform/stage/Clip.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyv;

// Turns lists of placed counts into legend entries and checks their text and order, then draws the
// eight fan models and looks for two that cannot be told apart. The entries test is driven by its
// data table and flattens each returned entry into one string, so a single list comparison covers
// name, count, flag and order. The marks test compares the drawn models with one another, so it
// needs no stored reference pictures. The tests share no state.
class TestPlanLegend : public QObject
{
    Q_OBJECT
private slots:
    void entries_data()
    {
        QTest::addColumn<QList<int>>("pacs");
        QTest::addColumn<QList<int>>("fans");
        QTest::addColumn<QList<int>>("leftOutFans");
        QTest::addColumn<QList<int>>("leftOutPacs");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing placed")
            << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{}
            << QList<int>{} << QStringList{};
        // Counts go by position: the 3 at index 3 of the fans becomes "VN-04 3". Zero counts give
        // no entry, and fans come first although the types are the first argument.
        QTest::newRow("fans by model, then types")
            << QList<int>{2, 0, 0, 1, 0} << QList<int>{0, 0, 0, 3, 0, 1, 0, 0} << QList<int>{}
            << QList<int>{}
            << QStringList{u"VN-04 3"_s, u"VN-06 1"_s, u"天井カセット（４方向） 2"_s, u"天吊 1"_s};
        // The counting order's last two entries are the models VN-07 and VN-08.
        QTest::newRow("largest models")
            << QList<int>{0, 0, 0, 0, 4} << QList<int>{0, 0, 0, 0, 0, 0, 1, 2} << QList<int>{}
            << QList<int>{} << QStringList{u"VN-07 1"_s, u"VN-08 2"_s, u"床置 4"_s};
        // Left-out numbers count from one, unlike list indexes: 5 marks the fifth type, 床置. Such
        // entries stay in the list and keep their count.
        QTest::newRow("left out of the estimate")
            << QList<int>{1, 1, 1, 1, 1} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1} << QList<int>{7, 8}
            << QList<int>{5}
            << QStringList{u"VN-01 1"_s,
                           u"VN-02 1"_s,
                           u"VN-03 1"_s,
                           u"VN-04 1"_s,
                           u"VN-05 1"_s,
                           u"VN-06 1"_s,
                           u"VN-07 1 left out"_s,
                           u"VN-08 1 left out"_s,
                           u"天井カセット（４方向） 1"_s,
                           u"天井カセット（２方向） 1"_s,
                           u"天井カセット（１方向） 1"_s,
                           u"天吊 1"_s,
                           u"床置 1 left out"_s};
    }
    void entries()
    {
        QFETCH(QList<int>, pacs);
        QFETCH(QList<int>, fans);
        QFETCH(QList<int>, leftOutFans);
        QFETCH(QList<int>, leftOutPacs);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const PlanLegendEntry &e :
             planLegendEntries(pacs, fans, Catalogue::standard(), leftOutFans, leftOutPacs))
            got << u"%1 %2%3"_s.arg(e.name).arg(e.count).arg(e.leftOut ? u" left out"_s
                                                                       : QString());
        QCOMPARE(got, expected);
    }

    // Each fan model has a mark of its own that a grey print keeps apart: on the
    // icons of the plan and in the legend. Models whose housings are drawn alike
    // differ by their marks alone.
    void fanMarksDistinct()
    {
        QList<QImage> icons, legends;
        for (int model = 1; model <= 8; ++model) {
            // The layers 07 and 08 hold the models VN-08 and VN-07.
            const int kind = model == 7 ? 8 : model == 8 ? 7 : model;
            QGraphicsScene scene;
            // The scene takes ownership in addItem and deletes the icon when it goes at the end of
            // the pass.
            auto *icon = new Clip(u"icon"_s, {});
            scene.addItem(icon);
            // The number is padded to two digits, so model 7, whose kind is 8, asks for "air08".
            art::icons::dressIcon(icon, u"air%1"_s.arg(kind, 2, 10, QLatin1Char('0')));
            QImage drawn(64, 64, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(0, 0, 64, 64), icon->sceneBoundingRect());
            painter.end();
            // Marks that differ only in hue can turn into the same grey, and then fail the
            // comparison below.
            icons.append(drawn.convertToFormat(QImage::Format_Grayscale8));

            // Name, count and flag are the same for each model, so only the model number can make
            // two legends differ.
            const PlanLegendEntry entry{true, model, u"VN"_s, 1, false};
            // The image reaches from the origin to the area's far corner, so the area fits at its
            // own coordinates.
            QImage legend(design::kPlanLegendArea.bottomRight().toPoint().x(),
                          design::kPlanLegendArea.bottomRight().toPoint().y(),
                          QImage::Format_RGB32);
            legend.fill(Qt::white);
            QPainter lp(&legend);
            Clip card(u"planLegend"_s, legend.size());
            design::planLegendPainter({entry})(&lp, card);
            lp.end();
            legends.append(legend.convertToFormat(QImage::Format_Grayscale8));
        }
        // Each pair is compared once, 28 in all; the messages add one to turn indexes into model
        // numbers.
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b) {
                QVERIFY2(icons[a] != icons[b], qPrintable(u"icons %1, %2"_s.arg(a + 1).arg(b + 1)));
                QVERIFY2(legends[a] != legends[b],
                         qPrintable(u"legend %1, %2"_s.arg(a + 1).arg(b + 1)));
            }
    }
};

QTEST_MAIN(TestPlanLegend)
#include "tst_plan_legend.moc"
