// The saved-image listing filter and the customer's name from a file name.
#include "output/SavedImages.h"

#include <QTest>

class TestSavedImages : public QObject
{
    Q_OBJECT
private slots:
    void listed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("export page") << QStringLiteral("サンプル様_07_図面.png") << true;
        QTest::newRow("JPG") << QStringLiteral("plan.JPG") << true;
        QTest::newRow("jpeg") << QStringLiteral("plan.jpeg") << true;
        QTest::newRow("gif") << QStringLiteral("plan.gif") << true;
        QTest::newRow("mixed case") << QStringLiteral("plan.Png") << true;
        QTest::newRow("tiff") << QStringLiteral("plan.tiff") << false;
        QTest::newRow("second dot") << QStringLiteral("scan.old.png") << false;
        QTest::newRow("no dot: the whole name") << QStringLiteral("png") << true;
        QTest::newRow("no dot, upper case") << QStringLiteral("GIF") << true;
        QTest::newRow("no dot, other name") << QStringLiteral("notes") << false;
        QTest::newRow("hidden") << QStringLiteral(".png") << true;
        QTest::newRow("hidden, upper case") << QStringLiteral(".JPG") << true;
        QTest::newRow("hidden with a name") << QStringLiteral(".plan.png") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("trailing dot") << QStringLiteral("plan.") << false;
        QTest::newRow("extension with more") << QStringLiteral("plan.pngx") << false;
        QTest::newRow("full-width letters") << QStringLiteral("plan.ＰＮＧ") << false;
    }
    void listed()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QCOMPARE(zyv::isSavedImageName(name), listed);
    }

    void listKeepsOrder()
    {
        const QStringList entries = {QStringLiteral("b.png"), QStringLiteral("notes.txt"),
                                     QStringLiteral("a.gif"), QStringLiteral("scan.old.png")};
        QCOMPARE(zyv::savedImageNames(entries),
                 (QStringList{QStringLiteral("b.png"), QStringLiteral("a.gif")}));
        QCOMPARE(zyv::savedImageNames({}), QStringList{});
    }

    void clientName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("client");
        QTest::newRow("export page")
            << QStringLiteral("サンプル様_07_図面.png") << QStringLiteral("サンプル");
        QTest::newRow("no mark") << QStringLiteral("plan.png") << QStringLiteral("plan.png");
        QTest::newRow("mark first") << QStringLiteral("様_01.png") << QString();
        QTest::newRow("first of two") << QStringLiteral("山田様邸様.png") << QStringLiteral("山田");
    }
    void clientName()
    {
        QFETCH(QString, name);
        QFETCH(QString, client);
        QCOMPARE(zyv::clientNameFromFile(name), client);
    }
};

QTEST_GUILESS_MAIN(TestSavedImages)
#include "tst_saved_images.moc"
