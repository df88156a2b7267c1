// The kept work in progress at the edges: a write that fails on a full disk
// or past a file-size limit keeps the last good copy and says so; a process
// killed at any call of a write leaves a document with the photo it names; the
// calls of a write come in the order that survives a power cut; work the user
// ended never comes back, even where it cannot be removed; a damaged document
// is reported once.
#include "FileFaults.h"
#include "PlanSteps.h"
#include "design/Screens.h"
#include "model/ProposalStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Proposal;
using zyv::ProposalApp;
using zyv::ProposalStore;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The library, where every proposal has its folder.
QString libraryFolder(AppFixture &f)
{
    return QDir(f.platform().data.path()).filePath(u"proposals"_s);
}

// The folder of the proposal in progress.
QString keptFolder(AppFixture &f)
{
    return f.app().proposalStore()->folder();
}

// The message of keepErrorWindow shown, empty when the window is not.
QString keepErrorShown(ProposalApp &app)
{
    if (!app.isPanelShown(u"keepErrorWindow"_s))
        return {};
    QStringList shown;
    for (const QString &message : zyv::design::keepErrorMessages())
        if (app.node(u"keepErrorWindow/"_s + message)->isVisible())
            shown << message;
    return shown.join(u'+');
}

// A new photo, as the camera hands it over.
void newPhoto(AppFixture &f, const QUrl &photo)
{
    const qint64 before = f.app().proposal().photo.image.cacheKey();
    f.app().onComplete(photo);
    QTRY_VERIFY(f.app().proposal().photo.image.cacheKey() != before);
}

// A proposal with a photo of one colour, at a placement of its own.
Proposal withPhoto(QColor colour, QSize size, QPointF placement)
{
    Proposal p;
    p.changed = QDateTime(QDate(2026, 1, 7), QTime(9, 5, 3));
    // As the application has it: on a screen, the bar at home.
    p.screen.shown = {u"page10PosFit"_s};
    p.scale.barWidth = 110;
    p.registration.clientName = colour.name();
    p.photo.image = QImage(size, QImage::Format_RGB32);
    p.photo.image.fill(colour);
    p.photo.layerPos = placement;
    return p;
}

