// Reopening a saved image: the list of the download folder, the customer's
// name from the file, the image as the plan, and the way on to the free ruler.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "platform/stage/TextLabel.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <tuple>

using namespace zyvtest;

namespace {

// Drives the whole application on a fake platform to check how a saved image is reopened. A test
// writes files below the fixture's home, opens the list screen, picks a row where it needs to,
// presses the load button and then compares the visible screens, the customer's name and the photo
// layer. Files have to be on disk before the list is opened, because opening it is what reads the
// folders. Pictures and thumbnails arrive after the press that asks for them, so they are awaited
// with QTRY_VERIFY. Tests that need the application build their own AppFixture, so no state passes
// from one to the next.
const QString kList = QStringLiteral("page14LoadImage/CbLoadImage");
const QString kLoad = QStringLiteral("page14LoadImage/btnLoadImage");
const QString kClientTB = QStringLiteral("page02Registration/clientNameTB");

// The candidates handed to shownAmong. Comparing its result with a single name therefore also
// demands that the other screens of this list are hidden; a screen left out here can't make such a
// comparison fail.
const QStringList kScreens = {
    QStringLiteral("page01Top"),          QStringLiteral("page14LoadImage"),
    QStringLiteral("page02Registration"), QStringLiteral("page03Ceil"),
    QStringLiteral("page04Zumen"),        QStringLiteral("page11FreeShukushaku"),
    QStringLiteral("errorMsgWindow"),
};

// Only builds the path. The folder comes into being when one of the writers below calls mkpath, so
// a test that writes nothing runs without it.
QString downloadDir(AppFixture &f)
{
    return QDir(f.platform().home.path()).filePath(QStringLiteral("Download"));
}

// Writes raw bytes, for names whose content doesn't matter or must not decode as an image. It
// returns void because QVERIFY expands to a bare return. The file is flushed and closed when the
// QFile goes out of scope.
void writeBytes(AppFixture &f, const QString &name, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(downloadDir(f)));
    QFile file(QDir(downloadDir(f)).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A drawing page as the export writes it: white, a dark frame at its very edge.
void writeImage(AppFixture &f, const QString &name, QSize size = QSize(40, 30))
{
    // mkpath also succeeds when the folder is already there, so a test can write several files in
    // a row.
    QVERIFY(QDir().mkpath(downloadDir(f)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one column and one row more than the rectangle's size. For 40 x
    // 30 the rectangle is 39 x 29, which puts the frame on column 39 and row 29, the last ones of
    // the image.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // The painter must let go of the image before it is saved.
    painter.end();
    // The format is given outright so that the suffix has no say. Qt has no GIF writer, so a name
    // such as b.gif could not be saved by its suffix; the file holds PNG data under that name.
    QVERIFY(image.save(QDir(downloadDir(f)).filePath(name), "PNG"));
}

// An image of the given size in any folder.
void writeImageAt(const QString &folder, const QString &name, QSize size)
{
    QVERIFY(QDir().mkpath(folder));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(QDir(folder).filePath(name), "PNG"));
}

// Valid once per fixture, from the title page the application starts on. Later visits to the list
// go through backToTop and press viewFileBtn themselves.
void openList(AppFixture &f)
{
    f.tap(QStringLiteral("page00Hyousi"));
    f.press(QStringLiteral("page01Top/viewFileBtn"));
}

// The first press only raises the alert window; the second one confirms it there, so the order
// can't be changed.
void backToTop(AppFixture &f)
{
    f.press(QStringLiteral("returnTopBtn"));
    f.press(QStringLiteral("returnTopAlertWindow/BtnReturnTopAlert"));
}

// Sorted, so that a comparison doesn't depend on the order of files written moments apart. An
// expected list with more than one label must be sorted too.
QStringList listed(zyv::ProposalApp &app)
{
    QStringList labels;
    for (const zyv::DropDownItem &item : app.dropDown(kList)->items())
        labels.append(item.label);
    labels.sort();
    return labels;
}

// Null while there is no photo holder, while the holder is empty, or when its first child is not a
// pixmap item. Tests poll it until the picture has arrived.
QGraphicsPixmapItem *shownImage(zyv::ProposalApp &app)
{
    zyv::Clip *holder = app.photoHolder();
    return holder && !holder->childItems().isEmpty()
               ? qgraphicsitem_cast<QGraphicsPixmapItem *>(holder->childItems().first())
               : nullptr;
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills a table instead, and the
// slot of the same name then runs once for each of its rows.
class TestSavedImageFlow : public QObject
{
    Q_OBJECT
private slots:
    // Ten files are written and seven are expected. plan.tiff falls out by its type, scan.old.png
    // by its second dot, and notes because the whole name is no known extension.
    void listsTheImageFiles()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        for (const char *name : {"サンプル様_07_図面.png", "plan.JPG", "plan.jpeg", "plan.gif",
                                 "plan.tiff", "scan.old.png", "notes", ".png", "png", "GIF"})
            writeBytes(f, QString::fromUtf8(name), "x");
        // Folders are not files to load, whatever their names.
        for (const char *folder : {"folder.png", "JPG", ".gif"})
            QVERIFY(QDir(downloadDir(f)).mkdir(QString::fromUtf8(folder)));
        // A link with an image's name that leads to the folder JPG: the listing has to judge the
        // target, not the link's own name.
        QVERIFY(QFile::link(QDir(downloadDir(f)).filePath(QStringLiteral("JPG")),
                            QDir(downloadDir(f)).filePath(QStringLiteral("linked.png"))));

        openList(f);
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page14LoadImage"});
        QStringList expected = {QStringLiteral("サンプル様_07_図面.png"),
                                QStringLiteral("plan.JPG"),
                                QStringLiteral("plan.jpeg"),
                                QStringLiteral("plan.gif"),
                                QStringLiteral(".png"),
                                QStringLiteral("png"),
                                QStringLiteral("GIF")};
        expected.sort();
        QCOMPARE(listed(app), expected);
        // The first row is selected as soon as the list opens, so tests with a single file can
        // press the load button without picking anything.
        QCOMPARE(app.dropDown(kList)->currentIndex(), 0);
        QCOMPARE(app.dropDown(kList)->style().pixelSize, app.tf);
    }

    // No folder at all: an empty list and no message until the list is tapped
    // or the load button pressed; the button then does nothing else.
    void missingFolder()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        openList(f);
        // Nothing was written, so the Download folder doesn't exist in the fixture's home.
        QCOMPARE(app.dropDown(kList)->count(), 0);
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page14LoadImage"});

        f.press(kLoad);
        // The message lies over the list screen, which stays shown beneath it.
        QCOMPARE(f.shownAmong(kScreens), (QStringList{"page14LoadImage", "errorMsgWindow"}));
        QVERIFY(app.node(QStringLiteral("errorMsgWindow/message14"))->isVisible());
        // The mode still being off shows that the press stopped before it began to load anything.
        QVERIFY(!app.imageLoadMode);
    }

    // The desktop's own download folder is listed after "Download"; a name in
    // both is listed twice, told apart by its folder, and each loads its own file.
    void desktopDownloadFolder()
    {
        // Filled in by the callback, since the home path is known only from the fake platform. It
        // is declared before the fixture so that the captured reference outlives it.
        QString desktop;
        AppFixture f([&desktop](FakePlatform &p) {
            desktop = QDir(p.home.path()).filePath(QStringLiteral("ダウンロード"));
            p.home.downloads = desktop;
        });
        zyv::ProposalApp &app = f.app();
        QCOMPARE(app.imageFolders(), (QStringList{downloadDir(f), desktop}));
        // The files get different sizes, so the size of the shown picture tells which of the two
        // plan.png files was loaded.
        writeImage(f, QStringLiteral("plan.png"), QSize(40, 30));
        writeImage(f, QStringLiteral("only-here.gif"));
        writeImageAt(desktop, QStringLiteral("plan.png"), QSize(60, 50));
        writeImageAt(desktop, QStringLiteral("サンプル様_07_図面.png"), QSize(70, 20));
        // Holds real PNG data, yet its suffix must keep it out of the list. That leaves four of
        // the five files.
        writeImageAt(desktop, QStringLiteral("notes.txt"), QSize(10, 10));

        openList(f);
        QStringList labels;
        QStringList files;
        for (const zyv::DropDownItem &item : app.dropDown(kList)->items()) {
            labels.append(item.label);
            files.append(item.data.toString());
        }
        QCOMPARE(labels.size(), 4);
        // A set drops duplicates, so an unchanged size of 4 means that no two labels are alike.
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 4);
        QVERIFY(labels.contains(QStringLiteral("plan.png（Download）")));
        QVERIFY(labels.contains(QStringLiteral("plan.png（ダウンロード）")));
        QVERIFY(labels.contains(QStringLiteral("only-here.gif")));
        QVERIFY(labels.contains(QStringLiteral("サンプル様_07_図面.png")));
        // "Download" first, then the desktop's folder.
        QVERIFY(labels.indexOf(QStringLiteral("only-here.gif")) <
                labels.indexOf(QStringLiteral("サンプル様_07_図面.png")));

        // The label to pick, the customer's name expected from the file, and the size of that
        // file's image. plan.png has no 様 in it, so its whole name is taken, without the folder
        // that the label adds.
        const QList<std::tuple<QString, QString, QSize>> picks = {
            {QStringLiteral("plan.png（ダウンロード）"), QStringLiteral("plan.png"), QSize(60, 50)},
            {QStringLiteral("plan.png（Download）"), QStringLiteral("plan.png"), QSize(40, 30)},
            {QStringLiteral("サンプル様_07_図面.png"), QStringLiteral("サンプル"), QSize(70, 20)},
        };
        for (const auto &[label, client, size] : picks) {
            // The first round is still on the list screen. Each later one starts on the
            // registration screen, where the previous load ended, and has to return to the list
            // first.
            if (!f.shownAmong(kScreens).contains(QStringLiteral("page14LoadImage"))) {
                backToTop(f);
                f.press(QStringLiteral("page01Top/viewFileBtn"));
            }
            // The row is looked up by its label, so the test doesn't rely on the order within a
            // folder.
            int chosen = -1;
            for (int r = 0; r < app.dropDown(kList)->count(); ++r)
                if (app.dropDown(kList)->items().at(r).label == label)
                    chosen = r;
            QVERIFY2(chosen >= 0, qPrintable(label));
            // Row 0 is already selected when the list opens.
            if (chosen != 0)
                f.pick(kList, chosen);
            f.press(kLoad);
            QCOMPARE(app.clientName, client);
            QTRY_VERIFY(shownImage(app));
            // The picture is shown at its own pixel size: the 60 x 50 file has to cover 60 x 50
            // units of the scene.
            QCOMPARE(shownImage(app)->sceneBoundingRect().size(), QSizeF(size));
        }
    }

    // A desktop download folder that is "Download" itself, or the home folder,
    // adds nothing.
    void desktopFolderThatAddsNothing_data()
    {
        // Each value is resolved against the fixture's home. "Download/" differs from "Download"
        // as text but names the same folder, so comparing the raw strings would list it a second
        // time.
        QTest::addColumn<QString>("below");
        QTest::newRow("Download itself") << QStringLiteral("Download");
        QTest::newRow("with a trailing slash") << QStringLiteral("Download/");
        QTest::newRow("the home folder") << QString();
    }
    void desktopFolderThatAddsNothing()
    {
        QFETCH(QString, below);
        AppFixture f(
            [&below](FakePlatform &p) { p.home.downloads = QDir(p.home.path()).filePath(below); });
        writeImage(f, QStringLiteral("plan.png"));
        QCOMPARE(f.app().imageFolders(), QStringList{downloadDir(f)});
        openList(f);
        // One folder means one row, and the label carries no folder in brackets because the name
        // isn't shared.
        QCOMPARE(listed(f.app()), QStringList{QStringLiteral("plan.png")});
    }

    // The message of an empty list names every folder, and each line still fits.
    void emptyListMessageNamesBothFolders_data()
    {
        // One name in Latin letters and one in full-width kana, as the two take up different
        // widths in the same line.
        QTest::addColumn<QString>("desktop");
        QTest::newRow("Downloads") << QStringLiteral("Downloads");
        QTest::newRow("ダウンロード") << QStringLiteral("ダウンロード");
    }
    void emptyListMessageNamesBothFolders()
    {
        QFETCH(QString, desktop);
        // The window's text is asked for directly, with the folder names passed in, so no
        // application has to run.
        const zyv::design::WindowText text = zyv::design::windowText(
            QStringLiteral("message14"), {QStringLiteral("Download"), desktop});
        QVERIFY2(text.body.contains(QStringLiteral("「Download」")), qPrintable(text.body));
        QVERIFY2(text.body.contains(u'「' + desktop + u'」'), qPrintable(text.body));
        const QFontMetricsF metrics(zyv::theme::font(text.bodySize));
        // Measured line by line between the line breaks set by hand; a line wider than the body
        // box would be broken again when drawn.
        for (const QString &line : text.body.split(u'\n'))
            QVERIFY2(metrics.horizontalAdvance(line) <= text.bodyBox.width(), qPrintable(line));
    }

    // The screen's texts that name the folders are broken by hand at natural
    // places: each line fits its box, so that the renderer breaks none of them
    // (it broke 「…フォルダ」 / 「の」), and no line starts with the particle.
    void folderTextsBreakBetweenTheFolders_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("Download alone") << QString();
        QTest::newRow("Downloads") << QStringLiteral("Downloads");
        QTest::newRow("ダウンロード") << QStringLiteral("ダウンロード");
    }
    void folderTextsBreakBetweenTheFolders()
    {
        QFETCH(QString, desktop);
        AppFixture f([&desktop](FakePlatform &p) {
            // For the row without a name the platform's own setting is left untouched, which
            // leaves "Download" as the one folder.
            if (!desktop.isEmpty())
                p.home.downloads = QDir(p.home.path()).filePath(desktop);
        });
        openList(f);
        int naming = 0;
        for (QGraphicsItem *item : f.app().node(QStringLiteral("page14LoadImage"))->childItems()) {
            // A text may be a direct child of the screen or sit one level deeper inside another
            // item, so both the item and its children are looked at.
            const QList<QGraphicsItem *> texts = item->childItems() << item;
            for (QGraphicsItem *text : texts) {
                // toGraphicsObject gives null for a plain graphics item, and qobject_cast passes
                // null through, so the one check below covers plain items and other object types.
                const auto *label = qobject_cast<zyv::TextLabel *>(text->toGraphicsObject());
                if (!label || !label->text().contains(QStringLiteral("「Download」")))
                    continue;
                ++naming;
                // The font the label really draws with, since only its widths can be compared with
                // the label's box.
                const QFontMetricsF metrics(label->fittedFont());
                for (const QString &line : label->text().split(u'\n')) {
                    QVERIFY2(metrics.horizontalAdvance(line) <= label->box().width(),
                             qPrintable(line));
                    QVERIFY2(!line.startsWith(u'の') && !line.startsWith(u'に'), qPrintable(line));
                }
            }
        }
        // Guards the loop itself: had no label matched, no line would have been measured and the
        // test would pass without checking anything.
        QCOMPARE(naming, 2);
    }

