// The saved-image listing filter and the customer's name from a file name.
#include "output/SavedImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zyv::SavedImageEntry;

// Checks the functions behind the saved-image list one by one, mostly with tables of input and
// expected result. They decide which names count as images, which folders are searched and how
// they are labelled, how the names of several folders become one list of entries, in which order
// files stand by time, and which customer's name a file name holds. savedImageEntries is where the
// two name filters come together, so its tests also cover how they combine. Only the folder test
// touches the disk, below a temporary directory.
class TestSavedImages : public QObject
{
    Q_OBJECT
private slots:
    // What counts is the text after the only dot, or the whole name if there is none, compared
    // without regard to case. A second dot rules a name out, even where the last part is a known
    // extension, as in scan.old.png and .plan.png.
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
        // Ignoring case must not go as far as treating full-width letters as their ASCII
        // counterparts.
        QTest::newRow("full-width letters") << QStringLiteral("plan.ＰＮＧ") << false;
    }
    void listed()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QCOMPARE(zyv::isSavedImageName(name), listed);
    }

    // The filter drops names but doesn't sort: b.png stays ahead of a.gif.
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
        // Never created by the test, yet expected in the result: a folder doesn't have to exist to
        // be named.
        QTest::newRow("Japanese name, missing") << QStringLiteral("ダウンロード") << true;
        QTest::newRow("Download itself") << QStringLiteral("Download") << false;
        QTest::newRow("Download with a slash") << QStringLiteral("Download/") << false;
        // There is no folder x, so this path has to be tidied as text before it can be recognised
        // as "Download".
        QTest::newRow("Download by a detour") << QStringLiteral("x/../Download") << false;
        QTest::newRow("a link to Download") << QStringLiteral("link") << false;
        // Resolves to the home itself, which is not searched for images.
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
        // Exists beside "Download" and differs by one letter, so a comparison by the beginning of
        // the path would wrongly take the two for one folder.
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Downloads")));
        // A real link on disk, because nothing in the path's text shows that it leads to
        // "Download".
        QVERIFY(QFile::link(home + QStringLiteral("/Download"), home + QStringLiteral("/link")));
        // With no desktop folder named, the argument stays empty instead of turning into the home
        // path with a slash.
        const QString given = desktop.isEmpty() ? QString() : home + u'/' + desktop;
        QStringList expected{home + QStringLiteral("/Download")};
        // The added folder is expected in its tidied form: home/../elsewhere comes back as the
        // folder elsewhere beside home.
        if (added)
            expected.append(QDir::cleanPath(given));
        QCOMPARE(zyv::savedImageFolders(home, given), expected);
    }

    // A folder below the home is labelled by its path from there, one elsewhere by its full path.
    void folderLabels()
    {
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/u/Download")),
                 QStringLiteral("Download"));
        QCOMPARE(
            zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/u/ダウンロード")),
            QStringLiteral("ダウンロード"));
        // The trailing slash must not show up in the label.
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/u/a/b/")),
                 QStringLiteral("a/b"));
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/data/dl")),
                 QStringLiteral("/data/dl"));
        // This path begins with the characters of /home/u but doesn't lie below it, so the match
        // has to end at a path separator.
        QCOMPARE(zyv::folderLabel(QStringLiteral("/home/u"), QStringLiteral("/home/user2/dl")),
                 QStringLiteral("/home/user2/dl"));
    }

    // Folder after folder, each in its own order, through the listing rule; a
    // name shared by two folders is marked in both, not one listed twice in one.
    void entries()
    {
        const QStringList folders = {QStringLiteral("/h/Download"), QStringLiteral("/h/dl")};
        // One list of names for each folder, at the same position as in folders. a.gif is in both.
        const QList<QStringList> names = {
            {QStringLiteral("b.png"), QStringLiteral("notes.txt"), QStringLiteral("a.gif")},
            {QStringLiteral("a.gif"), QStringLiteral("c.jpg"), QStringLiteral("scan.old.png")},
        };
        // Each entry holds the name, the full path, the folder's index and whether another folder
        // has the same name. Of the six names notes.txt and scan.old.png drop out, and both a.gif
        // entries are marked.
        const QList<SavedImageEntry> expected = {
            {QStringLiteral("b.png"), QStringLiteral("/h/Download/b.png"), 0, false},
            {QStringLiteral("a.gif"), QStringLiteral("/h/Download/a.gif"), 0, true},
            {QStringLiteral("a.gif"), QStringLiteral("/h/dl/a.gif"), 1, true},
            {QStringLiteral("c.jpg"), QStringLiteral("/h/dl/c.jpg"), 1, false},
        };
        QCOMPARE(zyv::savedImageEntries(folders, names), expected);
        // The first folder by itself: b.png and a.gif remain.
        QCOMPARE(zyv::savedImageEntries(folders.first(1), names.first(1)).size(), 2);
        QVERIFY(zyv::savedImageEntries({}, {}).isEmpty());
        // A name the file system gave twice in one folder is not shared.
        const QList<SavedImageEntry> one = zyv::savedImageEntries(
            folders.first(1), {{QStringLiteral("a.png"), QStringLiteral("a.png")}});
        QCOMPARE(one.size(), 2);
        QVERIFY(!one.first().sharedName);
    }

    // The export's pages that are not drawings are not offered; its plan and
    // drawing pages, and every other image, are.
    void exportedSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("cover") << QStringLiteral("サンプル様_01_表紙.png") << true;
        QTest::newRow("summer") << QStringLiteral("サンプル様_04_節電試算_冷房時.png") << true;
        QTest::newRow("winter") << QStringLiteral("サンプル様_03_節電試算_暖房時.png") << true;
        QTest::newRow("annual") << QStringLiteral("サンプル様_05_節電試算_通年.png") << true;
        QTest::newRow("quotation") << QStringLiteral("サンプル様_06_簡易見積書.png") << true;
        // The case name used when there is no customer; it counts as the export's own although it
        // has no 様.
        QTest::newRow("no customer name") << QStringLiteral("案件名なし_01_表紙.png") << true;
        QTest::newRow("plan page")
            << QStringLiteral("サンプル様_02_ソルネファン設置プラン図.png") << false;
        QTest::newRow("drawing page") << QStringLiteral("サンプル様_07_図面.png") << false;
        // Nothing stands before the suffix, so there is no case name and the file is treated like
        // any other image. The next row has one, but it neither ends in 様 nor is the fixed name
        // for a missing customer.
        QTest::newRow("the suffix alone") << QStringLiteral("_01_表紙.png") << false;
        QTest::newRow("not the export's case name") << QStringLiteral("scan_01_表紙.png") << false;
        QTest::newRow("another suffix") << QStringLiteral("サンプル様_01_表紙.jpg") << false;
        QTest::newRow("a photo") << QStringLiteral("IMG_0001.JPG") << false;
        // The document's copy and its photo: the one is no image, the other not listed.
        QTest::newRow("document copy") << QStringLiteral("サンプル様_提案書.json") << false;
        QTest::newRow("copy's photo") << QStringLiteral("サンプル様_提案書_写真.jpg") << true;
        QTest::newRow("copy's photo, no customer name")
            << QStringLiteral("案件名なし_提案書_写真.jpg") << true;
        QTest::newRow("a photo named like it") << QStringLiteral("_提案書_写真.jpg") << false;
    }
    void exportedSheets()
    {
        QFETCH(QString, name);
        QFETCH(bool, sheet);
        QCOMPARE(zyv::isExportedSheetName(name), sheet);
        const QList<SavedImageEntry> entries =
            zyv::savedImageEntries({QStringLiteral("/h/Download")}, {{name}});
        // An entry is missing for either of two reasons. The document copy shows why both are
        // needed: it is no sheet, yet its .json extension keeps it out.
        QCOMPARE(entries.isEmpty(), sheet || !zyv::isSavedImageName(name));
    }

    // The order is given as indexes into the list of times. For noon, a minute later and a minute
    // earlier it is 1, 0, 2.
    void newestFirst_data()
    {
        QTest::addColumn<QList<QDateTime>>("modified");
        QTest::addColumn<QList<int>>("order");
        const QDateTime noon(QDate(2026, 1, 7), QTime(12, 0));
        QTest::newRow("none") << QList<QDateTime>{} << QList<int>{};
        QTest::newRow("newest first")
            << QList<QDateTime>{noon, noon.addSecs(60), noon.addSecs(-60)} << QList<int>{1, 0, 2};
        // Indexes 0 and 2 have the same time and must keep their order, so the sort has to be
        // stable.
        QTest::newRow("same time: as given")
            << QList<QDateTime>{noon, noon.addSecs(60), noon} << QList<int>{1, 0, 2};
        // A default QDateTime is invalid and stands for a file whose time isn't known; it goes
        // behind every known time.
        QTest::newRow("unknown time last")
            << QList<QDateTime>{QDateTime(), noon} << QList<int>{1, 0};
    }
    void newestFirst()
    {
        QFETCH(QList<QDateTime>, modified);
        // QTEST compares the result with the "order" column of the current row, so that column
        // isn't fetched here.
        QTEST(zyv::newestFirst(modified), "order");
    }

    // The name ends at the first 様, so 山田様邸様.png gives 山田 and not 山田様邸. Without the mark the file
    // name is returned whole, with its extension.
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

// No window or font is used here, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestSavedImages)
#include "tst_saved_images.moc"
