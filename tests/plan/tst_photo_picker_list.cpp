// Which folders the photo picker lists and how it orders their images.
#include "plan/PhotoPickerList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zyv::PickerFile;

namespace {

// A fixed time with no seconds or milliseconds, so a file time set to it in listing() can be read
// back equal even where the file system keeps whole seconds only.
const QDateTime kNoon(QDate(2026, 1, 7), QTime(12, 0));

// Larger minutes mean a newer file: at("/d/new.png", 30) is dated 12:30. addSecs counts seconds,
// hence the factor of 60.
PickerFile at(const QString &path, int minutes)
{
    return {path, kNoon.addSecs(minutes * 60)};
}

// Keeps the order of the input, so comparing the result checks the sorting as well as which files
// are there.
QStringList paths(const QList<PickerFile> &files)
{
    QStringList out;
    for (const PickerFile &f : files)
        out.append(f.path);
    return out;
}

} // namespace

class TestPhotoPickerList : public QObject
{
    Q_OBJECT
private slots:
    void folders_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("pictures, download, home")
            << "/home/u"
            << "/home/u/Pictures" << QStringList{"/home/u/Pictures", "/home/u/Download", "/home/u"};
        // The trailing slash must not make "/home/u/" a second folder. The one entry stands first,
        // in the place of the pictures, and is written without the slash.
        QTest::newRow("pictures are the home folder: listed once")
            << "/home/u"
            << "/home/u/" << QStringList{"/home/u", "/home/u/Download"};
        QTest::newRow("no pictures folder") << "/home/u"
                                            << "" << QStringList{"/home/u/Download", "/home/u"};
        // With an empty home neither the home folder nor a "/Download" built from nothing may
        // appear.
        QTest::newRow("no home") << ""
                                 << "/pics" << QStringList{"/pics"};
    }
    void folders()
    {
        QFETCH(QString, home);
        QFETCH(QString, pictures);
        QFETCH(QStringList, folders);
        QCOMPARE(zyv::photoPickerFolders({home, pictures}), folders);
    }

    void imageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("image");
        QTest::newRow("jpg") << "plan.jpg" << true;
        QTest::newRow("JPEG") << "plan.JPEG" << true;
        QTest::newRow("Png") << "plan.Png" << true;
        QTest::newRow("gif") << "plan.gif" << true;
        QTest::newRow("last suffix counts") << "scan.old.png" << true;
        QTest::newRow("tiff") << "plan.tiff" << false;
        QTest::newRow("no suffix") << "png" << false;
        QTest::newRow("png inside the name") << "plan.png.txt" << false;
    }
    void imageNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, image);
        QCOMPARE(zyv::isPickerImageName(name), image);
    }

    void order_data()
    {
        QTest::addColumn<QList<PickerFile>>("files");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("newest first, across folders")
            << QList<PickerFile>{at("/p/old.jpg", 0), at("/d/new.png", 30), at("/h/mid.gif", 10)}
            << 10 << QStringList{"/d/new.png", "/h/mid.gif", "/p/old.jpg"};
        // All three share 12:05, so time decides nothing. The two a.jpg come before b.jpg, and
        // between them /d sorts before /p.
        QTest::newRow("same time: by name, then by path")
            << QList<PickerFile>{at("/p/b.jpg", 5), at("/p/a.jpg", 5), at("/d/a.jpg", 5)} << 10
            << QStringList{"/d/a.jpg", "/p/a.jpg", "/p/b.jpg"};
        // The text file and the tiff are the newest here, yet being newer does not let them in.
        QTest::newRow("others left out, each path once")
            << QList<PickerFile>{at("/p/a.jpg", 1), at("/p/notes.txt", 9), at("/p/a.jpg", 1),
                                 at("/p/scan.tiff", 8)}
            << 10 << QStringList{"/p/a.jpg"};
        // The input runs oldest first, so the sort has to come before the cut: cutting first would
        // keep 1.jpg and 2.jpg.
        QTest::newRow("at most the limit, the newest kept")
            << QList<PickerFile>{at("/p/1.jpg", 1), at("/p/2.jpg", 2), at("/p/3.jpg", 3)} << 2
            << QStringList{"/p/3.jpg", "/p/2.jpg"};
        QTest::newRow("none") << QList<PickerFile>{} << 10 << QStringList{};
    }
    void order()
    {
        QFETCH(QList<PickerFile>, files);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        QCOMPARE(paths(zyv::pickerPhotos(files, limit)), expected);
    }

    // Files directly in each folder with their times; subfolders, hidden files
    // and missing folders give nothing.
    void listing()
    {
        QTemporaryDir dir;
        QDir root(dir.path());
        // QFile creates no folders, so "sub" has to exist before sub/deep.png is opened.
        root.mkdir("sub");
        for (const char *name : {"a.jpg", ".hidden.png", "sub/deep.png"}) {
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            file.close();
            // Opened again because closing writes out the byte, which would renew the modification
            // time. The time is therefore set last, and setFileTime needs an open file.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(kNoon, QFileDevice::FileModificationTime));
        }
        const QList<PickerFile> files =
            zyv::listPickerFiles({dir.path(), root.filePath("missing")});
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(files, (QList<PickerFile>{{root.filePath("a.jpg"), kNoon}}));
    }
};

QTEST_MAIN(TestPhotoPickerList)
#include "tst_photo_picker_list.moc"
