// The proposal library: every proposal kept in its own folder, numbered for
// its day, closed rather than discarded at the end of work, and the work in
// progress of earlier formats joining it.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "app/ProposalNumber.h"
#include "app/ProposalStore.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Proposal;
using zyv::ProposalRead;

namespace {

QString libraryOf(AppFixture &f)
{
    return QDir(f.platform().data.path()).filePath(u"proposals"_s);
}

QStringList idsOf(AppFixture &f)
{
    QStringList ids;
    for (const QString &name : QDir(libraryOf(f)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (zyv::parseProposalId(name))
            ids << name;
    return ids;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The kept document of the library's proposal id.
Proposal keptProposal(AppFixture &f, const QString &id)
{
    const ProposalRead read =
        zyv::proposalFromJson(contents(QDir(libraryOf(f)).filePath(id + u"/proposal.json"_s)));
    if (!read.proposal)
        qWarning("%s: %s", qPrintable(id), qPrintable(read.error));
    return read.proposal.value_or(Proposal{});
}

void endOfWork(AppFixture &f)
{
    f.press(u"returnTopBtn"_s);
    f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
    settle(f);
}

QByteArray seed(const QString &name)
{
    return contents(QStringLiteral(ZYV_TEST_DATA) + u"/proposal-seeds/"_s + name);
}

} // namespace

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
        QTest::newRow("other days only")
            << QStringList{u"20261224-007-1"_s, u"20261226-002-1"_s} << u"20261225-001"_s;
        QTest::newRow("above the highest, not the count")
            << QStringList{u"20261225-001-1"_s, u"20261225-005-2"_s} << u"20261225-006"_s;
        QTest::newRow("revisions share their number")
            << QStringList{u"20261225-003-1"_s, u"20261225-003-2"_s} << u"20261225-004"_s;
        QTest::newRow("bare numbers count too")
            << QStringList{u"20261225-009"_s} << u"20261225-010"_s;
        QTest::newRow("past three digits")
            << QStringList{u"20261225-999-1"_s} << u"20261225-1000"_s;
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
        QTest::newRow("revision 0") << u"20261225-003-0"_s << false << QString() << 0;
        QTest::newRow("counter 0") << u"20261225-000-1"_s << false << QString() << 0;
        QTest::newRow("no date") << u"20260230-001-1"_s << false << QString() << 0;
        QTest::newRow("a path") << u"../20261225-003-1"_s << false << QString() << 0;
        QTest::newRow("the trash") << u"trash"_s << false << QString() << 0;
    }
    void idsNameANumberAndARevision()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<zyv::ProposalId> id = zyv::parseProposalId(text);
        QCOMPARE(bool(id), valid);
        if (!id)
            return;
        QFETCH(QString, number);
        QFETCH(int, revision);
        QCOMPARE(id->number, number);
        QCOMPARE(id->revision, revision);
        QCOMPARE(zyv::proposalIdText(*id), text);
    }

    // ---- Every proposal is kept; the end of work closes it ----

    void everyProposalIsKeptAndTheEndOfWorkClosesIt()
    {
        AppFixture f;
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
        QCOMPARE(idsOf(f), QStringList{u"20260107-001-1"_s});

        // 新しく始める keeps the old proposal in the library, closed.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeCancelBtn"_s);
        settle(f);
        first = keptProposal(f, u"20260107-001-1"_s);
        QVERIFY(first.ended);
        QCOMPARE(first.registration.clientName, u"顧客"_s);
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
        QVERIFY(second.screen.shown.contains(u"page04Zumen"_s));
        QVERIFY(!second.screen.shown.contains(u"page01Top"_s));
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));

        // Another day starts its own count.
        f.platform().clock.setNow(QDateTime(QDate(2026, 1, 8), QTime(8, 0)));
        runSteps(f, toDrawingChoice());
        settle(f);
        QVERIFY(idsOf(f).contains(u"20260108-001-1"_s));
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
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
        QTest::newRow("format 2, ended") << u"placement.json"_s << 2 << true << QString();
    }
    void keptDocumentsOfEveryFormatJoinTheLibrary()
    {
        QFETCH(QString, seedName);
        QFETCH(int, format);
        QFETCH(bool, ended);
        QFETCH(QString, screen);
        const QByteArray document = seed(seedName);
        QVERIFY(!document.isEmpty());
        QJsonObject root = QJsonDocument::fromJson(document).object();
        const bool photo = root.value(u"photo"_s).toObject().value(u"present"_s).toBool();
        root.insert(u"format"_s, format);
        if (format >= 2) {
            root.insert(u"ended"_s, ended);
            if (photo) {
                QJsonObject part = root.value(u"photo"_s).toObject();
                part.insert(u"file"_s, u"photo-4.jpg"_s);
                root.insert(u"photo"_s, part);
            }
        }
        AppFixture f([&](FakePlatform &platform) {
            const QDir old(QDir(platform.data.path()).filePath(u"proposal-in-progress"_s));
            writeFile(old.filePath(u"proposal.json"_s), QJsonDocument(root).toJson());
            if (photo) {
                QImage image(1200, 850, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                QVERIFY(image.save(old.filePath(format >= 2 ? u"photo-4.jpg"_s : u"photo.jpg"_s),
                                   "JPEG"));
            }
        });
        // Numbered for the day of its last change, the only one of that day.
        QCOMPARE(idsOf(f), QStringList{u"20260107-001-1"_s});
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
        settle(f);
        const QJsonObject kept =
            QJsonDocument::fromJson(
                contents(QDir(libraryOf(f)).filePath(u"20260107-001-1/proposal.json"_s)))
                .object();
        QCOMPARE(kept.value(u"format"_s).toInt(), zyv::kProposalFormat);
        QCOMPARE(kept.value(u"record"_s).toObject().value(u"number"_s).toString(),
                 u"20260107-001"_s);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().isPanelShown(screen));
        QCOMPARE(f.app().proposal().hasPhoto(), photo);
    }
};

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
