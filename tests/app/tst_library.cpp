// The proposal library: every proposal kept in its own folder, numbered for
// its day, closed rather than discarded at the end of work, and the work in
// progress of earlier formats joining it.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "design/Layout.h"
#include "model/ProposalNumber.h"
#include "model/ProposalStore.h"
#include "output/SavedImages.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Proposal;
using zyv::ProposalRead;
namespace layout = zyv::layout;

namespace {

// The library lies in "proposals" below the fixture's data folder. Proposal folders sit in it side
// by side with "trash" and "set-aside", so a plain directory listing yields more than proposals.
QString libraryOf(AppFixture &f)
{
    return QDir(f.platform().data.path()).filePath(u"proposals"_s);
}

// The ids of the proposals standing in the library itself, without those in the trash. QDir sorts
// its listing by name unless told otherwise, so the tests may compare the result with a list
// written in id order.
QStringList idsOf(AppFixture &f)
{
    QStringList ids;
    // The trash and set-aside folders are directories here too; their names do not parse as ids,
    // which keeps them out of the result.
    for (const QString &name : QDir(libraryOf(f)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (zyv::parseProposalId(name))
            ids << name;
    return ids;
}

// A file that is missing or cannot be opened reads as empty bytes. The callers notice it from a
// document that does not parse or a comparison that fails.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders on the way, so that a test can lay down a whole proposal folder from
// nothing. A failed check here returns from this helper alone: the test is marked as failed, but
// the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QFile::write returns the number of bytes taken, or -1 on an error, so this catches a short
    // write as well as a failed one.
    QCOMPARE(file.write(bytes), bytes.size());
}

// The kept document of the library's proposal id.
Proposal keptProposal(AppFixture &f, const QString &id)
{
    // Reads from disk, not from the running app, so a test has to let waiting writes finish
    // (settle) before it looks here.
    const ProposalRead read =
        zyv::proposalFromJson(contents(QDir(libraryOf(f)).filePath(id + u"/proposal.json"_s)));
    // A document that does not read is reported with its id and the reader's reason, and an empty
    // Proposal stands in for it. The test then fails at the field it compares, with the cause in
    // the log, rather than on an empty optional.
    if (!read.proposal)
        qWarning("%s: %s", qPrintable(id), qPrintable(read.error));
    return read.proposal.value_or(Proposal{});
}

// The files of a proposal's folder, by name.
QMap<QString, QByteArray> folderFiles(AppFixture &f, const QString &id)
{
    // Two of these maps are equal when both folders hold the same names with the same bytes, so
    // comparing a map from before a step with one from after shows that a folder was not touched.
    QMap<QString, QByteArray> files;
    const QDir folder(QDir(libraryOf(f)).filePath(id));
    // Hidden files are counted too, so a leftover whose name begins with a dot would also make two
    // maps differ.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, contents(folder.filePath(name)));
    return files;
}

// Ends the work as a user does: the return button, then the confirming button of the window that
// asks. The settling comes last because callers read the library's folder straight afterwards.
void endOfWork(AppFixture &f)
{
    f.press(u"returnTopBtn"_s);
    f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
    settle(f);
}

// A kept document from the test data, as raw bytes; a wrong name gives empty bytes. ZYV_TEST_DATA
// has to be defined as a string literal, since QStringLiteral accepts nothing else.
QByteArray seed(const QString &name)
{
    return contents(QStringLiteral(ZYV_TEST_DATA) + u"/proposal-seeds/"_s + name);
}

// From the cover through a placed room and one fan to the result tabs.
void toResultTabs(AppFixture &f)
{
    runSteps(f, toPlacement());
    f.press(u"page13Haichi/addAir03Btn"_s);
    f.press(u"page13Haichi/haichiOKBtn"_s);
    // The question about what was left out is answered if it comes up, so the helper ends on the
    // tabs in both cases.
    if (f.app().isPanelShown(u"leftOutWindow"_s))
        f.press(u"leftOutWindow/BtnLeftOutOK"_s);
}

// The clock is moved on after the press, and the export bears the time it then shows:
// checkExportedCopy is given clock.now() read right after this helper and compares it with the
// document's time of change.
void exportNow(AppFixture &f)
{
    f.press(u"pageTab/saveBtn"_s);
    f.platform().clock.advance(30);
}

// The text of the newest exported PDF.
QString pdfWords(AppFixture &f)
{
    // The newest PDF is taken to be the one whose full path sorts last, so this holds as long as
    // the paths of later exports sort after those of earlier ones.
    QStringList pdfs;
    QDirIterator it(f.platform().home.path(), {u"*.pdf"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pdfs << it.next();
    // QDirIterator promises no order, so the paths have to be sorted before the last one means
    // anything.
    pdfs.sort();
    // With no PDF the result is empty; a caller's search for words in it then fails at the
    // caller's own line.
    if (pdfs.isEmpty())
        return {};
    // The final "-" makes pdftotext write to its standard output, and the encoding is named
    // because the bytes are read as UTF-8 below; in another encoding the Japanese words would not
    // be found.
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdfs.last(), u"-"_s});
    // Waits at most 30 seconds. Without this wait the output would be read before the program had
    // written it.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The newest export folder's copy of the document reads back as the proposal
// exported, photo included, and only the drawings of the folder are listable.
void checkExportedCopy(AppFixture &f, const QDateTime &exportedAt, const QString &number,
                       int revision)
{
    // Gathers the JSON copies of all exports made so far in the test, not just the newest one.
    QStringList copies;
    QDirIterator it(f.platform().home.path() + u"/ZYVFan"_s, {u"*.json"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        copies << it.next();
    copies.sort();
    // The callers export once for each revision, so the number of copies found equals the
    // revision: one after the first export, two after the second. An export that replaced the
    // earlier copy would leave one and fail here.
    QCOMPARE(copies.size(), revision);
    const QFileInfo copy(copies.last());
    QCOMPARE(copy.fileName(), u"顧客様_提案書.json"_s);
    const QByteArray json = contents(copy.filePath());
    const ProposalRead read = zyv::proposalFromJson(json);
    QVERIFY2(read.proposal, qPrintable(read.error));
    // The document names its photo but does not hold the picture, so reading the JSON alone leaves
    // a photo still wanted. It is loaded from beside the copy further down.
    QVERIFY(read.wantsPhoto);
    Proposal kept = *read.proposal;
    QCOMPARE(kept.record.number, number);
    QCOMPARE(kept.record.revision, revision);
    QVERIFY(kept.record.exported);
    // The name comes from the JSON itself and is resolved against the copy's own folder, so the
    // folder can be opened again without the library.
    const QString photoName = QJsonDocument::fromJson(json)
                                  .object()
                                  .value(u"photo"_s)
                                  .toObject()
                                  .value(u"file"_s)
                                  .toString();
    QCOMPARE(photoName, u"顧客様_提案書_写真.jpg"_s);
    kept.photo.image = QImage(copy.dir().filePath(photoName));
    // Sizes are compared rather than pixels, because the copy is a JPEG, which does not keep
    // pixels exactly.
    QCOMPARE(kept.photo.image.size(), f.app().proposal().photo.image.size());
    // Changed by the export, at the export.
    QCOMPARE(kept.changed, exportedAt);
    // The running document may bear another time of change than the copy. That time has just been
    // checked by itself, so it is set equal here and sameDocument compares the rest.
    Proposal exported = f.app().proposal();
    exported.changed = exportedAt;
    QVERIFY(kept.sameDocument(exported));

    // The listing takes the folders and, in the same order, the names of the files in each; here
    // that is one folder with its names.
    const QString folder = copy.absolutePath();
    QStringList listed;
    for (const zyv::SavedImageEntry &entry :
         zyv::savedImageEntries({folder}, {zyv::fileNamesIn(folder)}))
        listed << entry.name;
    // Sorted so that the check depends on which files are listed and not on their order.
    listed.sort();
    // The photo's .jpg is an image too, yet it has to stay out of the listing along with the JSON;
    // just the two PNG drawings remain.
    QCOMPARE(listed,
             (QStringList{u"顧客様_02_ソルネファン設置プラン図.png"_s, u"顧客様_07_図面.png"_s}));
}

// A proposal kept in the library, as an earlier run left it: the placement
// seed for that customer, changed then.
void keepInLibrary(const QString &data, const QString &id, const QString &customer,
                   const QDateTime &changed, bool ended = true)
{
    // The seed is changed as JSON, not through Proposal, so the file written is in format 2
    // whatever format the program writes now. The file has to be there before the app starts,
    // which is why callers run this in the AppFixture's preparing function.
    QJsonObject root = QJsonDocument::fromJson(seed(u"placement.json"_s)).object();
    QJsonObject registration = root.value(u"registration"_s).toObject();
    // Both customer fields get the same name, so that they do not contradict each other.
    registration.insert(u"clientName"_s, customer);
    registration.insert(u"clientText"_s, customer);
    root.insert(u"registration"_s, registration);
    // The library orders its rows by this time. It is written with its milliseconds, so nothing is
    // cut off when it is read back.
    root.insert(u"changed"_s, changed.toString(Qt::ISODateWithMs));
    root.insert(u"format"_s, 2);
    // An ended proposal is passed over at the start, while one with false here is offered in
    // resumeWindow. The default of true lets the library tests begin without that window in the
    // way.
    root.insert(u"ended"_s, ended);
    writeFile(QDir(data).filePath(u"proposals/"_s + id + u"/proposal.json"_s),
              QJsonDocument(root).toJson());
}

// Rows are counted from 1 and padded to two digits, so row 2 is proposalRow02 and row 12 is
// proposalRow12. libraryRowIds counts from 0, so row 2 belongs to its element 1.
QString rowPath(int row)
{
    return u"page16Library/proposalRow%1"_s.arg(row, 2, 10, QChar(u'0'));
}

// Works from the cover, where a restart leaves the app, and from the top page, where the end of
// work leaves it; the cover is tapped away just when it is up.
void toLibrary(AppFixture &f)
{
    if (f.app().isPanelShown(u"page00Hyousi"_s))
        f.tap(u"page00Hyousi"_s);
    f.press(u"page01Top/proposalLibraryBtn"_s);
    QVERIFY(f.app().isPanelShown(u"page16Library"_s));
}

} // namespace

// The slots that run the app each build an AppFixture with its own folders and clock, so they do
// not depend on one another. Within a slot, restart() starts the app again over the same folders.
// The ids expected after the first steps begin with 20260107, the day the fixture's clock starts
// on.
class TestLibrary : public QObject
{
    Q_OBJECT
private slots:
    // ---- Numbers and ids ----

    void theNextNumberIsOneAboveTheHighestOfTheDay_data()
    {
        QTest::addColumn<QStringList>("used");
        QTest::addColumn<QString>("next");
        QTest::newRow("none yet") << QStringList() << u"20261225-001"_s;
        // The day before and the day after both have proposals, with counters 7 and 2; neither may
        // raise the count for the 25th.
        QTest::newRow("other days only")
            << QStringList{u"20261224-007-1"_s, u"20261226-002-1"_s} << u"20261225-001"_s;
        // Two ids with the highest counter at 5 give 006. Counting the ids would give 003, and
        // filling the first gap would give 002.
        QTest::newRow("above the highest, not the count")
            << QStringList{u"20261225-001-1"_s, u"20261225-005-2"_s} << u"20261225-006"_s;
        // Both ids carry counter 3, so the next is 004; the revision at the end must not be taken
        // for the counter.
        QTest::newRow("revisions share their number")
            << QStringList{u"20261225-003-1"_s, u"20261225-003-2"_s} << u"20261225-004"_s;
        // A number without a revision is no id, but it still uses up its counter: 009 leads to
        // 010.
        QTest::newRow("bare numbers count too")
            << QStringList{u"20261225-009"_s} << u"20261225-010"_s;
        // Three digits are the least width and not a limit: 999 is followed by 1000, neither cut
        // nor wrapped round to 000.
        QTest::newRow("past three digits")
            << QStringList{u"20261225-999-1"_s} << u"20261225-1000"_s;
        // A word, a counter with a letter in it, a thirteenth month and a single letter are
        // ignored without an error, and the count starts at 001 as if the list were empty.
        QTest::newRow("names of no id are passed over")
            << QStringList{u"trash"_s, u"20261225-00x-1"_s, u"20261332-004-1"_s, u"x"_s}
            << u"20261225-001"_s;
    }
    void theNextNumberIsOneAboveTheHighestOfTheDay()
    {
        QFETCH(QStringList, used);
        QFETCH(QString, next);
        QCOMPARE(zyv::nextProposalNumber(QDate(2026, 12, 25), used), next);
    }

    void idsNameANumberAndARevision_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("revision");
        QTest::newRow("first") << u"20261225-003-1"_s << true << u"20261225-003"_s << 1;
        QTest::newRow("second") << u"20261225-003-2"_s << true << u"20261225-003"_s << 2;
        // Revisions and counters both start at 1, so 0 is refused in either place.
        QTest::newRow("revision 0") << u"20261225-003-0"_s << false << QString() << 0;
        QTest::newRow("counter 0") << u"20261225-000-1"_s << false << QString() << 0;
        // The digits have the right shape, but 30 February is no day; the date has to exist and
        // not just look like one.
        QTest::newRow("no date") << u"20260230-001-1"_s << false << QString() << 0;
        // The whole text has to be an id. An id found after "../" is refused, so a parsed name
        // cannot lead out of the library's folder.
        QTest::newRow("a path") << u"../20261225-003-1"_s << false << QString() << 0;
        QTest::newRow("the trash") << u"trash"_s << false << QString() << 0;
    }
    void idsNameANumberAndARevision()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<zyv::ProposalId> id = zyv::parseProposalId(text);
        QCOMPARE(bool(id), valid);
        // For the rows that are not ids, number and revision are mere fillers, so there is nothing
        // more to compare.
        if (!id)
            return;
        QFETCH(QString, number);
        QFETCH(int, revision);
        QCOMPARE(id->number, number);
        QCOMPARE(id->revision, revision);
        // Written out again, an id gives the very text it was read from, so a folder's name and
        // its id can stand for each other.
        QCOMPARE(zyv::proposalIdText(*id), text);
    }

    void theTrashKeepsThirtyDays_data()
    {
        QTest::addColumn<QDateTime>("deleted");
        QTest::addColumn<bool>("expired");
        // Has to be the same moment as the one passed to isTrashExpired in the test below, since
        // the rows are reckoned from it. Thirty days before 1 March 2026, 9:00, is 30 January,
        // 9:00.
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 0));
        QTest::newRow("today") << now << false;
        QTest::newRow("29 days") << now.addDays(-29) << false;
        // The limit itself still counts as kept: deleted on 30 January at 9:00:00 it stays, and
        // deleted at 8:59:59, as in the next row, it goes.
        QTest::newRow("30 days to the second") << now.addDays(-30) << false;
        QTest::newRow("30 days and a second") << now.addDays(-30).addSecs(-1) << true;
        QTest::newRow("a year") << now.addYears(-1) << true;
        // A deletion dated after now has a negative age and must not be taken for an old one.
        QTest::newRow("later than now (a clock set back)") << now.addDays(5) << false;
        // Without a valid time the age is unknown, and the entry is kept rather than emptied.
        QTest::newRow("no time") << QDateTime() << false;
    }
    void theTrashKeepsThirtyDays()
    {
        QFETCH(QDateTime, deleted);
        QFETCH(bool, expired);
        QCOMPARE(zyv::isTrashExpired(deleted, QDateTime(QDate(2026, 3, 1), QTime(9, 0))), expired);
    }