// The colour of a one-colour photo, as far as JPEG keeps it.
QString colourOf(const QImage &image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return c.red() > 200 && c.blue() < 60   ? u"red"_s
           : c.blue() > 200 && c.red() < 60 ? u"blue"_s
                                            : c.name();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestKeepFaults : public QObject
{
    Q_OBJECT
private slots:
    // ---- A failed write ----

    void aFailedKeepLeavesTheLastGoodOneAndSaysSo_data()
    {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("smallDisk");
        QTest::addColumn<QString>("message");
        QTest::newRow("document past a file-size limit") << false << false << "keepErrorOther";
        QTest::newRow("photo past a file-size limit") << true << false << "keepErrorOther";
        QTest::newRow("document on a full disk") << false << true << "keepErrorNoSpace";
        QTest::newRow("photo on a full disk") << true << true << "keepErrorNoSpace";
    }
    void aFailedKeepLeavesTheLastGoodOneAndSaysSo()
    {
        QFETCH(bool, photo);
        QFETCH(bool, smallDisk);
        QFETCH(QString, message);
        AppFixture f;
        std::optional<Mount> disk;
        if (smallDisk) {
            QVERIFY(QDir().mkpath(libraryFolder(f)));
            disk.emplace(Mount::tmpfs(libraryFolder(f), 1024 * 1024));
            if (!disk->ok())
                QSKIP(qPrintable(u"no small file system to fill: "_s + disk->error()));
        }
        ProposalApp &app = f.app();
        runSteps(f, toPaperFit());
        settle(f);
        QVERIFY(app.keepsWorkInProgress());
        QCOMPARE(keepErrorShown(app), QString());
        ProposalStore *store = app.proposalStore();
        const QString photoPath = store->photoPath();
        const QByteArray document = contents(store->documentPath());
        const QByteArray photoBytes = contents(photoPath);
        QVERIFY(!document.isEmpty());
        QVERIFY(photoBytes.size() > document.size() + 32 * 1024);
        const QSize heldSize = app.proposal().photo.image.size();

        f.platform().camera.usePhoto(QSize(900, 640));
        const QUrl nextPhoto = f.platform().camera.photo();
        {
            // Room for the document but not the photo, or for neither.
            const qint64 room = photo ? document.size() + 8 * 1024 : 0;
            std::optional<FileSizeLimit> limit;
            if (smallDisk)
                QVERIFY(fillUpTo(libraryFolder(f), room));
            else
                limit.emplace(photo ? room : document.size() / 2);
            if (photo)
                newPhoto(f, nextPhoto);
            else
                app.onZoom(1.1);
            settle(f);
            QVERIFY(!store->lastError().isEmpty());
        }
        // The last good copy is as it was, and nothing says it is kept now.
        QCOMPARE(contents(store->documentPath()), document);
        QCOMPARE(store->photoPath(), photoPath);
        QCOMPARE(contents(photoPath), photoBytes);
        QCOMPARE(QDir(keptFolder(f)).entryList({u"*.tmp"_s}, QDir::Files), QStringList());
        QVERIFY(!app.keepsWorkInProgress());
        QCOMPARE(keepErrorShown(app), message);
        QCOMPARE(zyv::design::windowText(message).title, u"作業内容を保存できません"_s);
        app.quitRequest();
        QVERIFY(app.node(u"quitWindow/quitLost"_s)->isVisible());
        f.press(u"quitWindow/BtnQuitCancel"_s);

        // The next start offers the last good copy.
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(f.app().proposal().photo.image.size(), heldSize);
        QVERIFY(f.app().isPanelShown(u"page09ZumenFit"_s));
    }

    void theWindowComesBackOnlyAfterAKeepHasSucceeded()
    {
        AppFixture f;
        ProposalApp &app = f.app();
        runSteps(f, toDrawingChoice());
        settle(f);
        const qint64 size = QFileInfo(app.proposalStore()->documentPath()).size();
        {
            FileSizeLimit limit(size / 2);
            app.onZoom(1.1);
            settle(f);
            QCOMPARE(keepErrorShown(app), u"keepErrorOther"_s);
            // OK tries again at once; it fails again, and the window stays away.
            f.press(u"keepErrorWindow/BtnKeepErrorOK"_s);
            settle(f);
            QVERIFY(!app.proposalStore()->lastError().isEmpty());
            QCOMPARE(keepErrorShown(app), QString());
            app.onZoom(1.1);
            settle(f);
            QCOMPARE(keepErrorShown(app), QString());
            QVERIFY(!app.keepsWorkInProgress());
        }
        app.onZoom(1.1);
        settle(f);
        QVERIFY(app.keepsWorkInProgress());
        FileSizeLimit limit(size / 2);
        app.onZoom(1.1);
        settle(f);
        QCOMPARE(keepErrorShown(app), u"keepErrorOther"_s);
    }

    // ---- The photo and the document ----

    // A kill at any call of a write with a new photo: the next start finds the
    // old pair or the new one, never the old document with the new photo.
    void aKillAtAnyCallLeavesAPair()
    {
        const Proposal before = withPhoto(Qt::red, QSize(64, 48), {100, 100});
        const Proposal after = withPhoto(Qt::blue, QSize(80, 60), {300, 200});
        // The calls of the whole write, counted on a folder of its own.
        const auto writeOver = [&](const QString &folder, RecordingFiles &files) {
            {
                ProposalStore first(folder);
                first.write(before, true);
            }
            ProposalStore killed(folder, &files);
            QCOMPARE(killed.load().status, ProposalStore::Loaded::Status::Ok);
            killed.write(after, true);
        };
        QTemporaryDir counted;
        RecordingFiles counting;
        writeOver(counted.path(), counting);
        const int calls = int(counting.calls().size());
        for (int dieAt = 0; dieAt <= calls; ++dieAt) {
            QTemporaryDir data;
            RecordingFiles files;
            files.dieAt = dieAt < calls ? dieAt : -1;
            writeOver(data.path(), files);
            ProposalStore next(data.path());
            const ProposalStore::Loaded loaded = next.load();
            QCOMPARE(loaded.status, ProposalStore::Loaded::Status::Ok);
            const Proposal &kept = loaded.proposal;
            const bool isAfter = kept.photo.layerPos == after.photo.layerPos;
            const Proposal &expected = isAfter ? after : before;
            QVERIFY2(colourOf(kept.photo.image) == colourOf(expected.photo.image) &&
                         kept.photo.image.size() == expected.photo.image.size(),
                     qPrintable(u"killed at %1: %2"_s.arg(dieAt).arg(files.calls().join(u", "_s))));
            QCOMPARE(kept.registration.clientName, expected.registration.clientName);
            // The whole write gives the new pair.
            if (dieAt == calls)
                QVERIFY(isAfter);
        }
        QVERIFY(calls > 10);
    }

    // The same with a real process killed at a random moment while it writes
    // one new photo after another.
    void aKilledWriterLeavesAPair()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 12; ++round) {
            QTemporaryDir data;
            QProcess writer;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"ZYV_KEEP_WRITER"_s, data.path());
            writer.setProcessEnvironment(env);
            writer.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(writer.waitForStarted());
            // The first pair is on disk; then a kill somewhere in the writes after it.
            QVERIFY(writer.waitForReadyRead(10000));
            QThread::usleep(random.bounded(1000, 60000));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            const ProposalStore::Loaded loaded = ProposalStore(data.path()).load();
            QCOMPARE(loaded.status, ProposalStore::Loaded::Status::Ok);
            const Proposal &kept = loaded.proposal;
            QCOMPARE(colourOf(kept.photo.image),
                     kept.photo.layerPos.x() < 200 ? u"red"_s : u"blue"_s);
        }
    }

    void onlyThePhotoTheDocumentNamesGoesWithIt_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("restored");
        QTest::newRow("as written") << QByteArray() << QByteArray() << true;
        QTest::newRow("no name") << QByteArray("\"file\": \"photo-1.jpg\",") << QByteArray()
                                 << false;
        QTest::newRow("a photo not there")
            << QByteArray("photo-1.jpg") << QByteArray("photo-3.jpg") << false;
        QTest::newRow("outside the folder")
            << QByteArray("\"photo-1.jpg\"") << QByteArray("\"../photo-1.jpg\"") << false;
        QTest::newRow("the first format's photo, in the second format")
            << QByteArray("\"file\": \"photo-1.jpg\",") << QByteArray() << false;
    }
    void onlyThePhotoTheDocumentNamesGoesWithIt()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, restored);
        QTemporaryDir data;
        ProposalStore store(data.path());
        store.write(withPhoto(Qt::red, QSize(64, 48), {100, 100}), true);
        store.waitForWrites();
        QCOMPARE(QDir(store.folder()).entryList(QDir::Files),
                 QStringList({u"photo-1.jpg"_s, u"proposal.json"_s}));
        QByteArray document = contents(store.documentPath());
        QVERIFY(document.contains("\"file\": \"photo-1.jpg\","));
        if (!from.isEmpty())
            writeFile(store.documentPath(), document.replace(from, to));
        // Stray photos beside it, as a kill after a photo's rename leaves one,
        // and a photo of the first format.
        QImage stray(64, 48, QImage::Format_RGB32);
        stray.fill(Qt::blue);
        QVERIFY(stray.save(QDir(store.folder()).filePath(u"photo-2.jpg"_s), "JPEG"));
        QVERIFY(stray.save(QDir(store.folder()).filePath(u"photo.jpg"_s), "JPEG"));
        const ProposalStore::Loaded loaded = ProposalStore(data.path()).load();
        QCOMPARE(loaded.status,
                 restored ? ProposalStore::Loaded::Status::Ok : ProposalStore::Loaded::Status::Bad);
        if (restored)
            QCOMPARE(colourOf(loaded.proposal.photo.image), u"red"_s);
    }

    // The same image painted over in place is kept with its new pixels, not
    // with the bytes of the last photo encoded.
    void aPhotoPaintedOverIsKeptAnew()
    {
        QTemporaryDir data;
        ProposalStore store(data.path());
        Proposal proposal = withPhoto(Qt::red, QSize(64, 48), {100, 100});
        store.write(proposal, true);
        store.waitForWrites();
        proposal.photo.image.fill(Qt::blue);
        store.write(proposal, true);
        store.waitForWrites();
        const ProposalStore::Loaded loaded = ProposalStore(data.path()).load();
        QCOMPARE(loaded.status, ProposalStore::Loaded::Status::Ok);
        QCOMPARE(colourOf(loaded.proposal.photo.image), u"blue"_s);
    }

    // A folder kept by the first format, as the work in progress was kept
    // before the library: its photo is "photo.jpg". It joins the library,
    // numbered for the day of its last change; kept again, the document names
    // the photo; a new photo gets its own name, and the old one goes.
    void aFolderOfTheFirstFormatIsReadAndCarriedOn()
    {
        QTemporaryDir data;
        const QString old = QDir(data.path()).filePath(u"proposal-in-progress"_s);
        Proposal p = withPhoto(Qt::red, QSize(64, 48), {100, 100});
        p.changed = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
        QJsonObject root = QJsonDocument::fromJson(zyv::proposalToJson(p)).object();
        QCOMPARE(root.value(u"format"_s).toInt(), 3);
        root.insert(u"format"_s, 1);
        root.remove(u"ended"_s);
        root.remove(u"record"_s);
        QVERIFY(QDir().mkpath(old));
        writeFile(QDir(old).filePath(u"proposal.json"_s), QJsonDocument(root).toJson());
        QVERIFY(p.photo.image.save(QDir(old).filePath(u"photo.jpg"_s), "JPEG"));

        ProposalStore store(data.path());
        ProposalStore::Loaded loaded = store.load();
        QCOMPARE(loaded.status, ProposalStore::Loaded::Status::Ok);
        QVERIFY(!QFileInfo::exists(old));
        QCOMPARE(store.currentId(), u"20260304-001-1"_s);
        QCOMPARE(loaded.proposal.record.number, u"20260304-001"_s);
        QCOMPARE(loaded.proposal.record.created, p.changed);
        QCOMPARE(loaded.proposal.photo.image.size(), QSize(64, 48));
        QCOMPARE(QFileInfo(store.photoPath()).fileName(), u"photo.jpg"_s);
        loaded.proposal.photo.layerPos = {120, 100};
        store.write(loaded.proposal, false);
        store.waitForWrites();
        QVERIFY(contents(store.documentPath()).contains("\"file\": \"photo.jpg\""));
        QCOMPARE(ProposalStore(data.path()).load().proposal.photo.layerPos, QPointF(120, 100));

        loaded.proposal.photo.image = QImage(32, 32, QImage::Format_RGB32);
        loaded.proposal.photo.image.fill(Qt::green);
        store.write(loaded.proposal, true);
        store.waitForWrites();
        QCOMPARE(QDir(store.folder()).entryList(QDir::Files),
                 QStringList({u"photo-1.jpg"_s, u"proposal.json"_s}));
        QCOMPARE(ProposalStore(data.path()).load().proposal.photo.image.size(), QSize(32, 32));
    }

    // ---- Power loss: the order of the calls ----

    void eachFileIsSyncedBeforeItsRenameAndTheFolderAfterIt()
    {
        QTemporaryDir data;
        RecordingFiles files;
        ProposalStore store(data.path(), &files);
        Proposal p = withPhoto(Qt::red, QSize(64, 48), {100, 100});
        store.write(p, true);
        store.waitForWrites();
        const QString id = store.currentId();
        const auto written = [id](const QString &name) {
            const QString temp = name + u".tmp"_s;
            return QStringList{u"create "_s + temp,
                               u"write "_s + temp,
                               u"sync "_s + temp,
                               u"close "_s + temp,
                               u"rename "_s + temp + u' ' + name,
                               u"syncFolder "_s + id};
        };
        // Each new folder is synced into the one that holds it before anything
        // is written in it.
        QCOMPARE(files.calls(), QStringList({u"makeFolder proposals"_s,
                                             u"syncFolder "_s + QFileInfo(data.path()).fileName(),
                                             u"makeFolder "_s + id, u"syncFolder proposals"_s}) +
                                    written(u"photo-1.jpg"_s) + written(u"proposal.json"_s));

        // A change of the document alone, then a new photo: the old photo goes
        // once no document names it.
        files.clear();
        p.photo.layerPos = {120, 100};
        store.write(p, false);
        store.waitForWrites();
        QCOMPARE(files.calls(), written(u"proposal.json"_s));
        files.clear();
        p.photo.image = QImage(32, 32, QImage::Format_RGB32);
        store.write(p, true);
        store.waitForWrites();
        QCOMPARE(files.calls(), written(u"photo-2.jpg"_s) + written(u"proposal.json"_s) +
                                    QStringList{u"remove photo-1.jpg"_s});
    }

    // ---- Work the user ended ----

    // The end is written in the document, which stays in the library with its
    // photo, closed; killed before its rename, the last whole write is offered.
    void theEndIsWrittenInTheDocumentAndKeptThere()
    {
        QTemporaryDir data;
        const Proposal p = withPhoto(Qt::red, QSize(64, 48), {100, 100});
        {
            ProposalStore store(data.path());
            store.write(p, true);
        }
        RecordingFiles files;
        {
            ProposalStore store(data.path(), &files);
            QCOMPARE(store.load().status, ProposalStore::Loaded::Status::Ok);
            store.end(p);
        }
        const QStringList calls = files.calls();
        const qsizetype rename = calls.indexOf(u"rename proposal.json.tmp proposal.json"_s);
        QVERIFY2(rename > 0, qPrintable(calls.join(u", "_s)));
        QVERIFY2(!calls.join(u' ').contains(u"remove"_s), qPrintable(calls.join(u", "_s)));
        {
            ProposalStore next(data.path());
            QCOMPARE(next.load().status, ProposalStore::Loaded::Status::Ended);
            const zyv::ProposalRead kept = zyv::proposalFromJson(contents(next.documentPath()));
            QVERIFY(kept.proposal && kept.proposal->ended);
            QCOMPARE(QDir(next.folder()).entryList(QDir::Files),
                     QStringList({u"photo-1.jpg"_s, u"proposal.json"_s}));
        }
        // Killed at the rename of the ended document.
        QTemporaryDir killed;
        {
            ProposalStore store(killed.path());
            store.write(p, true);
        }
        RecordingFiles dying;
        dying.dieAt = int(rename);
        {
            ProposalStore store(killed.path(), &dying);
            QCOMPARE(store.load().status, ProposalStore::Loaded::Status::Ok);
            store.end(p);
        }
        ProposalStore next(killed.path());
        QCOMPARE(next.load().status, ProposalStore::Loaded::Status::Ok);
    }

    void endedWorkThatCannotBeRemovedIsNotOffered()
    {
        AppFixture f;
        runSteps(f, toPaperFit());
        settle(f);
        const QByteArray document = contents(f.app().proposalStore()->documentPath());
        {
            Mount readOnly = Mount::readOnly(keptFolder(f));
            if (!readOnly.ok())
                QSKIP(qPrintable(u"no read-only folder: "_s + readOnly.error()));
            f.press(u"returnTopBtn"_s);
            f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
            settle(f);
            // Neither marked nor removed: the document is as it was.
            QCOMPARE(contents(f.app().proposalStore()->documentPath()), document);
            QVERIFY(QFile::exists(f.app().proposalStore()->notOfferedPath()));
            for (int start = 0; start < 2; ++start) {
                f.restart();
                QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
                QVERIFY(!f.app().isPanelShown(u"resumeErrorWindow"_s));
                f.app().proposalStore()->waitForWrites();
            }
        }
        // It stays in the library as it was, and is still never offered.
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        f.app().proposalStore()->waitForWrites();
        QCOMPARE(contents(f.app().proposalStore()->documentPath()), document);
    }

    void aDamagedDocumentIsReportedOnce_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a non-empty folder as the document") << false;
        QTest::newRow("a truncated document in a read-only folder") << true;
    }
    void aDamagedDocumentIsReportedOnce()
    {
        QFETCH(bool, readOnly);
        AppFixture f;
        runSteps(f, toPaperFit());
        settle(f);
        const QString document = f.app().proposalStore()->documentPath();
        const QString folder = keptFolder(f);
        if (readOnly) {
            const QByteArray good = contents(document);
            writeFile(document, good.left(good.size() / 2));
        } else {
            QVERIFY(QFile::remove(document));
            QVERIFY(QDir().mkpath(document + u"/inside"_s));
        }
        std::optional<Mount> mount;
        if (readOnly) {
            mount.emplace(Mount::readOnly(folder));
            if (!mount->ok())
                QSKIP(qPrintable(u"no read-only folder: "_s + mount->error()));
        }
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeErrorWindow"_s));
        f.press(u"resumeErrorWindow/BtnResumeErrorOK"_s);
        for (int start = 0; start < 2; ++start) {
            f.restart();
            QVERIFY(!f.app().isPanelShown(u"resumeErrorWindow"_s));
            QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        }
        // Nothing is deleted.
        QVERIFY(QFileInfo::exists(document) ||
                !QDir(folder).entryList({u"proposal.json.bad-*"_s}, QDir::Dirs).isEmpty());
    }
};

// The writer of aKilledWriterLeavesAPair: red photos at one placement and
// blue ones at another, each pair written whole, until it is killed.
int keepWriting(const QString &folder)
{
    ProposalStore store(folder);
    for (int k = 0;; ++k) {
        const bool red = k % 2 == 0;
        Proposal p = withPhoto(red ? Qt::red : Qt::blue, red ? QSize(640, 480) : QSize(480, 640),
                               red ? QPointF(100, 100) : QPointF(300, 200));
        store.write(p, true);
        store.waitForWrites();
        if (k == 0) {
            std::fputs("kept\n", stdout);
            std::fflush(stdout);
        }
    }
}

int main(int argc, char *argv[])
{
    const QString writer = qEnvironmentVariable("ZYV_KEEP_WRITER");
    if (!writer.isEmpty()) {
        QCoreApplication app(argc, argv);
        return keepWriting(writer);
    }
    QApplication app(argc, argv);
    TestKeepFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keep_faults.moc"
