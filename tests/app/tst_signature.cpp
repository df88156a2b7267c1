// The customer's signature: drawn on the pad by finger, pen or mouse, smoothed
// and bounded, kept as strokes with the signer and the time, shown as 署名済 in
// the library and on the quotation page; a signed proposal is changed only
// into its next revision.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "app/SignatureInk.h"
#include "design/Layout.h"
#include "model/ProposalBounds.h"
#include "model/ProposalStore.h"
#include "platform/stage/InkPad.h"
#include "platform/stage/StageFront.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::InkPoint;
using zyv::InkStroke;
using zyv::Proposal;
namespace bounds = zyv::bounds;

namespace {

// An item's path is its panel's name, a slash and its own name; node, clip, input, label and press
// all take such paths.
const QString kPad = u"signatureWindow/signaturePad"_s;
// An id is the proposal's number followed by its revision, so 20260107-001 in revision 1 is
// 20260107-001-1. The same id names its folder in the library, which is why the tests can look for
// a revision on disk by it.
const QString kFirst = u"20260107-001-1"_s;
const QString kSecond = u"20260107-001-2"_s;

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// must tell the two apart has to check for the file itself.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The library lies under the fixture's own data folder, so tests with separate fixtures do not see
// each other's proposals.
QString libraryOf(AppFixture &f)
{
    return QDir(f.platform().data.path()).filePath(u"proposals"_s);
}

// Reads the proposal back from disk rather than from the running application. Call settle first,
// or the last change may not be written yet. A missing or unreadable document gives a default
// Proposal instead of failing the test, so a check for something absent says more next to one for
// a value that must be there.
Proposal keptProposal(AppFixture &f, const QString &id)
{
    return zyv::proposalFromJson(contents(QDir(libraryOf(f)).filePath(id + u"/proposal.json"_s)))
        .proposal.value_or(Proposal{});
}

// A snapshot of one revision's folder, name to bytes. Two snapshots compare equal only if the same
// files hold the same bytes, which also catches a file added, removed or written again with
// another content. Subfolders are not entered.
QMap<QString, QByteArray> folderFiles(AppFixture &f, const QString &id)
{
    QMap<QString, QByteArray> files;
    const QDir folder(QDir(libraryOf(f)).filePath(id));
    // Hidden files are listed too, so one left behind by a write counts as a difference.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, contents(folder.filePath(name)));
    return files;
}

// From the cover through a placed room and one fan to the quotation tab.
void toQuotation(AppFixture &f)
{
    // A QVERIFY that fails in a helper returns from the helper alone; the test that called it runs
    // on, already marked as failed.
    runSteps(f, toPlacement());
    f.press(u"page13Haichi/addAir03Btn"_s);
    f.press(u"page13Haichi/haichiOKBtn"_s);
    // Going on from the placement may first ask about what was left out. The question is confirmed
    // if it comes, so this helper works with or without it.
    if (f.app().isPanelShown(u"leftOutWindow"_s))
        f.press(u"leftOutWindow/BtnLeftOutOK"_s);
    f.press(u"pageTab/BtnMitsumori"_s);
    QVERIFY(f.app().isPanelShown(u"ctnMitsumori"_s));
}

// A stroke with the mouse across the pad, through the points given in the
// pad's units.
void drawOnPad(AppFixture &f, const QList<QPointF> &points)
{
    // The points are mapped from the pad to the scene at the time of the call, so the signature
    // window must already be open. The list must not be empty, as first and last are taken from
    // it. With one point the loop does not run and press and release fall on the same place, which
    // makes a dot.
    const QGraphicsItem *pad = f.app().node(kPad);
    f.driver().pressAt(pad->mapToScene(points.first()));
    for (qsizetype k = 1; k < points.size(); ++k)
        f.driver().moveTo(pad->mapToScene(points[k]));
    f.driver().releaseAt(pad->mapToScene(points.last()));
}

// Far enough apart that no step is lost as jitter. By the half-way rule of the smoothing table the
// pad keeps (60,160), then (90,110), (145,130) and so on, and at last the lift at (460,80): seven
// points or more from these six, with both ends exact.
const QList<QPointF> kLoop = {{60, 160}, {120, 60}, {200, 150}, {280, 60}, {360, 170}, {460, 80}};

// The OK button's state stands for whether the pad holds any ink, as the tests see it from
// outside.
bool okEnabled(AppFixture &f)
{
    return f.app().node(u"signatureWindow/BtnSignatureOK"_s)->isEnabled();
}

// Signs from the open quotation tab and settles, so the signed proposal is on disk when it
// returns. With no signer given, the name already in the field is left as it is.
void sign(AppFixture &f, const QString &signer = {})
{
    f.press(u"ctnMitsumori/signBtn"_s);
    QVERIFY(f.app().isPanelShown(u"signatureWindow"_s));
    drawOnPad(f, kLoop);
    if (!signer.isEmpty()) {
        // The field opens filled with the client's name, so it is emptied before typing; otherwise
        // the signer would be joined to that name.
        f.driver().clear(f.app().input(u"signatureWindow/signatureNameTB"_s));
        f.type(u"signatureWindow/signatureNameTB"_s, signer);
    }
    f.press(u"signatureWindow/BtnSignatureOK"_s);
    QVERIFY(!f.app().isPanelShown(u"signatureWindow"_s));
    QVERIFY(f.app().proposal().signature.isSigned());
    settle(f);
}

// Rows count from 1 and are padded to two digits, so row 1 is proposalRow01. The status is read
// from the row's description property; a row that does not exist gives an empty string, which no
// expected status equals.
QString libraryStatus(AppFixture &f, int row)
{
    const QGraphicsObject *clip =
        f.app().node(u"page16Library/proposalRow%1"_s.arg(row, 2, 10, QChar(u'0')));
    return clip ? clip->property(zyv::front::kDescription).toString() : QString();
}

// Works from the cover as after a start, or from the top page if the cover is already gone.
void toLibrary(AppFixture &f)
{
    if (f.app().isPanelShown(u"page00Hyousi"_s))
        f.tap(u"page00Hyousi"_s);
    f.press(u"page01Top/proposalLibraryBtn"_s);
    QVERIFY(f.app().isPanelShown(u"page16Library"_s));
    // The rows may come after the page itself, so this waits with the event loop running instead
    // of checking once.
    QTRY_VERIFY(f.app().node(u"page16Library/proposalRow01"_s));
}

// Searches the fixture's home folder with its subfolders. The paths are sorted, so first and last
// do not depend on the order in which the file system lists them.
QStringList exported(AppFixture &f, const QString &pattern)
{
    QStringList files;
    QDirIterator it(f.platform().home.path(), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Gives back what the tool wrote to standard output. A tool that does not start gives an empty
// string, so the caller's check on the text is what fails.
QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The tests go from the inside out: SignatureInk and boundedInk alone, then the window driven
// through the stage, then what signing means for later edits, the exported page and the JSON. Each
// stage test builds its own AppFixture, so the numbering starts again at 20260107-001 and kFirst
// and kSecond hold in all of them. Checks on disk follow a settle; checks on the running
// application need none.
class TestSignature : public QObject
{
    Q_OBJECT
private slots:
    // ---- The ink: smoothed, cut to the pad, bounded ----

    void inkIsSmoothedAndCutToThePad_data()
    {
        // drawn is the raw path of the finger, kept the exact points that must remain, in order.
        QTest::addColumn<QList<QPointF>>("drawn");
        QTest::addColumn<QList<QPointF>>("kept");
        // Each step goes half way to the finger; the end goes to where it lifted.
        QTest::newRow("smoothed") << QList<QPointF>{{0, 0}, {10, 0}, {10, 0}}
                                  << QList<QPointF>{{0, 0}, {5, 0}, {7.5, 0}, {10, 0}};
        // With no movement the end is where the stroke began, and the lift must not add that point
        // a second time.
        QTest::newRow("a tap is a dot") << QList<QPointF>{{30, 40}} << QList<QPointF>{{30, 40}};
        // The lift at (30, 40.5) is half a unit from the kept point, so the jitter rule holds for
        // the end of a stroke as well as for its steps.
        QTest::newRow("jitter below a pixel adds nothing")
            << QList<QPointF>{{30, 40}, {30.5, 40}, {30, 40.5}} << QList<QPointF>{{30, 40}};
        // The cut comes before the smoothing: (-50, 300) becomes (0, 240), and half way there from
        // (0, 100) is (0, 170). Smoothing first would give (-25, 200), cut to (0, 200).
        QTest::newRow("outside points go onto the edge")
            << QList<QPointF>{{-50, 100}, {-50, 300}}
            << QList<QPointF>{{0, 100}, {0, 170}, {0, 240}};
        // One NaN taken in would spread into each later half-way point. Left out, the next step
        // goes from (10, 10) half way to (20, 10), which is (15, 10).
        QTest::newRow("a point that is not finite is left out")
            << QList<QPointF>{{10, 10}, {qQNaN(), 10}, {20, 10}}
            << QList<QPointF>{{10, 10}, {15, 10}, {20, 10}};
    }
    // The first point starts the stroke and the others extend it. end is called without a point,
    // so the ink itself has to remember the last raw position to finish there.
    void inkIsSmoothedAndCutToThePad()
    {
        QFETCH(QList<QPointF>, drawn);
        QFETCH(QList<QPointF>, kept);
        zyv::SignatureInk ink(bounds::kSignaturePad, bounds::kMaxSignaturePoints);
        ink.begin({drawn.first(), 0.5});
        for (qsizetype k = 1; k < drawn.size(); ++k)
            ink.extend({drawn[k], 0.5});
        ink.end();
        QCOMPARE(ink.strokes().size(), 1);
        QList<QPointF> points;
        for (const InkPoint &p : ink.strokes().first())
            points << p.pos;
        QCOMPARE(points, kept);
    }

    // points and strokeCount are what must be left over all strokes together: the bound is on the
    // whole signature, not on each stroke.
    void inkIsBounded_data()
    {
        QTest::addColumn<QList<InkStroke>>("strokes");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("strokeCount");
        const InkStroke many(bounds::kMaxSignaturePoints + 500, InkPoint{{10, 10}, 0.5});
        QTest::newRow("more points than the bound are cut")
            << QList<InkStroke>{many} << bounds::kMaxSignaturePoints << 1;
        // The first stroke uses up the whole bound, so the second has no point left and goes
        // entirely instead of staying as an empty stroke.
        QTest::newRow("strokes past the bound go")
            << QList<InkStroke>{many, InkStroke{InkPoint{{1, 1}, 0.5}}}
            << bounds::kMaxSignaturePoints << 1;
        QTest::newRow("empty strokes go")
            << QList<InkStroke>{{}, InkStroke{InkPoint{{1, 1}, 0.5}}, {}} << 1 << 1;
        // The far point is moved onto the pad and its pressure of 7 brought into 0 to 1. The
        // infinite point cannot be placed and goes. The point with a NaN pressure stays, with a
        // pressure that is in range. Two of the three are left.
        QTest::newRow("points off the pad and odd pressures are mended")
            << QList<InkStroke>{InkStroke{InkPoint{{1e9, -1e9}, 7}, InkPoint{{qInf(), 1}, 0.5},
                                          InkPoint{{5, 5}, qQNaN()}}}
            << 2 << 1;
    }
    // The bound is checked on two ways in: boundedInk for strokes that are already complete, and
    // SignatureInk for points that arrive one at a time.
    void inkIsBounded()
    {
        QFETCH(QList<InkStroke>, strokes);
        QFETCH(int, points);
        QFETCH(int, strokeCount);
        const QList<InkStroke> bounded =
            zyv::boundedInk(strokes, bounds::kSignaturePad, bounds::kMaxSignaturePoints);
        QCOMPARE(bounded.size(), strokeCount);
        int count = 0;
        for (const InkStroke &stroke : bounded)
            for (const InkPoint &p : stroke) {
                ++count;
                // QRectF counts its edges as inside, so a point moved onto the border passes.
                QVERIFY(bounds::kSignaturePad.contains(p.pos));
                QVERIFY(p.pressure >= 0 && p.pressure <= 1);
            }
        QCOMPARE(count, points);
        // What the pad itself keeps stops at the bound too.
        zyv::SignatureInk ink(bounds::kSignaturePad, bounds::kMaxSignaturePoints);
        // Empty strokes are passed over because begin needs a first point. The positions are made
        // anew from k, running along the pad row by row: the long stroke's own points all lie at
        // (10, 10), where the jitter rule would keep just one and the bound would not be reached.
        for (const InkStroke &stroke : strokes)
            if (!stroke.isEmpty()) {
                ink.begin(stroke.first());
                for (qsizetype k = 1; k < stroke.size(); ++k)
                    ink.extend({QPointF(k % 600, (k / 600) % 240), 0.5});
                ink.end();
            }
        // An upper limit and not an exact count, since smoothing and the jitter rule decide how
        // many of the points are kept.
        QVERIFY(ink.pointCount() <= bounds::kMaxSignaturePoints);
    }

    // ---- The window, through the stage ----

    void theWindowSignsWithTheMouse()
    {
        AppFixture f;
        toQuotation(f);
        zyv::ProposalApp &app = f.app();
        QVERIFY(app.node(u"ctnMitsumori/signBtn"_s)->isVisible());
        QVERIFY(!app.node(u"ctnMitsumori/signatureBlock"_s)->isVisible());
        f.press(u"ctnMitsumori/signBtn"_s);
        QVERIFY(app.isPanelShown(u"signatureWindow"_s));
        // The pad is at least 600 x 220 and as large as the kept strokes' units.
        const QSizeF pad = app.clip(kPad)->size();
        QVERIFY(pad.width() >= 600 && pad.height() >= 220);
        // Equal sizes mean that a position on the pad can be kept as it is, without scaling. The
        // later checks rely on this when they compare kept strokes with the points drawn.
        QCOMPARE(pad, bounds::kSignaturePad.size());
        QVERIFY(qobject_cast<zyv::InkPad *>(app.node(kPad)));
        // What is signed for: the sheet's total, the number and revision, the date.
        QCOMPARE(app.label(u"signatureWindow/tbSignatureTotal"_s)->text(),
                 u"合計金額（税抜）　%1円"_s.arg(app.label(u"ctnMitsumori/tbGoukei"_s)->text()));
        QCOMPARE(app.label(u"signatureWindow/tbSignatureNumber"_s)->text(),
                 u"No. 20260107-001　第1版"_s);
        QCOMPARE(app.label(u"signatureWindow/tbSignatureDate"_s)->text(), u"2026年1月7日"_s);
        QCOMPARE(app.label(u"signatureWindow/tbSignatureStatement"_s)->text(),
                 u"上記のお見積り内容を確認しました。"_s);
        // The signer is filled in from the client's name and can be replaced, as is done further
        // down.
        QCOMPARE(app.input(u"signatureWindow/signatureNameTB"_s)->text(), app.clientName);

        // Nothing drawn, nothing to confirm; a press on OK does nothing.
        QVERIFY(!okEnabled(f));
        f.press(u"signatureWindow/BtnSignatureOK"_s);
        QVERIFY(app.isPanelShown(u"signatureWindow"_s));
        drawOnPad(f, kLoop);
        QVERIFY(okEnabled(f));
        f.press(u"signatureWindow/BtnSignatureClear"_s);
        QVERIFY(!okEnabled(f));
        // Cancelled, nothing is signed and the next opening starts empty.
        drawOnPad(f, kLoop);
        f.press(u"signatureWindow/BtnSignatureCancel"_s);
        QVERIFY(!app.isPanelShown(u"signatureWindow"_s));
        QVERIFY(!app.proposal().signature.isSigned());
        f.press(u"ctnMitsumori/signBtn"_s);
        // An OK button that is off again shows that the cancelled strokes were not carried into
        // this opening.
        QVERIFY(!okEnabled(f));

        // Two strokes, a line and a dot, so that the count of strokes and the shortest possible
        // stroke are both covered.
        drawOnPad(f, kLoop);
        drawOnPad(f, {{500, 120}});
        f.driver().clear(app.input(u"signatureWindow/signatureNameTB"_s));
        f.type(u"signatureWindow/signatureNameTB"_s, u"山田 太郎"_s);
        // Taken before the press. The comparison below holds as long as the fixture's clock does
        // not move while the press is handled.
        const QDateTime signedAt = f.platform().clock.now();
        f.press(u"signatureWindow/BtnSignatureOK"_s);
        const zyv::ProposalSignature signature = app.proposal().signature;
        QCOMPARE(signature.strokes.size(), 2);
        QVERIFY(signature.strokes.first().size() > kLoop.size());
        // Smoothing moves what lies between, but both ends stay exactly where the pointer was
        // pressed and lifted.
        QCOMPARE(signature.strokes.first().first().pos, kLoop.first());
        QCOMPARE(signature.strokes.first().last().pos, kLoop.last());
        QCOMPARE(signature.strokes.last().size(), 1);
        QCOMPARE(signature.signer, u"山田 太郎"_s);
        QCOMPARE(signature.signedAt, signedAt);
        // Shown on the sheet; the button goes.
        QVERIFY(app.node(u"ctnMitsumori/signatureBlock"_s)->isVisible());
        QVERIFY(!app.node(u"ctnMitsumori/signBtn"_s)->isVisible());

        // Kept at once, strokes and all, and back after a restart.
        settle(f);
        // Compares the whole signature, so the strokes, the signer and the time must all come
        // through the JSON unchanged.
        QCOMPARE(keptProposal(f, kFirst).signature, signature);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(f.app().proposal().signature, signature);
        QVERIFY(f.app().node(u"ctnMitsumori/signatureBlock"_s)->isVisible());
        QVERIFY(!f.app().node(u"ctnMitsumori/signBtn"_s)->isVisible());

        // The library lists it as 署名済.
        f.press(u"returnTopBtn"_s);
        f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
        settle(f);
        f.restart();
        toLibrary(f);
        // This row number counts from 1, while librarySelect below counts from 0; both mean the
        // first entry of the list.
        QCOMPARE(libraryStatus(f, 1), u"署名済"_s);
        // Revised from the library, the next revision is for the customer to sign again.
        f.app().librarySelect(0);
        f.press(u"page16Library/libraryReviseBtn"_s);
        QCOMPARE(f.app().proposal().record.revision, 2);
        QVERIFY(!f.app().proposal().signature.isSigned());
        // The revised proposal need not open on the quotation, so its tab is chosen before the
        // button and the block are looked at.
        f.press(u"pageTab/BtnMitsumori"_s);
        QVERIFY(f.app().node(u"ctnMitsumori/signBtn"_s)->isVisible());
        QVERIFY(!f.app().node(u"ctnMitsumori/signatureBlock"_s)->isVisible());
        settle(f);
        QVERIFY(!keptProposal(f, kSecond).signature.isSigned());
        // Making the second revision must leave the signature of the first in its own folder.
        QCOMPARE(keptProposal(f, kFirst).signature, signature);
    }

    // A signature half drawn when the application is killed is on the pad again
    // when the work goes on: the strokes finished before, none once the pad was
    // closed; the signer goes on and signs with all of them.
    void aHalfDrawnSignatureComesBackAfterAKill_data()
    {
        // then is what happens besides the two strokes, strokes how many of them are left at the
        // kill.
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("strokes");
        QTest::newRow("two strokes") << QString() << 2;
        QTest::newRow("drawn again after 書き直す") << u"clear"_s << 1;
        QTest::newRow("cancelled") << u"cancel"_s << 0;
    }
    void aHalfDrawnSignatureComesBackAfterAKill()
    {
        QFETCH(QString, then);
        QFETCH(int, strokes);
        AppFixture f;
        toQuotation(f);
        f.press(u"ctnMitsumori/signBtn"_s);
        drawOnPad(f, kLoop);
        // Clearing comes between the strokes and takes the first with it, so one is left.
        // Cancelling comes after both, so none is.
        if (then == u"clear"_s)
            f.press(u"signatureWindow/BtnSignatureClear"_s);
        drawOnPad(f, {{500, 120}, {540, 150}});
        if (then == u"cancel"_s)
            f.press(u"signatureWindow/BtnSignatureCancel"_s);
        // Unfinished ink is held in the proposal's screen state, apart from its signature, which
        // is filled on OK. Being part of the proposal, it is written and resumed with it.
        const QList<InkStroke> drawn = f.app().proposal().screen.signatureInk;
        QCOMPARE(drawn.size(), strokes);
        settle(f);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().isPanelShown(u"ctnMitsumori"_s));
        // The window opens again just where ink was left. In the cancelled case the work resumes
        // on the quotation tab with the window closed.
        QCOMPARE(f.app().isPanelShown(u"signatureWindow"_s), strokes > 0);
        QCOMPARE(f.app().proposal().screen.signatureInk, drawn);
        if (strokes == 0)
            return;
        QVERIFY(okEnabled(f));
        drawOnPad(f, {{300, 200}, {340, 190}});
        f.press(u"signatureWindow/BtnSignatureOK"_s);
        const zyv::ProposalSignature signature = f.app().proposal().signature;
        QCOMPARE(signature.strokes.size(), strokes + 1);
        // The resumed strokes come first and equal what was drawn before the kill: coming back
        // onto the pad must not smooth them a second time. The new stroke is added behind them.
        QCOMPARE(signature.strokes.first(strokes), drawn);
        QVERIFY(f.app().proposal().screen.signatureInk.isEmpty());
        settle(f);
        QCOMPARE(keptProposal(f, kFirst).signature, signature);
        // On OK the ink moves from the screen state into the signature, and the kept document must
        // show the same, so that the strokes are not stored twice.
        QVERIFY(keptProposal(f, kFirst).screen.signatureInk.isEmpty());
    }

    // A finger draws on the pad; its touch is not taken as a tap elsewhere.
    void aFingerDraws()
    {
        AppFixture f;
        toQuotation(f);
        f.press(u"ctnMitsumori/signBtn"_s);
        const QGraphicsItem *pad = f.app().node(kPad);
        QPointingDevice *finger = QTest::createTouchDevice();
        // Touch positions are in the viewport's coordinates, so each point goes from the pad to
        // the scene and from there to the view.
        const auto at = [&](QPointF p) { return f.driver().toView(pad->mapToScene(p)); };
        // Each statement builds a temporary sequence that sends its event when it is destroyed, at
        // the end of the statement. Press, moves and release so reach the view as separate events.
        QTest::touchEvent(f.view().viewport(), finger).press(0, at({40, 40}));
        QTest::touchEvent(f.view().viewport(), finger).move(0, at({140, 90}));
        QTest::touchEvent(f.view().viewport(), finger).move(0, at({240, 40}));
        QTest::touchEvent(f.view().viewport(), finger).release(0, at({240, 40}));
        QVERIFY(okEnabled(f));
        f.press(u"signatureWindow/BtnSignatureOK"_s);
        const QList<InkStroke> strokes = f.app().proposal().signature.strokes;
        // Exactly one stroke: the same touch must not be drawn once more through mouse events made
        // from it.
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes.first().first().pos, QPointF(40, 40));
        QCOMPARE(strokes.first().last().pos, QPointF(240, 40));
    }

    // A pen draws with its pressure; elsewhere it acts as the mouse.
    void aPenDrawsWithItsPressure()
    {
        AppFixture f;
        toQuotation(f);
        f.press(u"ctnMitsumori/signBtn"_s);
        const QGraphicsItem *pad = f.app().node(kPad);
        // The events are built by hand and sent directly to the viewport. sendEvent returns after
        // the event was handled, so the event can live on the stack.
        const auto pen = [&](QEvent::Type type, QPointF at, qreal pressure) {
            const QPointF pos = f.driver().toView(pad->mapToScene(at));
            QTabletEvent event(type, QPointingDevice::primaryPointingDevice(), pos,
                               f.view().viewport()->mapToGlobal(pos), pressure, 0, 0, 0, 0, 0,
                               Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
            QCoreApplication::sendEvent(f.view().viewport(), &event);
        };
        pen(QEvent::TabletPress, {100, 100}, 0.9);
        pen(QEvent::TabletMove, {200, 100}, 0.9);
        pen(QEvent::TabletRelease, {300, 100}, 0.9);
        QVERIFY(okEnabled(f));
        f.press(u"signatureWindow/BtnSignatureOK"_s);
        const QList<InkStroke> strokes = f.app().proposal().signature.strokes;
        QCOMPARE(strokes.size(), 1);
        // The smoothed path may hold more points than the press and the lift, but both of these
        // must be there.
        QVERIFY(strokes.first().size() >= 2);
        // All three events carry 0.9, so smoothing between them cannot change it, and each point
        // can be held to the same value within rounding.
        for (const InkPoint &p : strokes.first())
            QVERIFY2(qAbs(p.pressure - 0.9) < 1e-6, qPrintable(QString::number(p.pressure)));
    }

    // ---- A signed proposal is changed only into its next revision ----

    void anEditAsksForARevision()
    {
        AppFixture f;
        toQuotation(f);
        sign(f);
        zyv::ProposalApp &app = f.app();
        const zyv::ProposalSignature signature = app.proposal().signature;
        // The list's entries stand at the index equal to their number, so this count serves as the
        // model's value and as the index to pick.
        const int count = app.proposal().quotation.buzaiCounts[0];
        // Another tab is no edit.
        f.press(u"pageTab/BtnHaichizu"_s);
        f.press(u"pageTab/BtnMitsumori"_s);
        QVERIFY(!app.isPanelShown(u"reviseWindow"_s));
        settle(f);
        // Taken after the tab changes have settled, so that a write caused by them is not mistaken
        // for one caused by the cancelled edit.
        const QMap<QString, QByteArray> signedFiles = folderFiles(f, kFirst);

        // Cancelled, the signed proposal is back as it was, on screen and on disk.
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, count + 2);
        QVERIFY(app.isPanelShown(u"reviseWindow"_s));
        f.press(u"reviseWindow/BtnReviseCancel"_s);
        QVERIFY(!app.isPanelShown(u"reviseWindow"_s));
        QCOMPARE(app.proposal().quotation.buzaiCounts[0], count);
        // The model and the control are checked separately: the list had already moved to count +
        // 2 when the question came, and cancelling must set it back too.
        QCOMPARE(app.dropDown(u"ctnMitsumori/CbBuzaiNum01"_s)->currentIndex(), count);
        QCOMPARE(app.proposal().signature, signature);
        QCOMPARE(app.proposal().record.revision, 1);
        QVERIFY(app.isPanelShown(u"ctnMitsumori"_s));
        settle(f);
        QCOMPARE(keptProposal(f, kFirst).quotation.buzaiCounts[0], count);
        QCOMPARE(keptProposal(f, kFirst).signature, signature);
        QVERIFY(!QDir(libraryOf(f)).exists(kSecond));
        // Stronger than comparing the values: even a new write of the same proposal that changed
        // one byte would fail here.
        QCOMPARE(folderFiles(f, kFirst), signedFiles);

        // Confirmed, the edit goes into 第2版, unsigned; 第1版 stays byte for byte.
        const QMap<QString, QByteArray> before = folderFiles(f, kFirst);
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, count + 2);
        QVERIFY(app.isPanelShown(u"reviseWindow"_s));
        f.press(u"reviseWindow/BtnReviseOK"_s);
        QVERIFY(!app.isPanelShown(u"reviseWindow"_s));
        QCOMPARE(app.proposal().record.revision, 2);
        QCOMPARE(app.proposal().record.number, u"20260107-001"_s);
        QVERIFY(!app.proposal().signature.isSigned());
        // The edit that raised the question is carried out in the new revision, so the user does
        // not have to make it again.
        QCOMPARE(app.proposal().quotation.buzaiCounts[0], count + 2);
        QVERIFY(app.node(u"ctnMitsumori/signBtn"_s)->isVisible());
        // The new revision starts with no history: its first state is the edit.
        QVERIFY(!app.node(u"undoBtn"_s)->isEnabled());
        QVERIFY(!app.node(u"redoBtn"_s)->isEnabled());
        settle(f);
        QCOMPARE(keptProposal(f, kSecond).quotation.buzaiCounts[0], count + 2);
        QVERIFY(!keptProposal(f, kSecond).signature.isSigned());
        QCOMPARE(folderFiles(f, kFirst), before);
        // Further edits of the new revision ask nothing.
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, count + 1);
        QVERIFY(!app.isPanelShown(u"reviseWindow"_s));
        settle(f);
        QCOMPARE(keptProposal(f, kSecond).quotation.buzaiCounts[0], count + 1);
        QCOMPARE(folderFiles(f, kFirst), before);

