// The screens can be read at arm's length: every colour pair of the theme meets
// WCAG 2.1 AA, and the texts on the stage are large enough.
#include "AppFixture.h"
#include "design/Theme.h"
#include "platform/stage/TextLabel.h"

#include <QGraphicsScene>
#include <QTest>

using namespace zyvtest;
namespace theme = zyv::theme;

class TestReadability : public QObject
{
    Q_OBJECT
private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // Reference values of the WCAG formula.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#0000FF on white") << QColor(0, 0, 0xFF) << QColor(Qt::white) << 8.59;
        // Black at 128 / 255 over white reads as #7F7F7F.
        QTest::newRow("translucent") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
    }
    void contrastRatio()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(theme::contrastRatio(foreground, background) - ratio) < 0.01,
                 qPrintable(QString::number(theme::contrastRatio(foreground, background))));
    }

    void everyPairMeetsItsContrast_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        for (const theme::ColourPair &pair : theme::colourPairs())
            QTest::newRow(qPrintable(pair.use))
                << pair.foreground << pair.background << pair.minimum;
    }
    void everyPairMeetsItsContrast()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        const double ratio = theme::contrastRatio(foreground, background);
        QVERIFY2(
            ratio >= minimum,
            qPrintable(QStringLiteral("%1 : 1, needs %2 : 1").arg(ratio, 0, 'f', 2).arg(minimum)));
    }

    // Texts the program writes: 16 px at least, footnotes 12 px at least.
    void textsAreLargeEnough()
    {
        AppFixture f;
        const QStringList footnotes = {QStringLiteral("copyRight"), QStringLiteral("keisai")};
        int seen = 0;
        for (QGraphicsItem *item : f.app().scene()->items()) {
            auto *label = dynamic_cast<zyv::TextLabel *>(item);
            if (!label)
                continue;
            ++seen;
            const int size = label->font().pixelSize();
            const int least = footnotes.contains(label->objectName()) ? 12 : theme::kSmall;
            QVERIFY2(size >= least, qPrintable(QStringLiteral("%1 \"%2\": %3 px")
                                                   .arg(label->objectName(), label->text())
                                                   .arg(size)));
        }
        QVERIFY(seen > 100);
        QVERIFY(theme::kSmall >= 16);
        QVERIFY(theme::kFootnote >= 12);
    }
};

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