    // ---- Every proposal is kept; the end of work closes it ----

    void everyProposalIsKeptAndTheEndOfWorkClosesIt()
    {
        AppFixture f;
        // Read before the steps, because the record's time of creation has to equal it exactly.
        const QDateTime start = f.platform().clock.now();
        runSteps(f, toDrawingChoice());
        settle(f);
        QCOMPARE(idsOf(f), QStringList{u"20260107-001-1"_s});
        Proposal first = keptProposal(f, u"20260107-001-1"_s);
        QCOMPARE(first.record.number, u"20260107-001"_s);
        QCOMPARE(first.record.revision, 1);
        QCOMPARE(first.record.created, start);
        QVERIFY(!first.record.exported);
        QVERIFY(!first.ended);
        // Confirmed again after going back, it is the same proposal.
        f.press(u"page03Ceil/returnBtn"_s);
        f.press(u"page02Registration/RegistrationOKBtn"_s);
        settle(f);
        // Still one folder: confirming the registration a second time must not use up another
        // number.
        QCOMPARE(idsOf(f), QStringList{u"20260107-001-1"_s});

        // 新しく始める keeps the old proposal in the library, closed.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeCancelBtn"_s);
        settle(f);
        // Read from disk again, since the copy taken above dates from before the proposal was
        // closed.
        first = keptProposal(f, u"20260107-001-1"_s);
        QVERIFY(first.ended);
        QCOMPARE(first.registration.clientName, u"顧客"_s);
        // The first proposal is still in the library; being closed is what keeps the window away
        // at this start.
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));

        // The next is numbered one above; the end of work closes it as it was
        // just before the reset.
        f.platform().clock.advance(60 * 1000);
        runSteps(f, toDrawingChoice());
        settle(f);
        QCOMPARE(idsOf(f), QStringList({u"20260107-001-1"_s, u"20260107-002-1"_s}));
        endOfWork(f);
        const Proposal second = keptProposal(f, u"20260107-002-1"_s);
        QVERIFY(second.ended);
        // The screen saved with it is the page the user left, page04Zumen. Had the document been
        // written after the return to the top page, page01Top would stand there.
        QVERIFY(second.screen.shown.contains(u"page04Zumen"_s));
        QVERIFY(!second.screen.shown.contains(u"page01Top"_s));
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));

        // Another day starts its own count.
        f.platform().clock.setNow(QDateTime(QDate(2026, 1, 8), QTime(8, 0)));
        runSteps(f, toDrawingChoice());
        settle(f);
        QVERIFY(idsOf(f).contains(u"20260108-001-1"_s));
        // This proposal was not ended, so the restart does offer it. That shows the earlier starts
        // were quiet because of the closing and not for another reason.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
    }

    // Ended at once, before its first change was written, a proposal is in the
    // library all the same, closed, as it was at the end (it was lost: the end
    // only marked a document on disk, and dropped the write still waiting).
    void aProposalEndedAtOnceIsKept_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("just registered") << toDrawingChoice();
        QTest::newRow("with a photo") << toPaperFit();
    }
    void aProposalEndedAtOnceIsKept()
    {
        QFETCH(QStringList, steps);
        AppFixture f;
        // There is deliberately no settle between the steps and the end of work, so the first
        // write may still be waiting when the end comes.
        runSteps(f, steps);
        // Asked before the end of work, which resets the app's proposal.
        const bool photo = f.app().proposal().hasPhoto();
        endOfWork(f);
        QCOMPARE(idsOf(f), QStringList{u"20260107-001-1"_s});
        const Proposal kept = keptProposal(f, u"20260107-001-1"_s);
        QVERIFY(kept.ended);
        QCOMPARE(kept.registration.clientName, u"顧客"_s);
        // The photo with it, as the document names it.
        const QStringList files = folderFiles(f, u"20260107-001-1"_s).keys();
        // Exactly one photo file with a photo and none without: neither a missing picture nor a
        // second copy left behind would pass.
        QCOMPARE(files.filter(u"photo-"_s).size(), photo ? 1 : 0);
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
    }

    // ---- The library screen ----

    void anEmptyLibrarySaysSo()
    {
        AppFixture f;
        // While the folders are read, the list does not say it is empty.
        f.platform().workers.hold = true;
        // With the workers held, the reading of the folders stays queued, and the screen can be
        // looked at while its list is still unknown.
        toLibrary(f);
        QVERIFY(!f.app().node(u"page16Library/libraryEmpty"_s)->isVisible());
        // The hold is lifted first and the queued work is then run here, so the result is on the
        // screen at the next line without waiting.
        f.platform().workers.hold = false;
        f.platform().workers.runAll();
        QVERIFY(f.app().node(u"page16Library/libraryEmpty"_s)->isVisible());
        QVERIFY(f.app().libraryRowIds().isEmpty());
        QVERIFY(!f.app().node(u"page16Library/libraryOpenBtn"_s)->isEnabled());
        f.press(u"page16Library/libraryBackBtn"_s);
        QVERIFY(!f.app().isPanelShown(u"page16Library"_s));
        QVERIFY(f.app().isPanelShown(u"page01Top"_s));
    }

    void rowsAreNewestChangeFirstAndTheSearchFiltersByCustomer()
    {
        const QDateTime day(QDate(2026, 1, 5), QTime(10, 0));
        QByteArray truncated;
        AppFixture f([&](FakePlatform &platform) {
            keepInLibrary(platform.data.path(), u"20260105-001-1"_s, u"青木商事"_s, day);
            keepInLibrary(platform.data.path(), u"20260105-002-1"_s, u"山田工業"_s,
                          day.addSecs(3600));
            keepInLibrary(platform.data.path(), u"20260105-002-2"_s, u"山田工業"_s, day.addDays(1));
            keepInLibrary(platform.data.path(), u"20260105-003-1"_s, u"Aoyama"_s, day.addSecs(60));
        });
        toLibrary(f);
        // By time of change: 002-2 on the 6th at 10:00, then on the 5th 002-1 at 11:00, 003-1 at
        // 10:01 and 001-1 at 10:00. This is neither the order of the ids nor that of writing, so
        // sorting by anything else would show.
        const QStringList all = {u"20260105-002-2"_s, u"20260105-002-1"_s, u"20260105-003-1"_s,
                                 u"20260105-001-1"_s};
        QCOMPARE(f.app().libraryRowIds(), all);
        for (int row = 1; row <= 4; ++row)
            QVERIFY2(f.app().node(rowPath(row)), qPrintable(rowPath(row)));
        QVERIFY(!f.app().node(rowPath(5)));
        QVERIFY(!f.app().node(u"page16Library/libraryEmpty"_s)->isVisible());
        QVERIFY(f.app().node(rowPath(1))->boundingRect().height() >= 44);

        // As the user types.
        f.type(u"page16Library/librarySearchTB"_s, u"山田"_s);
        // The first two rows are the two revisions for 山田工業; the filter keeps both, in the order
        // they had.
        QCOMPARE(f.app().libraryRowIds(), all.mid(0, 2));
        // Setting the text is enough, with no key to confirm it. The small "aoya" finds "Aoyama",
        // so part of a name matches whatever its case.
        f.app().input(u"page16Library/librarySearchTB"_s)->setText(u"aoya"_s);
        QCOMPARE(f.app().libraryRowIds(), QStringList{u"20260105-003-1"_s});
        f.app().input(u"page16Library/librarySearchTB"_s)->setText(u"鈴木"_s);
        // The same label serves an empty library and a search without a match, and here its text
        // has to name the words searched for.
        QVERIFY(f.app().libraryRowIds().isEmpty());
        QVERIFY(f.app().node(u"page16Library/libraryEmpty"_s)->isVisible());
        QVERIFY(f.app()
                    .label(u"page16Library/libraryEmpty"_s)
                    ->text()
                    .contains(u"「鈴木」に当てはまる提案書はありません"_s));
        f.app().input(u"page16Library/librarySearchTB"_s)->setText({});
        QCOMPARE(f.app().libraryRowIds(), all);

        // A tap chooses a row.
        f.tap(rowPath(2));
        QCOMPARE(f.app().librarySelected(), all.at(1));
        QVERIFY(f.app().node(u"page16Library/libraryOpenBtn"_s)->isEnabled());
        QVERIFY(f.app()
                    .label(u"page16Library/librarySelection"_s)
                    ->text()
                    .contains(u"No. 20260105-002　第1版"_s));
    }

    void rowsScrollByDragAndByWheel()
    {
        // Proposal k is changed k minutes after 9:00, so the newest, 012, is row 1 and the oldest,
        // 001, is row 12. Twelve rows are more than the list can show at once.
        AppFixture f([&](FakePlatform &platform) {
            for (int k = 1; k <= 12; ++k)
                keepInLibrary(platform.data.path(), u"20260105-%1-1"_s.arg(k, 3, 10, QChar(u'0')),
                              u"顧客%1"_s.arg(k),
                              QDateTime(QDate(2026, 1, 5), QTime(9, 0)).addSecs(60 * k));
        });
        toLibrary(f);
        QCOMPARE(f.app().libraryRowIds().size(), 12);
        QGraphicsObject *content = f.app().node(u"page16Library/libraryContent"_s);
        QCOMPARE(content->y(), 0.0);
        // A drag up moves the rows with the finger, and chooses nothing.
        const QRectF list = f.app().node(u"page16Library/libraryList"_s)->sceneBoundingRect();
        // Pressed 150 below the centre and released 150 above it, the finger travels 300 upwards,
        // and the content has to follow by all of it: from 0 to -300. Nothing may be lost at the
        // start of the drag.
        f.driver().pressAt(list.center() + QPointF(0, 150));
        f.driver().moveTo(list.center() + QPointF(0, 50));
        f.driver().moveTo(list.center() - QPointF(0, 150));
        f.driver().releaseAt(list.center() - QPointF(0, 150));
        QCOMPARE(content->y(), -300.0);
        // The release lies on a row, but after a drag it must not count as a tap.
        QVERIFY(f.app().librarySelected().isEmpty());
        QVERIFY(f.app().node(u"page16Library/libraryScrollBar"_s)->isVisible());
        // The wheel, one notch down and back up.
        const QPoint at = f.view().mapFromScene(list.center());
        // The amount goes into the angle delta, where 120 is one notch and a negative value
        // scrolls down; the pixel delta stays empty, as with a plain mouse. The event is sent to
        // the viewport, where a QGraphicsView receives its wheel events.
        const auto wheel = [&](int delta) {
            QWheelEvent event(at, f.view().viewport()->mapToGlobal(at), {}, {0, delta},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.view().viewport(), &event);
        };
        wheel(-120);
        QVERIFY(content->y() < -300.0);
        const qreal down = content->y();
        // Two notches up after one down, so the content ends above where the first notch left it.
        wheel(240);
        QVERIFY(content->y() > down);
        // Never past the ends.
        for (int k = 0; k < 30; ++k)
            wheel(-120);
        // The lowest position is the list's height less the content's height, a negative number as
        // the content is taller: there the last row's bottom edge meets the list's. Thirty notches
        // are far more than the way there.
        QCOMPARE(content->y(), layout::kLibraryList.height() - content->boundingRect().height());
        // Rows scrolled into view are there by their place in the list.
        QVERIFY(f.app().node(rowPath(12)));
        f.tap(rowPath(12));
        QCOMPARE(f.app().librarySelected(), f.app().libraryRowIds().last());
        for (int k = 0; k < 30; ++k)
            wheel(120);
        QCOMPARE(content->y(), 0.0);
    }

    void aTapThenOpenBringsItBackWhereItWasLeft()
    {
        AppFixture f;
        toResultTabs(f);
        f.press(u"pageTab/BtnMitsumori"_s);
        settle(f);
        QVERIFY(f.app().isPanelShown(u"ctnMitsumori"_s));
        // A copy of the open document, taken before the end of work resets it, to compare with the
        // one opened later.
        const Proposal before = f.app().proposal();
        endOfWork(f);
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));

        toLibrary(f);
        QCOMPARE(f.app().libraryRowIds().size(), 1);
        // Nothing opens without a row chosen.
        f.press(u"page16Library/libraryOpenBtn"_s);
        QVERIFY(f.app().isPanelShown(u"page16Library"_s));
        f.tap(rowPath(1));
        f.press(u"page16Library/libraryOpenBtn"_s);
        QVERIFY(!f.app().isPanelShown(u"page16Library"_s));
        QVERIFY(!f.app().isPanelShown(u"page01Top"_s));
        QVERIFY(f.app().isPanelShown(u"ctnMitsumori"_s));
        QVERIFY(f.app().isPanelShown(u"pageTab"_s));
        // Compared part by part and not as a whole, since opening clears the mark that the
        // proposal was ended.
        QCOMPARE(f.app().proposal().icons, before.icons);
        QCOMPARE(f.app().proposal().form, before.form);
        QCOMPARE(f.app().proposal().quotation, before.quotation);
        // Opening is not revising: number, revision and time of creation stay as they were.
        QCOMPARE(f.app().proposal().record, before.record);
        QVERIFY(!f.app().proposal().ended);
        settle(f);
        // Open again: a start after a crash offers it.
        QVERIFY(!keptProposal(f, f.app().proposalStore()->currentId()).ended);
        // Restarted without an end of work, as after a crash, so the document on disk is all the
        // new start has to go by.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().isPanelShown(u"ctnMitsumori"_s));
    }

    void aPlanPhotoIsShownAsTheRowsThumbnail()
    {
        AppFixture f;
        runSteps(f, toPaperFit());
        settle(f);
        endOfWork(f);
        toLibrary(f);
        QCOMPARE(f.app().libraryRowIds().size(), 1);
        // The picture may arrive later than its row, so the test waits for the thumbnail to
        // appear.
        QTRY_VERIFY(f.app().node(rowPath(1) + u"/proposalThumb"_s));
    }

    // ---- Revisions ----

    void aRevisionIsANewProposalAndTheEarlierStaysAsItWas()
    {
        AppFixture f;
        runSteps(f, toPaperFit());
        settle(f);
        endOfWork(f);
        const QString first = u"20260107-001-1"_s;
        const QMap<QString, QByteArray> before = folderFiles(f, first);
        QVERIFY(before.contains(u"proposal.json"_s));
        // The document and its photo: the first revision's folder holds two files, and all later
        // comparisons are against these bytes.
        QCOMPARE(before.size(), 2);

        f.restart();
        // A week later, the revision still belongs to number 20260107-001, because it takes the
        // number of the proposal it revises; just its time of creation is of the new day.
        f.platform().clock.setNow(QDateTime(QDate(2026, 1, 14), QTime(11, 30)));
        toLibrary(f);
        f.tap(rowPath(1));
        f.press(u"page16Library/libraryReviseBtn"_s);
        QVERIFY(!f.app().isPanelShown(u"page16Library"_s));
        // The revision opens on the page where the earlier one was left.
        QVERIFY(f.app().isPanelShown(u"page09ZumenFit"_s));
        QCOMPARE(f.app().proposalStore()->currentId(), u"20260107-001-2"_s);
        const zyv::ProposalRecord record = f.app().proposal().record;
        QCOMPARE(record.number, u"20260107-001"_s);
        QCOMPARE(record.revision, 2);
        QCOMPARE(record.created, f.platform().clock.now());
        // The mark of an export belongs to one revision and starts unset in the next.
        QVERIFY(!record.exported);
        QVERIFY(f.app().proposal().hasPhoto());
        // Edited, the new revision changes; the earlier one is byte for byte as it was.
        f.app().onZoom(1.2);
        settle(f);
        // The zoom has reached the new revision's file on disk. Without this, the unchanged folder
        // checked next might merely mean that nothing had been written at all.
        QVERIFY(keptProposal(f, u"20260107-001-2"_s).photo.layerScale > 1.1);
        QCOMPARE(folderFiles(f, first), before);

        // Open, it is offered at the next start, as revision 2.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(f.app().proposal().record.revision, 2);
        endOfWork(f);
        QCOMPARE(folderFiles(f, first), before);

        // A revision of the first is one above the highest.
        f.restart();
        toLibrary(f);
        // The second revision was changed later, so it stands first and the original is row 2, the
        // one tapped below.
        QCOMPARE(f.app().libraryRowIds(), QStringList({u"20260107-001-2"_s, first}));
        f.tap(rowPath(2));
        f.press(u"page16Library/libraryReviseBtn"_s);
        // Revised from the first while a second exists, the new one becomes revision 3. Adding one
        // to the chosen row's revision would give 2 and run into the existing folder.
        QCOMPARE(f.app().proposalStore()->currentId(), u"20260107-001-3"_s);
        QCOMPARE(folderFiles(f, first), before);
    }

    // ---- Delete and restore ----

    void aDeleteAsksThenMovesToTheTrashAndCanBeUndone()
    {
        AppFixture f;
        runSteps(f, toPaperFit());
        settle(f);
        endOfWork(f);
        const QString id = u"20260107-001-1"_s;
        // Taken while the proposal stands in the library, to show later that a round trip through
        // the trash changes no byte.
        const QMap<QString, QByteArray> before = folderFiles(f, id);
        f.restart();
        toLibrary(f);
        // Nothing chosen, nothing asked.
        f.press(u"page16Library/libraryDeleteBtn"_s);
        QVERIFY(!f.app().isPanelShown(u"libraryDeleteWindow"_s));
        f.tap(rowPath(1));
        f.press(u"page16Library/libraryDeleteBtn"_s);
        QVERIFY(f.app().isPanelShown(u"libraryDeleteWindow"_s));
        f.press(u"libraryDeleteWindow/BtnLibraryDeleteCancel"_s);
        QVERIFY(!f.app().isPanelShown(u"libraryDeleteWindow"_s));
        QCOMPARE(f.app().libraryRowIds(), QStringList{id});

        f.press(u"page16Library/libraryDeleteBtn"_s);
        f.press(u"libraryDeleteWindow/BtnLibraryDeleteOK"_s);
        QVERIFY(f.app().libraryRowIds().isEmpty());
        // A delete is a move inside the library: the folder leaves its place and turns up below
        // "trash" under the same id.
        QVERIFY(!QFileInfo::exists(QDir(libraryOf(f)).filePath(id)));
        QVERIFY(QFileInfo(QDir(libraryOf(f)).filePath(u"trash/"_s + id)).isDir());
        QVERIFY(f.app().node(u"page16Library/libraryRestoreBtn"_s)->isVisible());
        f.press(u"page16Library/libraryRestoreBtn"_s);
        QCOMPARE(f.app().libraryRowIds(), QStringList{id});
        // The restored row is chosen again, so the next delete can be pressed without another tap.
        QCOMPARE(f.app().librarySelected(), id);
        QCOMPARE(folderFiles(f, id), before);
        QVERIFY(!f.app().node(u"page16Library/libraryRestoreBtn"_s)->isVisible());

        // Deleted again, 元に戻す lasts while the screen stays up.
        f.press(u"page16Library/libraryDeleteBtn"_s);
        f.press(u"libraryDeleteWindow/BtnLibraryDeleteOK"_s);
        // Leaving the screen gives up the undo, but the folder stays in the trash, as the next
        // start shows.
        f.press(u"page16Library/libraryBackBtn"_s);
        toLibrary(f);
        QVERIFY(!f.app().node(u"page16Library/libraryRestoreBtn"_s)->isVisible());
        QVERIFY(f.app().libraryRowIds().isEmpty());
        // The trash counts for the next number.
        f.press(u"page16Library/libraryBackBtn"_s);
        // The first step is left out because the app is already past the cover, on the top page.
        runSteps(f, QStringList(toDrawingChoice()).mid(1));
        settle(f);
        // 001 lies in the trash and still counts. Given out again, it would clash with the trashed
        // folder on a restore.
        QCOMPARE(f.app().proposalStore()->currentId(), u"20260107-002-1"_s);
        endOfWork(f);

        // Kept in the trash across starts, emptied 30 days on; its number is never given again.
        f.restart();
        QVERIFY(QFileInfo(QDir(libraryOf(f)).filePath(u"trash/"_s + id)).isDir());
        // 29 days on, the trash still holds the proposal; with the 2 added below it is 31, past
        // the limit of 30. The emptying is done at a start, so each step of the clock is followed
        // by a restart.
        f.platform().clock.setNow(f.platform().clock.now().addDays(29));
        f.restart();
        QVERIFY(QFileInfo(QDir(libraryOf(f)).filePath(u"trash/"_s + id)).isDir());
        f.platform().clock.setNow(f.platform().clock.now().addDays(2));
        f.restart();
        QVERIFY(!QFileInfo::exists(QDir(libraryOf(f)).filePath(u"trash/"_s + id)));
        // Emptying the trash leaves the proposals in the library alone, however old they are.
        QVERIFY(QFileInfo(QDir(libraryOf(f)).filePath(u"20260107-002-1"_s)).isDir());
        // Even with the later proposal gone by hand, the emptied one's number stays used.
        QVERIFY(QDir(QDir(libraryOf(f)).filePath(u"20260107-002-1"_s)).removeRecursively());
        zyv::ProposalStore store(f.platform().data.path());
        // 002 and not 001: the store has to remember the number of the proposal it emptied, even
        // in a new object over the same folder. The 002 removed by hand left no such trace and is
        // given again.
        QCOMPARE(store.begin(QDateTime(QDate(2026, 1, 7), QTime(12, 0))).number, u"20260107-002"_s);
    }

    // ---- Damaged entries ----

    void aDamagedEntryIsListedWithItsDateAndCanBeSetAside()
    {
        const QDateTime day(QDate(2026, 1, 5), QTime(10, 0));
        QByteArray truncated;
        // Four proposals: 001 closed and whole, 002 closed and cut in half, 003 open and whole,
        // 004 open and cut short. A start has to treat the last three each in its own way.
        AppFixture f([&](FakePlatform &platform) {
            keepInLibrary(platform.data.path(), u"20260105-001-1"_s, u"青木商事"_s, day);
            keepInLibrary(platform.data.path(), u"20260105-002-1"_s, u"山田工業"_s,
                          day.addSecs(3600));
            keepInLibrary(platform.data.path(), u"20260105-003-1"_s, u"鈴木建設"_s,
                          day.addSecs(7200), false);
            // An open one damaged too: set aside in its folder at the start.
            keepInLibrary(platform.data.path(), u"20260105-004-1"_s, u"田中電機"_s, day.addSecs(60),
                          false);
            const QString open =
                QDir(platform.data.path()).filePath(u"proposals/20260105-004-1/proposal.json"_s);
            // Cut off after 200 bytes, the JSON ends in the middle and cannot be parsed.
            writeFile(open, contents(open).left(200));
            const QString bad =
                QDir(platform.data.path()).filePath(u"proposals/20260105-002-1/proposal.json"_s);
            const QByteArray whole = contents(bad);
            writeFile(bad, whole.left(whole.size() / 2));
            // The damaged bytes are remembered, to check at the end that setting the proposal
            // aside did not alter them.
            truncated = whole.left(whole.size() / 2);
        });
        // The start goes on: the damaged open one is told of once and set
        // aside, a closed one is not read at start, and the other open one is offered.
        QVERIFY(f.app().isPanelShown(u"resumeErrorWindow"_s));
        f.press(u"resumeErrorWindow/BtnResumeErrorOK"_s);
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        QCOMPARE(f.app().label(u"resumeWindow/tbResumeClient"_s)->text(), u"お客様名：鈴木建設"_s);
        // Starting anew closes 003, so the restart below has no open proposal left to offer.
        f.press(u"resumeWindow/resumeCancelBtn"_s);
        settle(f);

        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeErrorWindow"_s));
        toLibrary(f);
        const QList<zyv::ProposalStore::Entry> entries = f.app().proposalStore()->list();
        QCOMPARE(entries.size(), 4);
        // The two damaged ones are 002 and 004. The one set aside at the start stays in the list,
        // since it was set aside within its own folder.
        QCOMPARE(std::count_if(entries.cbegin(), entries.cend(),
                               [](const auto &e) { return e.damaged; }),
                 2);
        const auto damaged = std::find_if(entries.cbegin(), entries.cend(), [](const auto &e) {
            return e.damaged && e.id == u"20260105-002-1"_s;
        });
        QVERIFY(damaged != entries.cend());
        QCOMPARE(damaged->id, u"20260105-002-1"_s);
        // The document cannot tell when it was changed, so the entry has the file's time for its
        // date.
        QVERIFY(damaged->fileTime.isValid());
        // indexOf counts from 0 and rows from 1; an id that is not listed gives -1 and so row 0,
        // which the next line refuses.
        const int row = int(f.app().libraryRowIds().indexOf(damaged->id)) + 1;
        QVERIFY(row > 0);
        f.tap(rowPath(row));
        QVERIFY(f.app()
                    .label(u"page16Library/librarySelection"_s)
                    ->text()
                    .contains(u"読み込めない提案書"_s));
        QVERIFY(!f.app().node(u"page16Library/libraryOpenBtn"_s)->isEnabled());
        QVERIFY(!f.app().node(u"page16Library/libraryReviseBtn"_s)->isEnabled());
        // Pressing the disabled button must leave the library up, with nothing opened.
        f.press(u"page16Library/libraryOpenBtn"_s);
        QVERIFY(f.app().isPanelShown(u"page16Library"_s));

        // Set aside for good, never emptied with the trash; nothing is deleted.
        f.press(u"page16Library/libraryDeleteBtn"_s);
        // The same button and question as for a whole proposal, but a damaged one goes to
        // "set-aside" and not to "trash".
        f.press(u"libraryDeleteWindow/BtnLibraryDeleteOK"_s);
        QVERIFY(!f.app().libraryRowIds().contains(u"20260105-002-1"_s));
        QCOMPARE(f.app().libraryRowIds().size(), 3);
        const QDir aside(QDir(libraryOf(f)).filePath(u"set-aside/20260105-002-1"_s));
        QCOMPARE(contents(aside.filePath(u"proposal.json"_s)), truncated);
        // 60 days is twice what the trash keeps, so a folder treated as trash would be gone after
        // this start.
        f.platform().clock.setNow(f.platform().clock.now().addDays(60));
        f.restart();
        QVERIFY(aside.exists());
        toLibrary(f);
        QCOMPARE(f.app().libraryRowIds().size(), 3);
    }

    // ---- Exported proposals ----

    void thePagesCarryTheNumberAndRevisionAndTheExportIsRecorded()
    {
        // Reading the PDF's words needs an outside program; where it is missing the test is
        // skipped rather than failed.
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        AppFixture f;
        toResultTabs(f);
        exportNow(f);
        QVERIFY(f.app().node(u"saveFinishWindow"_s)->isVisible());
        QCOMPARE(f.app().label(u"sheetHeader/headerNumberTb"_s)->text(),
                 u"No. 20260107-001　第1版"_s);
        // The number as typed in the PDF, its digits and the ideographic space too.
        QString words = pdfWords(f);
        QVERIFY2(words.contains(u"第1版"_s) && words.contains(u"No."_s), qPrintable(words));
        QVERIFY2(words.contains(u"No. 20260107-001　第1版"_s), qPrintable(words));
        settle(f);
        // Checked on disk after settling: the export has to be recorded in the kept document, not
        // just in memory.
        QVERIFY(keptProposal(f, u"20260107-001-1"_s).record.exported);
        endOfWork(f);

        // Revised, the new revision is 作成中 until it is exported in turn; the
        // exported one may still be opened, changed and exported again.
        f.restart();
        // Gives the second export a later time than the first, as pdfWords picks the newest by its
        // path.
        f.platform().clock.advance(120 * 1000);
        toLibrary(f);
        f.tap(rowPath(1));
        f.press(u"page16Library/libraryReviseBtn"_s);
        QVERIFY(f.app().isPanelShown(u"pageTab"_s));
        QVERIFY(!f.app().proposal().record.exported);
        settle(f);
        QVERIFY(!keptProposal(f, u"20260107-001-2"_s).record.exported);
        // Revising must not take the export mark from the earlier revision.
        QVERIFY(keptProposal(f, u"20260107-001-1"_s).record.exported);
        exportNow(f);
        QCOMPARE(f.app().label(u"sheetHeader/headerNumberTb"_s)->text(),
                 u"No. 20260107-001　第2版"_s);
        words = pdfWords(f);
        QVERIFY2(words.contains(u"第2版"_s), qPrintable(words));
    }

    // The export folder keeps the document that made its pages, as exported (the
    // number, the revision and 出力済), with its photo, so that it can be opened
    // again; the saved-image listing does not show the copy.
    void theExportFolderKeepsTheDocumentAsExported()
    {
        AppFixture f;
        toResultTabs(f);
        zyv::ProposalApp &app = f.app();
        const QString picture = QDir(f.platform().home.path()).filePath(u"plan.png"_s);
        // Written to a file first, because onComplete takes the picture by its URL.
        QVERIFY(planDrawing(QSize(1600, 1100)).save(picture));
        app.onComplete(QUrl::fromLocalFile(picture));
        // The picture is not there as soon as onComplete returns, so the test waits up to ten
        // seconds for its holder; an export before that would have no photo to keep.
        QVERIFY(QTest::qWaitFor([&app] { return app.photoHolder() != nullptr; }, 10000));
        QVERIFY(app.proposal().hasPhoto());
        exportNow(f);
        QVERIFY(app.node(u"saveFinishWindow"_s)->isVisible());
        // Checked before settling, while the clock still shows the time of the export.
        checkExportedCopy(f, f.platform().clock.now(), u"20260107-001"_s, 1);
        settle(f);
        endOfWork(f);

        // 第2版, exported in turn: its own folder keeps its own document.
        f.restart();
        f.platform().clock.setNow(f.platform().clock.now().addSecs(120));
        toLibrary(f);
        f.tap(rowPath(1));
        f.press(u"page16Library/libraryReviseBtn"_s);
        QVERIFY(f.app().isPanelShown(u"pageTab"_s));
        exportNow(f);
        QVERIFY(f.app().node(u"saveFinishWindow"_s)->isVisible());
        // Two copies are expected now, and the newest has to be the second revision's, with the
        // photo carried over from the first.
        checkExportedCopy(f, f.platform().clock.now(), u"20260107-001"_s, 2);
    }

    // ---- Documents of every format ----

    void keptDocumentsOfEveryFormatJoinTheLibrary_data()
    {
        QTest::addColumn<QString>("seedName");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("screen");
        QTest::newRow("format 1, placement")
            << u"placement.json"_s << 1 << false << u"page13Haichi"_s;
        QTest::newRow("format 1, with its photo.jpg")
            << u"paper-fit-photo.json"_s << 1 << false << u"page09ZumenFit"_s;
        QTest::newRow("format 2, result tabs")
            << u"result-tabs.json"_s << 2 << false << u"pageTab"_s;
        // An ended document is not opened, so no screen is named for it.
        QTest::newRow("format 2, ended") << u"placement.json"_s << 2 << true << QString();
    }
    void keptDocumentsOfEveryFormatJoinTheLibrary()
    {
        QFETCH(QString, seedName);
        QFETCH(int, format);
        QFETCH(bool, ended);
        QFETCH(QString, screen);
        const QByteArray document = seed(seedName);
        // A seed that is missing reads as empty bytes and is caught here, before an empty document
        // could be mistaken for one of an old format.
        QVERIFY(!document.isEmpty());
        QJsonObject root = QJsonDocument::fromJson(document).object();
        const bool photo = root.value(u"photo"_s).toObject().value(u"present"_s).toBool();
        root.insert(u"format"_s, format);
        // The two formats differ here in what they can say: the ended mark and the name of the
        // photo's file are added from format 2 on, while in format 1 the photo is found under the
        // fixed name photo.jpg.
        if (format >= 2) {
            root.insert(u"ended"_s, ended);
            if (photo) {
                QJsonObject part = root.value(u"photo"_s).toObject();
                part.insert(u"file"_s, u"photo-4.jpg"_s);
                root.insert(u"photo"_s, part);
            }
        }
        AppFixture f([&](FakePlatform &platform) {
            // The earlier formats kept a single proposal, in this folder beside the library. It is
            // filled before the app starts, because it is taken over at the start.
            const QDir old(QDir(platform.data.path()).filePath(u"proposal-in-progress"_s));
            writeFile(old.filePath(u"proposal.json"_s), QJsonDocument(root).toJson());
            if (photo) {
                QImage image(1200, 850, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                // The file has to bear the name the document gives it, or the fixed one in format
                // 1; otherwise the photo would not be found when it joins the library.
                QVERIFY(image.save(old.filePath(format >= 2 ? u"photo-4.jpg"_s : u"photo.jpg"_s),
                                   "JPEG"));
            }
        });
        // Numbered for the day of its last change, the only one of that day.
        QCOMPARE(idsOf(f), QStringList{u"20260107-001-1"_s});
        // The old folder is gone after joining, so a later start cannot take the same proposal in
        // a second time.
        QVERIFY(
            !QFileInfo::exists(QDir(f.platform().data.path()).filePath(u"proposal-in-progress"_s)));
        QCOMPARE(f.app().isPanelShown(u"resumeWindow"_s), !ended);
        if (ended) {
            // Closed, kept as it was.
            QVERIFY(keptProposal(f, u"20260107-001-1"_s).ended);
            return;
        }
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().isPanelShown(screen));
        QCOMPARE(f.app().proposal().record.number, u"20260107-001"_s);
        QCOMPARE(f.app().proposal().hasPhoto(), photo);
        // Kept on, the document takes the current format with its record.
        f.app().onZoom(1.1);
        // The zoom serves to change the document, so that it is written again; the file read next
        // is the program's own writing and no longer the seed.
        settle(f);
        const QJsonObject kept =
            QJsonDocument::fromJson(
                contents(QDir(libraryOf(f)).filePath(u"20260107-001-1/proposal.json"_s)))
                .object();
        QCOMPARE(kept.value(u"format"_s).toInt(), zyv::kProposalFormat);
        QCOMPARE(kept.value(u"record"_s).toObject().value(u"number"_s).toString(),
                 u"20260107-001"_s);
        // Started once more from the rewritten file: the screen and the photo have to survive in
        // the current format as they did from the old one.
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().isPanelShown(screen));
        QCOMPARE(f.app().proposal().hasPhoto(), photo);
    }
};

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
