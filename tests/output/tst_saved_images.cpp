// The saved-image listing filter and the customer's name from a file name.
#include "output/SavedImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zyv::SavedImageEntry;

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

    // Folders under a temporary home: "Download" always first, the desktop's
    // folder only where it is another folder (a link to "Download" is not).
    void folders_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("added");
        QTest::newRow("none named") << QString() << false;
        QTest::newRow("Downloads") << QStringLiteral("Downloads") << true;
        QTest::newRow("Japanese name, missing") << QStringLiteral("ダウンロード") << true;
        QTest::newRow("Download itself") << QStringLiteral("Download") << false;
        QTest::newRow("Download with a slash") << QStringLiteral("Download/") << false;
        QTest::newRow("Download by a detour") << QStringLiteral("x/../Download") << false;
        QTest::newRow("a link to Download") << QStringLiteral("link") << false;
        QTest::newRow("the home folder") << QStringLiteral(".") << false;
        QTest::newRow("elsewhere") << QStringLiteral("../elsewhere") << true;
    }
    void folders()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, added);
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Download")));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Downloads")));
        QVERIFY(QFile::link(home + QStringLiteral("/Download"), home + QStringLiteral("/link")));
        const QString given = desktop.isEmpty() ? QString() : home + u'/' + desktop;
        QStringList expected{home + QStringLiteral("/Download")};
        if (added)
            expected.append(QDir::cleanPath(given));
        QCOMPARE(zyv::savedImageFolders(home, given), expected);
    }

    void folderLabels()
    {
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/u/Download")),
                 QStringLiteral("Download"));
        QCOMPARE(
            zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/u/ダウンロード")),
            QStringLiteral("ダウンロード"));
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/u/a/b/")),
                 QStringLiteral("a/b"));
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/data/dl")),
                 QStringLiteral("/data/dl"));
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/user2/dl")),
                 QStringLiteral("/home/user2/dl"));
    }

    // Folder after folder, each in its own order, through the listing rule; a
    // name shared by two folders is marked in both, not one listed twice in one.
    void entries()
    {
        const QStringList folders = {QStringLiteral("/h/Download"), QStringLiteral("/h/dl")};
        const QList<QStringList> names = {
            {QStringLiteral("b.png"), QStringLiteral("notes.txt"), QStringLiteral("a.gif")},
            {QStringLiteral("a.gif"), QStringLiteral("c.jpg"), QStringLiteral("scan.old.png")},
        };
        const QList<SavedImageEntry> expected = {
            {QStringLiteral("b.png"), QStringLiteral("/h/Download/b.png"), 0, false},
            {QStringLiteral("a.gif"), QStringLiteral("/h/Download/a.gif"), 0, true},
            {QStringLiteral("a.gif"), QStringLiteral("/h/dl/a.gif"), 1, true},
            {QStringLiteral("c.jpg"), QStringLiteral("/h/dl/c.jpg"), 1, false},
        };
        QCOMPARE(zyv::savedImageEntries(folders, names), expected);
        QCOMPARE(zyv::savedImageEntries(folders.first(1), names.first(1)).size(), 2);
        QVERIFY(zyv::savedImageEntries({}, {}).isEmpty());
        // A name the file system gave twice in one folder is not shared.
        const QList<SavedImageEntry> one = zyv::savedImageEntries(
            folders.first(1), {{QStringLiteral("a.png"), QStringLiteral("a.png")}});
        QCOMPARE(one.size(), 2);
        QVERIFY(!one.first().sharedName);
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