        // The next start offers 第2版; the library lists both as they are.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(f.app().proposal().record.revision, 2);
        f.press(u"returnTopBtn"_s);
        f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
        settle(f);
        QCOMPARE(folderFiles(f, kFirst), before);
        f.restart();
        // Going back to the top page ended the work on the proposal, so this start has nothing to
        // offer, unlike the restart before it.
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        toLibrary(f);
        // The newer revision is listed first. That makes row 1 the second revision and row 2 the
        // signed one in the checks below.
        QCOMPARE(f.app().libraryRowIds(), QStringList({kSecond, kFirst}));
        QCOMPARE(libraryStatus(f, 1), u"作成中"_s);
        QCOMPARE(libraryStatus(f, 2), u"署名済"_s);
    }

    // ---- The quotation page ----

    void thePageShowsTheSignatureBlock()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        AppFixture f;
        toQuotation(f);
        f.press(u"pageTab/saveBtn"_s);
        f.platform().clock.advance(30);
        const QStringList unsignedPages = exported(f, u"*_06_簡易見積書.png"_s);
        QCOMPARE(unsignedPages.size(), 1);
        // The image is read into memory here, before the second export writes over the same file.
        // Loaded later, it would be compared with itself.
        const QImage before(unsignedPages.first());
        f.platform().clock.advance(60 * 1000);
        sign(f, u"山田太郎"_s);
        f.press(u"pageTab/saveBtn"_s);
        f.platform().clock.advance(30);
        // The same day's export of the same case goes over the first.
        const QStringList pages = exported(f, u"*_06_簡易見積書.png"_s);
        QVERIFY(!pages.isEmpty());
        const QImage after(pages.last());
        // The pixels are compared position by position below, which needs both pages to have the
        // same size.
        QCOMPARE(after.size(), before.size());

        // The block stands under the total: what changed lies in the lower left,
        // and the strokes are solid ink.
        QRect changed;
        // Counts the changed pixels that are dark: a lightness below 80 of 255 is taken as ink, so
        // pale edges and lines do not count.
        int ink = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QColor a = after.pixelColor(x, y);
                if (a == before.pixelColor(x, y))
                    continue;
                // The quotation's number and dates are the export's own.
                if (y < after.height() / 4)
                    continue;
                // Uniting with an empty rectangle gives the other one, so changed starts at the
                // first differing pixel and grows to the box around all of them.
                changed |= QRect(x, y, 1, 1);
                if (a.lightness() < 80)
                    ++ink;
            }
        QVERIFY(!changed.isEmpty());
        // The whole box must lie in the left half and the lowest third, so a single changed pixel
        // elsewhere below the top quarter fails the test.
        QVERIFY2(changed.right() < after.width() / 2 && changed.top() > after.height() * 2 / 3,
                 qPrintable(u"%1,%2 %3x%4"_s.arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())));
        QVERIFY2(ink > 200, qPrintable(QString::number(ink)));

        const QStringList pdfs = exported(f, u"*.pdf"_s);
        // Takes page 6 alone, the sheet whose image is named _06_. The final dash sends the text
        // to standard output, where run picks it up.
        const QString sheet = run(u"pdftotext"_s, {u"-f"_s, u"6"_s, u"-l"_s, u"6"_s, u"-enc"_s,
                                                   u"UTF-8"_s, pdfs.last(), u"-"_s});
        QVERIFY2(sheet.contains(u"山田太郎"_s), qPrintable(sheet));
        QVERIFY2(sheet.contains(u"2026年1月7日"_s), qPrintable(sheet));
    }

    // ---- Bounds of a kept signature ----

    void aSignatureAtTheBoundsComesBack()
    {
        AppFixture f;
        toQuotation(f);
        sign(f);
        Proposal p = f.app().proposal();
        const QRectF pad = bounds::kSignaturePad;
        // The four corners lie exactly on the pad's edges and alternate between the lowest and the
        // highest pressure, so a reader that took the limits as outside would change or drop them.
        InkStroke corners{
            {pad.topLeft(), 0}, {pad.topRight(), 1}, {pad.bottomRight(), 0}, {pad.bottomLeft(), 1}};
        // Fills up what the corners leave, so the two strokes together hold exactly the largest
        // number of points.
        InkStroke rest(bounds::kMaxSignaturePoints - corners.size(), InkPoint{pad.center(), 0.5});
        p.signature.strokes = {corners, rest};
        // A character of three bytes in UTF-8: the name is at the limit in characters but well
        // past it in bytes, so a limit counted in bytes would cut it.
        p.signature.signer = QString(bounds::kMaxInputLength, u'長');
        const zyv::ProposalRead read = zyv::proposalFromJson(zyv::proposalToJson(p));
        QVERIFY2(read.proposal, qPrintable(read.error));
        QCOMPARE(read.proposal->signature, p.signature);
        // And a document of a proposal never signed has no signature at all.
        Proposal none = p;
        none.signature = {};
        // The search runs over the whole text, so any key with this word in it would fail, not
        // just the signature's own.
        QVERIFY(!zyv::proposalToJson(none).contains("signature"));
    }
};

// The class is declared in this source file, so its generated moc code has to be included below
// it.
QTEST_MAIN(TestSignature)
#include "tst_signature.moc"
