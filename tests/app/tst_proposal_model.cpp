// The proposal document: a round trip keeps everything, and anything that is
// not a whole document of a known format is refused.
#include "ProposalInvariants.h"
#include "model/Proposal.h"
#include "model/ProposalStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace zyv;

// Checks that a proposal survives being written to JSON and read back, that damaged documents are
// refused with an error, and that the store keeps, discards and sets aside documents on disk. Most
// cases start from fullProposal(), whose JSON is changed by plain text replacement, so the values
// there and the texts searched for must stay in step. Functions ending in _data fill a table, and
// the test of the same name runs once for each row. The mutation test drives the reader with
// seeded random edits, while the store tests wait for its writer thread before looking at results.
// The metatype declaration lets a Proposal be a column of such a table.
Q_DECLARE_METATYPE(zyv::Proposal)

namespace {

// Builds a new proposal on each call, so a test may change its own freely. Other tests search the
// JSON for values set here: the date, the high ceiling, the draft 12.5, the zoom 0.8125, the icon
// kind 5 and the ids 4 and 2. Change one of these and the matching search text must change too.
Proposal fullProposal()
{
    Proposal p;
    p.changed = QDateTime(QDate(2026, 1, 7), QTime(9, 5, 3, 120));
    p.registration = {u"株式会社サンプル"_s, u"〇〇設備"_s, u"東京支店"_s, u"山田"_s,
                      u"株式会社サンプル"_s, u"〇〇設備"_s, u"東京支店"_s, u"山田"_s};
    p.ceilingHigh = true;
    p.imageLoadMode = true;
    p.screen = {{u"pageTab"_s, u"ctnMitsumori"_s, u"container2"_s},
                true,
                u"BtnMitsumori"_s,
                false,
                904,
                true,
                {{u"page06RoomSizeSet/roomSizeYokoTB"_s, u"12.5"_s}}};
    p.form.picks[u"setsudenInput/CbPacNum01"_s] = {57, 58, true, false};
    p.form.picks[u"setsudenNatsu/CbTempBf"_s] = {2, 7, true, true};
    p.form.addButtons[u"setsudenInput/addPacBtn02"_s] = false;
    p.form.pacCounts = {1, 0, 3, 0, 0};
    p.form.fanCounts = {0, 2, 0, 0, 0, 0, 0, 1};
    p.form.fanKinds = {1, 7};
    p.form.estimated = true;
    p.quotation.buzaiCounts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 50};
    p.quotation.inverter01 = 2;
    p.quotation.inverter02 = 1;
    p.scale = {2, 250, 1000, 10, 140.5, 212.25, u"1m"_s, false, 140.5, 352.75, 140.5, 352.75, true};
    // 0.8125 is 13/16, which a double holds exactly, so it is written as the same short text that
    // the paper fit test looks for.
    p.scale.paperFitZoom = 0.8125;
    p.photo.fileUrl = u"file:///tmp/p.jpg"_s;
    p.photo.imageScale = 1.5;
    p.photo.holderPos = {-600, -425};
    p.photo.layerSize = {1200, 850};
    p.photo.layerAnchor = {600, 425};
    p.photo.layerPos = {655.5, 380};
    p.photo.layerScale = 0.8125;
    p.photo.layerShown = true;
    p.photo.unlocked = true;
    p.photo.maskOpacity = 0.5;
    p.room = {true, {80, 120}, {10, 20, 500.5, 300}, true, true, u"12m"_s, u"8m"_s, 340, 520};
    // The last corner repeats the first, which closes the outline of 400 by 300.
    p.walls = {{{100, 100}, {500, 100}, {500, 400}, {100, 400}, {100, 100}}, true, false};
    // The ids 4 and 2 are neither in order nor counted from 1, so the numbering test can tell ids
    // that were read from ids given by position.
    p.icons = {{true, 3, {300.5, 200}, -90, 0.42, {10, 200, 30.5, 40}, true, 4},
               {false, 5, {700, 500}, 180, 0.21, {}, false, 2}};
    return p;
}