    // The name is the text before the first 様. Without that mark the whole file name is taken,
    // extension included; with the mark in front, nothing is left and the name is empty.
    void nameFromTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("client");
        QTest::newRow("export page")
            << QStringLiteral("サンプル様_07_図面.png") << QStringLiteral("サンプル");
        QTest::newRow("no mark") << QStringLiteral("plan.png") << QStringLiteral("plan.png");
        QTest::newRow("mark first") << QStringLiteral("様_07_図面.png") << QString();
    }
    void nameFromTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, client);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // A second file, so that the wanted one may not be in the preselected row and has to be
        // found.
        writeImage(f, QStringLiteral("a_other.gif"));
        writeImage(f, file);
        openList(f);
        int row = -1;
        for (int r = 0; r < app.dropDown(kList)->count(); ++r)
            if (app.dropDown(kList)->items().at(r).label == file)
                row = r;
        QVERIFY(row >= 0);
        if (row != 0)
            f.pick(kList, row);
        // Set to a value other than 0 first, so that the reset made by loading can be seen below.
        app.syukusyakuMode = 1;
        f.press(kLoad);

        QCOMPARE(f.shownAmong(kScreens), QStringList{"page02Registration"});
        QVERIFY(app.imageLoadMode);
        QCOMPARE(app.syukusyakuMode, 0u);
        QCOMPARE(app.clientName, client);
        // The name has to reach both the stored value and the input field the user sees.
        QCOMPARE(app.input(kClientTB)->text(), client);
        QTRY_VERIFY(shownImage(app));
    }

    // The file went away after the list was made: the earlier photo is gone
    // and locked, the name stays, registration opens all the same.
    void missingFile()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Takes a photo by way of the camera first, so that there is an earlier one for the failed
        // load to remove.
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                                    "press page07CameraStart/cameraStartBtn",
                                                    "photo"});
        QVERIFY(app.isPhotoUnlocked());
        backToTop(f);
        writeImage(f, QStringLiteral("plan.png"));
        f.press(QStringLiteral("page01Top/viewFileBtn"));
        // Removed only after the list was opened, so its row is still there and selected when the
        // load button is pressed.
        QVERIFY(QFile::remove(QDir(downloadDir(f)).filePath(QStringLiteral("plan.png"))));
        // Both places get a name of their own. Had the load taken the name from the file, they
        // would read plan.png afterwards.
        app.clientName = QStringLiteral("前の顧客");
        app.input(kClientTB)->setText(QStringLiteral("前の顧客"));
        f.press(kLoad);

        QCOMPARE(f.shownAmong(kScreens), QStringList{"page02Registration"});
        QVERIFY(app.imageLoadMode);
        QCOMPARE(app.clientName, QStringLiteral("前の顧客"));
        QCOMPARE(app.input(kClientTB)->text(), QStringLiteral("前の顧客"));
        QVERIFY(!app.photoHolder());
        QVERIFY(!app.isPhotoUnlocked());
    }

    // The list shows each image once as a row, newest first, with the customer's
    // name and a thumbnail read off the user-interface thread; a tap on a row
    // picks that file for the load button.
    void rowsNewestFirstAndTapPicks()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Fixed times instead of the real ones, as files written one after the other may be too
        // close to tell apart.
        const QDateTime noon(QDate(2026, 1, 7), QTime(12, 0));
        const QStringList names = {QStringLiteral("古い様_07_図面.png"),
                                   QStringLiteral("新しい様_02_ソルネファン設置プラン図.png"),
                                   QStringLiteral("中間.png"),
                                   QStringLiteral("新しい様_01_表紙.png")};
        for (int k = 0; k < names.size(); ++k) {
            writeImage(f, names[k]);
            QFile file(QDir(downloadDir(f)).filePath(names[k]));
            // setFileTime needs an open file, and ReadWrite opens it without emptying the image
            // just written.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The offsets in seconds are 0, 120, 60 and 360 for k = 0 to 3. Newest first gives
            // names[3], [1], [2], [0]; the cover, names[3], would lead the list if it were not
            // left out.
            QVERIFY(file.setFileTime(noon.addSecs(60 * (k == 2 ? 1 : k * 2)),
                                     QFileDevice::FileModificationTime));
        }
        openList(f);
        QList<zyv::Clip *> rows;
        // Rows are numbered from 1. The cast gives null for the first number without a row, which
        // ends the loop.
        for (int k = 1;
             zyv::Clip *row = qobject_cast<zyv::Clip *>(app.node(
                 zyv::ProposalApp::rowName(QStringLiteral("page14LoadImage/loadImageRow"), k)));
             ++k)
            rows.append(row);
        // The cover is not a drawing; the rest newest first.
        QCOMPARE(rows.size(), 3);
        QStringList files;
        for (zyv::Clip *row : rows) {
            // Only the last part of the caption's path is compared, so the folder in front doesn't
            // matter.
            files.append(QFileInfo(row->caption()).fileName());
            QVERIFY(row->size().height() >= 44);
        }
        QCOMPARE(files, (QStringList{names[1], names[2], names[0]}));
        QCOMPARE(app.dropDown(kList)->count(), 3);
        // A row gets its thumbnail as its one child once the image has been read, so this waits
        // until all three have one.
        QTRY_VERIFY(std::all_of(rows.begin(), rows.end(),
                                [](zyv::Clip *row) { return row->childItems().size() == 1; }));

        // The oldest file, in the last row. As the first row was selected before, only the tap can
        // have changed the selection.
        f.driver().tap(rows[2]);
        QCOMPARE(app.dropDown(kList)->currentLabel(), names[0]);
        QVERIFY(app.isPanelShown(QStringLiteral("page14LoadImage")));
        f.press(kLoad);
        QCOMPARE(app.input(kClientTB)->text(), QStringLiteral("古い"));
        QVERIFY(app.isPanelShown(QStringLiteral("page02Registration")));
    }

    // Many images: a drag or the wheel scrolls the list and picks nothing; the
    // back button leads to the top menu.
    void listScrollsAndLeadsBack()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Named p00.png to p11.png, enough rows to outgrow the visible part and bring up the
        // scroll bar.
        for (int k = 0; k < 12; ++k)
            writeImage(f, QStringLiteral("p%1.png").arg(k, 2, 10, QLatin1Char('0')));
        openList(f);
        QGraphicsObject *content = app.node(QStringLiteral("page14LoadImage/loadImageContent"));
        zyv::Clip *bar = app.clip(QStringLiteral("page14LoadImage/loadImageScrollBar"));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->size().width() >= 12);
        // Remembered before the drag, which starts on a row and must not count as a tap on it.
        const int picked = app.dropDown(kList)->currentIndex();
        const QPointF start =
            StageDriver::centreOf(app.node(QStringLiteral("page14LoadImage/loadImageList")));
        f.driver().pressAt(start);
        // Ten moves of 10 upwards, 100 in all; the content follows the pointer one to one, from 0
        // to -100.
        for (int k = 1; k <= 10; ++k)
            f.driver().moveTo(start - QPointF(0, 10 * k));
        f.driver().releaseAt(start - QPointF(0, 100));
        QCOMPARE(content->y(), -100.0);
        QCOMPARE(app.dropDown(kList)->currentIndex(), picked);
        // A wheel step of -120 moves the content by 120, from -100 to -220.
        f.driver().wheelAt(start, -120);
        QCOMPARE(content->y(), -220.0);
        // Ten more steps ask for another 1200, which is meant to run past the end so that the stop
        // there is tested.
        for (int k = 0; k < 10; ++k)
            f.driver().wheelAt(start, -120);
        // Where the content's lower edge meets that of the visible part. For a view 400 high and
        // content 900 high this would be 400 - 900 = -500.
        const qreal lowest =
            app.clip(QStringLiteral("page14LoadImage/loadImageList"))->size().height() -
            app.clip(QStringLiteral("page14LoadImage/loadImageContent"))->size().height();
        QCOMPARE(content->y(), lowest);
        QVERIFY(app.isPanelShown(QStringLiteral("page14LoadImage")));

        f.press(QStringLiteral("page14LoadImage/returnBtn"));
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page01Top"});
        // Opened again: the list starts at its top.
        f.press(QStringLiteral("page01Top/viewFileBtn"));
        // The same content item is checked again, so it has to survive leaving the screen and be
        // moved back to 0.
        QCOMPARE(content->y(), 0.0);
    }

    // A page of 1280 x 752 must cover exactly that area from the stage's origin, whatever was done
    // to the photo layer before.
    void exportedPageFillsTheStage()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        writeImage(f, QStringLiteral("サンプル様_07_図面.png"), QSize(1280, 752));
        QGraphicsObject *layer = app.node(QStringLiteral("containerPhoto"));
        // Leaves the layer enlarged and shifted, as after moving a photo. Without a reset on
        // loading, the page would begin at (300, 200) and be 1280 x 1.7 = 2176 wide.
        layer->setScale(1.7);
        layer->setPos(300, 200);
        openList(f);
        f.press(kLoad);

        QTRY_VERIFY(shownImage(app));
        QCOMPARE(shownImage(app)->sceneBoundingRect(), QRectF(0, 0, 1280, 752));
        QCOMPARE(layer->pos(), QPointF(0, 0));
        QCOMPARE(layer->scale(), 1.0);
        // A reopened page serves as the plan and stays locked in place.
        QVERIFY(!app.isPhotoUnlocked());
    }

    // A file that only looks like an image: the user is told, registration opens.
    void undecodableFile()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // The listing goes by the name alone, so this file is offered and fails only when it is
        // decoded.
        writeBytes(f, QStringLiteral("壊れた様.png"), "not an image");
        openList(f);
        f.press(kLoad);

        QCOMPARE(f.shownAmong(kScreens), QStringList{"page02Registration"});
        QCOMPARE(app.clientName, QStringLiteral("壊れた"));
        // Decoding ends after registration has opened, hence the wait. The holder is checked
        // afterwards, when the failure has been dealt with.
        QTRY_VERIFY(app.node(QStringLiteral("photoErrorWindow"))->isVisible());
        QVERIFY(!app.photoHolder());
    }

    // The folder changes while the top menu is shown. Comparing the whole list proves both that
    // the removed file is gone and that the new one has appeared.
    void reopenedListShowsTheFolderNow()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        writeImage(f, QStringLiteral("a.png"));
        openList(f);
        QCOMPARE(listed(app), QStringList{"a.png"});

        backToTop(f);
        QVERIFY(QFile::remove(QDir(downloadDir(f)).filePath(QStringLiteral("a.png"))));
        writeImage(f, QStringLiteral("b.gif"));
        f.press(QStringLiteral("page01Top/viewFileBtn"));
        QCOMPARE(listed(app), QStringList{"b.gif"});
    }

    // Registration, the ceiling, the free ruler and back; the top's reset
    // makes the ceiling lead to the drawing choice again.
    void ceilingLeadsToTheFreeRuler()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        writeImage(f, QStringLiteral("サンプル様_07_図面.png"));
        openList(f);
        f.press(kLoad);
        QTRY_VERIFY(app.photoHolder());

        // One press and the only screen that may be shown after it.
        struct Step
        {
            const char *press;
            const char *shown;
        };
        // The order matters, as each press needs the screen the step before it led to. Both
        // ceiling buttons are tried, with the ruler's back button between them.
        const Step steps[] = {
            {"page02Registration/RegistrationOKBtn", "page03Ceil"},
            {"page03Ceil/ceilLowBtn", "page11FreeShukushaku"},
            {"page11FreeShukushaku/returnBtn", "page03Ceil"},
            {"page03Ceil/ceilHighBtn", "page11FreeShukushaku"},
        };
        for (const Step &step : steps) {
            f.press(QString::fromUtf8(step.press));
            QCOMPARE(f.shownAmong(kScreens), QStringList{QString::fromUtf8(step.shown)});
        }
        QCOMPARE(app.clientName, QStringLiteral("サンプル"));
        // The high ceiling was chosen last and has to replace the earlier low choice.
        QVERIFY(app.CeilHgihMode);

        backToTop(f);
        QVERIFY(!app.imageLoadMode);
        // The same ceiling button as before, but in a new document. With imageLoadMode cleared it
        // leads to page04Zumen instead of the free ruler.
        runSteps(f, {"press page01Top/newFileBtn", "type page02Registration/clientNameTB 顧客",
                     "press page02Registration/RegistrationOKBtn", "press page03Ceil/ceilLowBtn"});
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page04Zumen"});
    }
};

// Creates the application object that fonts, pixmaps and graphics items need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSavedImageFlow)
#include "tst_saved_image_flow.moc"