// Takes its own copy, so the caller's document stays whole for the next row. Every occurrence is
// replaced, and a text that isn't found leaves the document unchanged without notice.
QByteArray replaced(QByteArray json, const QByteArray &from, const QByteArray &to)
{
    return json.replace(from, to);
}

} // namespace

class TestProposalModel : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<Proposal>("proposal");
        Proposal empty;
        empty.changed = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        // As the application has it once registered: on a screen, the bar at home.
        empty.screen.shown = {u"page03Ceil"_s};
        empty.scale.barWidth = 110;
        QTest::newRow("just registered") << empty;
        QTest::newRow("everything set") << fullProposal();
        // Only the walls, icons and form are emptied; the rest stays full, so empty lists must be
        // read back beside filled sections.
        Proposal noWalls = fullProposal();
        noWalls.walls = {};
        noWalls.icons.clear();
        noWalls.form = {};
        QTest::newRow("no walls, no icons, empty form") << noWalls;
        Proposal signedOff = fullProposal();
        // Two lists of points, one holding a single point, with third values running from 0 to 1
        // at both ends.
        signedOff.signature = {
            {{{{0, 0}, 0}, {{640, 240}, 1}, {{12.25, 200.5}, 0.5}}, {{{320, 9}, 0.75}}},
            u"山田 太郎"_s,
            QDateTime(QDate(2026, 1, 7), QTime(10, 30, 15, 250))};
        QTest::newRow("signed") << signedOff;
    }
    void roundTrip()
    {
        QFETCH(Proposal, proposal);
        // A failed check leaves the test function at once, so the lines after the first one can
        // use read.proposal without testing it again.
        const ProposalRead read = proposalFromJson(proposalToJson(proposal));
        QVERIFY2(read.proposal, qPrintable(read.error));
        QVERIFY(read.proposal->sameDocument(proposal));
        QCOMPARE(read.proposal->walls.corners, proposal.walls.corners);
        QCOMPARE(read.proposal->icons.size(), proposal.icons.size());
        // The full proposal has a photo address but no image, and still no photo is wanted.
        QCOMPARE(read.wantsPhoto, false);
    }

    void photoIsNamedNotEmbedded()
    {
        Proposal p = fullProposal();
        p.photo.image = QImage(40, 30, QImage::Format_RGB32);
        p.photo.image.fill(Qt::red);
        const QByteArray json = proposalToJson(p);
        // The bound covers the whole document, so each section added to fullProposal() uses up
        // some of it.
        QVERIFY(json.size() < 8000);
        const ProposalRead read = proposalFromJson(json);
        QVERIFY(read.proposal);
        QVERIFY(read.wantsPhoto);
        // Reading the JSON leaves the image null even when a photo is wanted; it comes back only
        // when the store loads the document.
        QVERIFY(read.proposal->photo.image.isNull());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row but the first and those of foreign content spoils one thing in this readable
        // document. Should the writer's spacing or a value change, the replacement finds nothing,
        // the document stays readable and refused() fails, so a stale row doesn't go unnoticed.
        const QByteArray good = proposalToJson(fullProposal());
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("truncated") << good.left(good.size() / 2);
        // Cuts at the last closing brace, so the text ends just short of being a whole document.
        QTest::newRow("last brace missing") << good.left(good.lastIndexOf('}'));
        // The length is given because the zero bytes would otherwise end the text after the first
        // 8 bytes.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00garbage", 18);
        QTest::newRow("an array") << QByteArray("[1, 2, 3]");
        QTest::newRow("no format") << replaced(good, "\"format\"", "\"fmt\"");
        const QByteArray format = "\"format\": " + QByteArray::number(kProposalFormat);
        QTest::newRow("newer format")
            << replaced(good, format, "\"format\": " + QByteArray::number(kProposalFormat + 1));
        QTest::newRow("format as text") << replaced(good, format, "\"format\": \"1\"");
        QTest::newRow("a section missing") << replaced(good, "\"walls\"", "\"wall\"");
        QTest::newRow("a wrong type")
            << replaced(good, "\"ceilingHigh\": true", "\"ceilingHigh\": 1");
        QTest::newRow("an icon of no kind") << replaced(good, "\"kind\": 5", "\"kind\": 9");
        // The second icon's id 2 becomes 4, which the first icon already has.
        QTest::newRow("two icons of one id") << replaced(good, "\"id\": 2", "\"id\": 4");
        QTest::newRow("an icon of id 0") << replaced(good, "\"id\": 2", "\"id\": 0");
        QTest::newRow("bad time") << replaced(good, "2026-01-07", "yesterday!");
        // With its quotes gone the draft is a JSON number, and the reader must not turn it into
        // text.
        QTest::newRow("a draft not a text") << replaced(good, "\"12.5\"", "12.5");
    }
    // A document of the first release has no icon ids: its icons are numbered in order.
    void iconsWithoutIdsAreNumbered()
    {
        const QByteArray good = proposalToJson(fullProposal());
        // Makes sure that both ids are there with a comma behind them. Taking out key and comma
        // together keeps the JSON well formed, so a failure below is about the missing ids and not
        // the syntax.
        QVERIFY(good.contains("\"id\": 4,") && good.contains("\"id\": 2,"));
        const ProposalRead read =
            proposalFromJson(replaced(replaced(good, "\"id\": 4,", ""), "\"id\": 2,", ""));
        QVERIFY2(read.proposal, qPrintable(read.error));
        QCOMPARE(read.proposal->icons.size(), 2);
        QCOMPARE(read.proposal->icons.at(0).id, 1);
        QCOMPARE(read.proposal->icons.at(1).id, 2);
        // Numbers go by position: the first icon's 4 becomes 1 and the second's 2 stays 2.
        // Everything else must equal the full proposal.
        Proposal renumbered = fullProposal();
        renumbered.icons[0].id = 1;
        renumbered.icons[1].id = 2;
        QVERIFY(read.proposal->sameDocument(renumbered));
    }

    // Nor has it the paper fit's zoom: it reads as not fitted, as before.
    void aDocumentWithoutThePaperFitReadsAsNotFitted()
    {
        const QByteArray good = proposalToJson(fullProposal());
        QVERIFY(good.contains("\"paperFitZoom\": 0.8125"));
        // The inner replacement takes the entry with the comma before it. The outer one matters
        // only if that found nothing, as when the entry comes first in its object and has just a
        // comma behind it. If neither matched, the zoom would read as 0.8125 and the comparison
        // with 0.0 would fail.
        const ProposalRead read =
            proposalFromJson(replaced(replaced(good, ",\n        \"paperFitZoom\": 0.8125", ""),
                                      "\"paperFitZoom\": 0.8125,", ""));
        QVERIFY2(read.proposal, qPrintable(read.error));
        QCOMPARE(read.proposal->scale.paperFitZoom, 0.0);
        // Leaving the zoom out is allowed, but a zoom that is there and not a number refuses the
        // whole document.
        QVERIFY(
            !proposalFromJson(replaced(good, "\"paperFitZoom\": 0.8125", "\"paperFitZoom\": \"x\""))
                 .proposal);
    }

    void refused()
    {
        QFETCH(QByteArray, json);
        const ProposalRead read = proposalFromJson(json);
        QVERIFY(!read.proposal);
        QVERIFY(!read.error.isEmpty());
    }

    // Real kept documents, mutated, seeded: whatever a damaged or hostile file
    // holds, the reader returns a proposal within its bounds that reads back
    // the same, or says why not. ZYV_MUTATIONS sets the number of documents;
    // tools/fuzz-proposal.sh runs the same checks under libFuzzer.
    void mutatedDocuments()
    {
        bool ok = false;
        // An unset variable, one that isn't a number, and zero or less all give 4000 rounds.
        int rounds = qEnvironmentVariableIntValue("ZYV_MUTATIONS", &ok);
        if (!ok || rounds <= 0)
            rounds = 4000;
        QList<QByteArray> seeds;
        const QDir folder(QStringLiteral(ZYV_TEST_DATA "/proposal-seeds"));
        // Sorted by name, because the random numbers pick seeds by index: another order, or a seed
        // added, changes which documents the rounds make.
        for (const QString &name : folder.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            seeds << file.readAll();
            QVERIFY2(proposalFromJson(seeds.last()).proposal, qPrintable(name));
        }
        QVERIFY(seeds.size() >= 3);
        // Among these are 1e400, which is too large for a double, 2147483648, one more than a
        // 32-bit int holds, and negative zero.
        const QList<QByteArray> numbers = {"0",   "-1",  "1e308", "-1e308",     "1e400", "1e20",
                                           "0.5", "101", "1001",  "2147483648", "-0",    "3"};
        const QList<QByteArray> pieces = {"{",
                                          "}",
                                          "[",
                                          "]",
                                          ",",
                                          ":",
                                          "\"",
                                          "null",
                                          "true",
                                          "[[1,2],",
                                          "{\"index\":0,\"rows\":1},",
                                          "\"\\u0000\"",
                                          "\"page99\"",
                                          "\"container3\","};
        // Matches digits wherever they stand, in keys and strings too; a date such as 2026-01-07
        // counts as one number, since the minus sign is allowed inside.
        const QRegularExpression number(u"-?[0-9][0-9.eE+-]*"_s);
        // A fixed seed gives the same documents on each run, so the round named in a failure can
        // be reached again. More rounds only lengthen the same sequence.
        QRandomGenerator random(20261225);
        int accepted = 0;
        for (int round = 0; round < rounds; ++round) {
            QByteArray doc = seeds[random.bounded(int(seeds.size()))];
            const int edits = 1 + random.bounded(3);
            for (int e = 0; e < edits; ++e) {
                // The position may equal the size, so that insertions can also happen behind the
                // last byte.
                const int at = random.bounded(int(doc.size()) + 1);
                switch (random.bounded(6)) {
                case 0:
                case 1: { // the next number becomes another
                    // Latin-1 makes one character of each byte, so the match's positions are byte
                    // positions in doc; decoding as UTF-8 would shift them after Japanese text. A
                    // search starting inside 904, at its 0, replaces only 04.
                    const auto m = number.match(QString::fromLatin1(doc), at);
                    if (m.hasMatch())
                        doc.replace(m.capturedStart(), m.capturedLength(),
                                    numbers[random.bounded(int(numbers.size()))]);
                    break;
                }
                case 2: { // a stretch many times over: longer lists
                    // At most 59 bytes, repeated at most 199 times, as the upper bounds are
                    // exclusive: up to 11741 bytes more.
                    const QByteArray piece = doc.mid(at, random.bounded(1, 60));
                    doc.insert(at, piece.repeated(random.bounded(1, 200)));
                    break;
                }
                case 3:
                    doc.insert(at, pieces[random.bounded(int(pieces.size()))]);
                    break;
                case 4:
                    doc.remove(at, random.bounded(1, 40));
                    break;
                default:
                    // At the very end there is no byte to overwrite, and the edit does nothing.
                    if (at < doc.size())
                        doc[at] = char(random.bounded(256));
                    break;
                }
            }
            const QString fault = zyvtest::readerFault(doc);
            // The fault and the document go into one arg() call, so a percent sign and digit
            // inside the fault isn't taken for a place to fill.
            QVERIFY2(fault.isEmpty(), qPrintable(u"round %1: %2\n%3"_s.arg(round).arg(
                                          fault, QString::fromUtf8(doc.left(3000)))));
            accepted += proposalFromJson(doc).proposal ? 1 : 0;
        }
        // Some mutated documents stay readable, or the bounds would be tested little.
        qInfo("%d of %d mutated documents read", accepted, rounds);
        // With 4000 rounds at least 81 documents must have been read.
        QVERIFY2(accepted > rounds / 50, qPrintable(QString::number(accepted)));
    }

    // The store: written off the calling thread, read back with its photo, and
    // a bad document moved aside, never deleted.
    void storeWritesOffThreadAndReadsBack()
    {
        QTemporaryDir data;
        ProposalStore store(data.path());
        QCOMPARE(store.load().status, ProposalStore::Loaded::Status::None);
        Proposal p = fullProposal();
        p.photo.image = QImage(64, 48, QImage::Format_RGB32);
        p.photo.image.fill(QColor(0x30, 0x60, 0x90));
        store.write(p, true);
        // Writing happens on another thread, so the count, the thread and the files are looked at
        // only after this wait.
        store.waitForWrites();
        QCOMPARE(store.writesDone(), 1);
        QVERIFY(store.lastWriterThread() != QThread::currentThread());
        const ProposalStore::Loaded loaded = store.load();
        QCOMPARE(loaded.status, ProposalStore::Loaded::Status::Ok);
        // Numbered as its folder in the library is named.
        p.record.number = store.currentId().chopped(2);
        QVERIFY(loaded.proposal.sameDocument(p));
        QCOMPARE(loaded.proposal.photo.image.size(), QSize(64, 48));

        // Without the photo the proposal cannot be restored.
        QVERIFY(QFile::remove(store.photoPath()));
        QCOMPARE(store.load().status, ProposalStore::Loaded::Status::Bad);

        // Discarding also clears a proposal that can't be restored: the next load finds none, not
        // a bad one.
        store.discard();
        store.waitForWrites();
        QCOMPARE(store.load().status, ProposalStore::Loaded::Status::None);
    }

    void laterWritesWinAndADiscardHoldsAgainstEarlierOnes()
    {
        QTemporaryDir data;
        ProposalStore store(data.path());
        Proposal p = fullProposal();
        for (int k = 1; k <= 20; ++k) {
            p.registration.clientName = u"顧客 %1"_s.arg(k);
            store.write(p, false);
        }
        store.waitForWrites();
        // Writes still waiting are replaced by newer ones; the last always lands.
        QVERIFY(store.writesDone() >= 1 && store.writesDone() <= 20);
        QCOMPARE(store.load().proposal.registration.clientName, u"顧客 20"_s);

        // Nothing written before a discard survives it; a write after it does.
        for (int k = 0; k < 5; ++k)
            store.write(p, false);
        store.discard();
        store.waitForWrites();
        QCOMPARE(store.load().status, ProposalStore::Loaded::Status::None);
        // No wait stands between these three calls, so the discard must drop the first write,
        // still waiting or not, without touching the one asked for after it.
        store.write(p, false);
        store.discard();
        p.registration.clientName = u"次の顧客"_s;
        store.write(p, false);
        store.waitForWrites();
        QCOMPARE(store.load().proposal.registration.clientName, u"次の顧客"_s);
    }

    void badDocumentMovedAside()
    {
        QTemporaryDir data;
        ProposalStore store(data.path());
        // Nothing has been written yet, so the test makes the folder itself before placing a file
        // in it.
        QVERIFY(QDir().mkpath(store.folder()));
        QFile file(store.documentPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": 1, \"changed\": ");
        file.close();
        QCOMPARE(store.load().status, ProposalStore::Loaded::Status::Bad);
        const QDateTime when(QDate(2026, 1, 7), QTime(9, 5, 3));
        // The time is passed in, which makes the name predictable: 9:05:03 on 7 January 2026 gives
        // 20260107-090503.
        const QString moved = store.moveAside(when);
        QCOMPARE(moved, store.documentPath() + u".bad-20260107-090503"_s);
        QVERIFY(QFile::exists(moved));
        QVERIFY(!QFile::exists(store.documentPath()));
        QCOMPARE(store.load().status, ProposalStore::Loaded::Status::None);
        // A second bad file in the same second keeps the first.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("garbage");
        file.close();
        const QString second = store.moveAside(when);
        QVERIFY(second != moved);
        QVERIFY(QFile::exists(moved) && QFile::exists(second));
    }
};

// Runs without a GUI application, which is enough because QImage needs none. The include below
// brings in the code that moc generates for the Q_OBJECT class in this source file.
QTEST_GUILESS_MAIN(TestProposalModel)
#include "tst_proposal_model.moc"
