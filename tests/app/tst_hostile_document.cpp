// A kept document as hostile input: one made by the application, then changed
// past what any user can make (too large, too many rows, numbers out of their
// range or not finite, unknown names). Each is refused whole at the next start,
// set aside as a damaged one, and the start goes on; the same document at the
// bounds is offered and comes back.
#include "PlanSteps.h"
#include "design/IconArtwork.h"
#include "model/ProposalBounds.h"
#include "model/ProposalStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::ProposalStore;
namespace bounds = zyv::bounds;

namespace {

// Sets the value at a path of keys and array positions joined by dots
// ("icons.0.pos"); an undefined value removes the key.
QJsonValue setAt(const QJsonValue &node, QStringList path, const QJsonValue &value)
{
    // The recursion ends here: with no keys left, the new value takes the place of whatever stood
    // at this node.
    if (path.isEmpty())
        return value;
    const QString head = path.takeFirst();
    if (node.isArray()) {
        QJsonArray a = node.toArray();
        // The key is read as a position and must name an element that exists, since QJsonArray's
        // operator[] does not grow the array. Callers therefore only use positions that the kept
        // document has.
        const qsizetype k = head.toInt();
        a[k] = setAt(a.at(k), path, value);
        return a;
    }
    // A node that is missing or no object turns into an empty object, so a path can pass through
    // keys not there yet and they are created on the way down. Only dots separate keys: in
    // "screen.drafts.page99/fooTB" the last key is "page99/fooTB", slash included.
    QJsonObject o = node.toObject();
    // Removal takes an undefined value at the last key. A default QJsonValue() is null, not
    // undefined, so it leaves the key in place with null as its value.
    if (path.isEmpty() && value.isUndefined())
        o.remove(head);
    else
        o[head] = setAt(o.value(head), path, value);
    return o;
}

// Reads with the same dotted paths that setAt writes. A missing key or position gives an undefined
// value, not a failure, and the rest of the path then stays undefined.
QJsonValue valueAt(const QJsonValue &node, const QString &path)
{
    QJsonValue v = node;
    for (const QString &key : path.split(u'.'))
        v = v.isArray() ? v.toArray().at(key.toInt()) : v.toObject().value(key);
    return v;
}

// Returns the whole document as text with one value replaced. The caller's object stays as it was,
// because setAt rebuilds copies along the path; many rows can thus start from the same document.
QByteArray changed(const QJsonObject &doc, const QString &path, const QJsonValue &value)
{
    return QJsonDocument(setAt(doc, path.split(u'.'), value).toObject()).toJson();
}

// Puts the bytes where the fixture's own store looks for its document, making the folder first.
// The file is closed when the function returns, so the contents are written out before the caller
// restarts the application.
void writeKept(AppFixture &f, const QByteArray &document)
{
    ProposalStore store(f.platform().data.path());
    QVERIFY(QDir().mkpath(store.folder()));
    QFile file(store.documentPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(document), document.size());
}

// Builds a list of n equal items, for limits where only the length counts. Icons go through
// icons() instead, as they need ids of their own.
QJsonArray repeated(const QJsonValue &item, qsizetype n)
{
    QJsonArray a;
    for (qsizetype k = 0; k < n; ++k)
        a.append(item);
    return a;
}

// n copies of an icon, each with its own id and place on the plan.
QJsonArray icons(const QJsonObject &icon, int n)
{
    QJsonArray a;
    for (int k = 0; k < n; ++k) {
        QJsonObject o = icon;
        o[u"id"_s] = k + 1;
        // Ten icons to a row, 80 apart across and 55 down: k = 0 stands at (100, 120), k = 99 at
        // (820, 615), and k = 100 starts an eleventh row at (100, 670).
        o[u"pos"_s] = QJsonArray{100 + (k % 10) * 80, 120 + (k / 10) * 55};
        a.append(o);
    }
    return a;
}

// The fixture is settled before the file is read. A file that does not open gives empty bytes,
// which parse to an empty object, so the icon count checked in initTestCase then fails.
QByteArray keptDocument(AppFixture &f)
{
    settle(f);
    QFile file(f.app().proposalStore()->documentPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// With ZYV_SEED_CORPUS set to a folder, writes real kept documents into it as
// seeds of the reader's fuzz target: just registered, a photographed drawing,
// the placement screen of f, and the result tabs after it.
void writeSeeds(AppFixture &placement)
{
    const QString folder = qEnvironmentVariable("ZYV_SEED_CORPUS");
    if (folder.isEmpty())
        return;
    // Each document is parsed and written again in compact form, which drops the indentation and
    // keeps the content.
    const auto write = [&](const QString &name, const QByteArray &json) {
        QFile seed(QDir(folder).filePath(name + u".json"_s));
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact));
    };
    // The placement screen has to be kept before the OK press, since that press moves the same
    // fixture on to the result tabs. The other two seeds come from fixtures of their own.
    write(u"placement"_s, keptDocument(placement));
    placement.press(u"page13Haichi/haichiOKBtn"_s);
    write(u"result-tabs"_s, keptDocument(placement));
    AppFixture registered;
    runSteps(registered, toDrawingChoice());
    write(u"registered"_s, keptDocument(registered));
    AppFixture photo;
    runSteps(photo, toPaperFit());
    write(u"paper-fit-photo"_s, keptDocument(photo));
}

} // namespace

// Every row starts from one real document, made once in initTestCase, and changes a copy of it.
// Each test then plants the changed document in a new fixture and restarts it, so no row sees the
// files or state of another.
class TestHostileDocument : public QObject
{
    Q_OBJECT

    // A document as the application keeps it, on the placement screen with
    // a traced room, a fan and an air-conditioner.
    QJsonObject m_real;
    // The same document as the bytes read from the file, for the row that changes the size of the
    // file and not a value in it.
    QByteArray m_realBytes;

private slots:
    // Drives the application to a real document that all later tests build on. If a check here
    // fails, Qt Test skips the other test functions, so no row runs on an incomplete base. The
    // seeds are written last because writeSeeds moves the fixture on.
    void initTestCase()
    {
        AppFixture f;
        runSteps(f, toPlacement());
        // The fan is placed before the air-conditioner, as the rows below address it as icons.0
        // and change its airflow bands there.
        f.tap(u"page13Haichi/addAir03Btn"_s);
        f.tap(u"page13Haichi/addPac02Btn"_s);
        m_realBytes = keptDocument(f);
        m_real = QJsonDocument::fromJson(m_realBytes).object();
        QCOMPARE(m_real.value(u"icons"_s).toArray().size(), 2);
        // Rows below overwrite walls.corners.0, which needs a traced outline with at least one
        // corner in it.
        QVERIFY(m_real.value(u"walls"_s).toObject().value(u"corners"_s).toArray().size() >= 4);
        writeSeeds(f);
    }

    // The bounds are the application's own: every name it keeps is known, and
    // every list and length it makes fits.
    void boundsAgreeWithTheApplication()
    {
        // A bound narrower than what the application makes would refuse a user's own document. A
        // new drop-down, input, panel or catalogue row that the bounds lack shows up here.
        AppFixture f;
        const zyv::ProposalApp &app = f.app();
        // Paths under ctnMitsumori/ are let through without being known pick paths. The loop after
        // this one makes no such exception: a path that is a key of form.picks has to be known.
        for (const QString &path : zyv::ProposalApp::keptDropDownPaths())
            QVERIFY2(bounds::isKnownPickPath(path) || path.startsWith(u"ctnMitsumori/"_s),
                     qPrintable(path));
        for (const QString &path : app.proposal().form.picks.keys())
            QVERIFY2(bounds::isKnownPickPath(path), qPrintable(path));
        for (const QString &path : app.proposal().form.addButtons.keys())
            QVERIFY2(bounds::isKnownAddButtonPath(path), qPrintable(path));
        // Inputs of the registration page need not be known draft paths, but their length limit is
        // checked like that of the others.
        for (const QString &path : zyv::ProposalApp::keptTextInputPaths()) {
            QVERIFY2(bounds::isKnownDraftPath(path) || path.startsWith(u"page02Registration/"_s),
                     qPrintable(path));
            // Equality matters in both directions: a longer input could hold a text that the
            // reader refuses, and a shorter one would leave the bound wider than any typed text.
            QCOMPARE(app.input(path)->lineEdit()->maxLength(), int(bounds::kMaxInputLength));
        }
        for (const QString &panel : app.proposal().screen.shown)
            QVERIFY2(bounds::isKnownPanel(panel), qPrintable(panel));
        const zyv::Catalogue &c = app.catalogue;
        // These two lists must match their bounds exactly, because the largest row accepted in a
        // document is derived from them as the bound minus one. The lists after them share one
        // upper limit and may be shorter.
        QCOMPARE(c.InverterNameArray.size(), bounds::kInverterRows);
        QCOMPARE(c.NumArray.size(), bounds::kBuzaiRows);
        for (const zyv::ItemList &list :
             {c.PacTypeArray, c.ZyvNameArray, c.PacNumArray, c.ZyvNumArray, c.ZyvHzArray01,
              c.TempArrayNatsu, c.TempArrayFuyu})
            QVERIFY(list.size() <= bounds::kMaxListRows);
        for (const zyv::ItemList &list : c.PacNameArray)
            QVERIFY(list.size() <= bounds::kMaxListRows);
        // Kinds count from 1, so the loop includes kFanKinds. The reach of each may be at most
        // half of the largest airflow length.
        for (int kind = 1; kind <= bounds::kFanKinds; ++kind)
            QVERIFY(zyv::art::icons::fanReach(kind) <= bounds::kMaxAirflowLength / 2);
    }

    // Each row makes one change to the real document and leaves the rest valid, so a refusal can
    // be put down to that change. When a bound is added, a row just past it belongs here, and the
    // bound itself in aDocumentAtTheBoundsComesBack.
    void refusedWholeAndTheStartGoesOn_data()
    {
        QTest::addColumn<QByteArray>("document");
        const QJsonObject &d = m_real;
        const QJsonObject fan = valueAt(d, u"icons.0"_s).toObject();
        const QJsonValue corner = valueAt(d, u"walls.corners.0"_s);
        // The drop-down whose kept row count and chosen row are changed below. The second test
        // uses the same one at its largest size.
        const QString count = u"form.picks.setsudenInput/CbPacNum01"_s;
        const auto row = [&](const char *name, const QString &path, const QJsonValue &value) {
            QTest::newRow(name) << changed(d, path, value);
        };

        // Sizes: the file, and lists longer than the screens make.
        QByteArray huge = m_realBytes;
        // Trailing spaces are valid JSON, so the content stays readable and only the size is
        // wrong: the real bytes plus a full limit of spaces is over the limit.
        huge.append(QByteArray(bounds::kMaxDocumentBytes, ' '));
        QTest::newRow("a file over the byte limit") << huge;
        row("101 icons", u"icons"_s, icons(fan, bounds::kMaxIcons + 1));
        row("1001 wall corners", u"walls.corners"_s, repeated(corner, bounds::kMaxWallCorners + 1));
        row("a count list of 102 rows", count + u".rows"_s, bounds::kMaxListRows + 1);
        // The count is a plain number in the file, so a few characters can ask for a billion rows.
        // It has to be refused as a number, before a list is filled from it.
        row("a count list of 1e9 rows", count + u".rows"_s, 1e9);
        row("nine air-conditioner counts", u"form.pacCounts"_s, repeated(0, 9));

        // Numbers outside the range of their control or rule, or not finite.
        row("a bar of width 0", u"scale.barWidth"_s, 0);
        row("a bar of negative width", u"scale.barWidth"_s, -110);
        row("a bar of width 1e308", u"scale.barWidth"_s, 1e308);
        // JSON has no infinity and QJsonDocument cannot write one, so 12345 goes in first and is
        // swapped in the finished text for 1e400, which is beyond the range of a double. The swap
        // hits every 12345 in the text, so no other value may contain these digits.
        QTest::newRow("a bar of infinite width")
            << changed(d, u"scale.barWidth"_s, 12345).replace("12345", "1e400");
        row("revision 0", u"record.revision"_s, 0);
        row("revision 1000", u"record.revision"_s, bounds::kMaxRevision + 1);
        // Within the range but not whole: reading it as an int would quietly turn it into revision
        // 1.
        row("revision 1.5", u"record.revision"_s, 1.5);
        // Eight digits, a dash and three digits, so the shape is right, but there is no month 13
        // and no day 32.
        row("a number of no day", u"record.number"_s, u"20261332-001"_s);
        row("a number of a path", u"record.number"_s, u"../../etc"_s);
        row("a creation time of no time", u"record.created"_s, u"yesterday"_s);
        // The key stays and holds null, so this is a record of the wrong type and not a missing
        // key.
        row("no record", u"record"_s, QJsonValue());
        row("a scale mode of 1e20", u"scale.mode"_s, 1e20);
        row("a scale mode of 3", u"scale.mode"_s, 3);
        row("a scale mode of 0.5", u"scale.mode"_s, 0.5);
        row("a drawing at 1:0", u"scale.num"_s, 0);
        row("a drawing at 1:501", u"scale.num"_s, 501);
        row("a bar for 5 m", u"scale.base10m"_s, 5000);
        // This row is about two values that must agree: the factor is changed while the bar it
        // belongs to stays as it was kept.
        row("the 10 m bar with the 1 m factor", u"scale.hosei"_s, 10);
        row("the bar's end mark at 1e308", u"scale.mark10X"_s, 1e308);
        row("a fit zoom past the largest", u"scale.paperFitZoom"_s, 21);
        row("an icon at 1e308", u"icons.0.pos"_s, QJsonArray{1e308, 300});
        // Finite and harmless as a number, unlike 1e308, so it takes a limit on the position
        // itself to refuse it.
        row("an icon far off the plan", u"icons.0.pos"_s, QJsonArray{5000, 300});
        row("an icon of scale 0", u"icons.0.scale"_s, 0);
        row("an icon of negative scale", u"icons.0.scale"_s, -1);
        row("an icon turned 45 degrees", u"icons.0.rotation"_s, 45);
        row("an icon turned 1e10 degrees", u"icons.0.rotation"_s, 1e10);
        row("an icon of kind 1e10", u"icons.0.kind"_s, 1e10);
        row("an icon of id 1e10", u"icons.0.id"_s, 1e10);
        // The value fits an int but leaves no room for a next id, as adding one would overflow.
        // The largest id accepted is kMaxIconId, tried in the bounds test below.
        row("an icon of the largest int id", u"icons.0.id"_s, 2147483647.0);
        row("an icon of id 0", u"icons.0.id"_s, 0);
        row("an airflow of 1e308", u"icons.0.bands"_s, QJsonArray{1e308, 10, 10, 10});
        row("an icon that is not an object", u"icons.0"_s, u"fan"_s);
        row("a wall corner at 1e308", u"walls.corners.0"_s, QJsonArray{1e308, 100});
        row("a room of negative width", u"room.rect"_s, QJsonArray{0, 0, -5, 3});
        row("a mask opacity of 2", u"photo.maskOpacity"_s, 2);
        row("a photo zoom of 0", u"photo.layerScale"_s, 0);
        row("a photo zoom past the largest", u"photo.layerScale"_s, 21);
        row("a photo scale below 0", u"photo.imageScale"_s, -1);
        row("the photo at 1e308", u"photo.layerPos"_s, QJsonArray{1e308, 0});
        row("the footer at 1e9", u"screen.footerX"_s, 1e9);

        // Texts longer than their inputs and labels take.
        row("a client name longer than its input", u"registration.clientName"_s,
            QString(bounds::kMaxInputLength + 1, u'長'));
        // The input's name is a known one, so the length alone is wrong. setAt adds the draft if
        // the document has none for this input.
        row("a draft longer than its input", u"screen.drafts.page05Shukushaku/shukushakuTB"_s,
            QString(bounds::kMaxInputLength + 1, u'5'));
        row("a room label of 300 000 characters", u"room.widthLabel"_s, QString(300'000, u'長'));
        row("a bar label of 33 characters", u"scale.barLabel"_s,
            QString(bounds::kMaxLabelLength + 1, u'm'));

        // Rows outside their lists.
        row("a count row of -1", count + u".index"_s, -1);
        // Rows count from 0, so an index equal to the number of rows is the first one past the
        // end. The number is read from the document itself, whatever the list's length is there.
        row("a count row past its list", count + u".index"_s,
            valueAt(d, count + u".rows"_s).toInt());
        row("a count row of 1e10", count + u".index"_s, 1e10);
        row("a fitting count of 51", u"quotation.buzaiCounts.0"_s, 51);
        // Counted from 0, row 7 is the eighth.
        row("an eighth inverter", u"quotation.inverter01"_s, 7);
        row("an inverter row of -1", u"quotation.inverter02"_s, -1);
        row("a fan count of 101", u"form.fanCounts"_s, QJsonArray{101});

        // Names the application does not know.
        row("no panel shown", u"screen.shown"_s, QJsonArray{});
        row("an unknown panel shown", u"screen.shown"_s, QJsonArray{u"page99Nowhere"_s});
        row("a panel shown twice", u"screen.shown"_s,
            QJsonArray{u"page13Haichi"_s, u"page13Haichi"_s});
        row("an unknown tab", u"screen.activeTab"_s, u"BtnNowhere"_s);
        row("a draft of an unknown input", u"screen.drafts.page99/fooTB"_s, u"1"_s);
        // The value is copied from a real drop-down, so nothing but the name is at fault.
        row("an unknown drop-down", u"form.picks.setsudenInput/CbNowhere01"_s, valueAt(d, count));
        row("an unknown add button", u"form.addButtons.setsudenInput/addPacBtn09"_s, true);

        // A signature beyond what the pad makes.
        const auto signature = [](const QJsonArray &strokes, const QJsonValue &signer = u"山田"_s,
                                  const QJsonValue &at = u"2026-01-07T09:00:00.000"_s) {
            return QJsonObject{{u"signer"_s, signer}, {u"signedAt"_s, at}, {u"strokes"_s, strokes}};
        };
        // A point is x, y and pressure, here well inside the pad at half pressure.
        const QJsonArray dot{10, 10, 0.5};
        row("a signature of 20 001 points", u"signature"_s,
            signature({repeated(dot, bounds::kMaxSignaturePoints + 1)}));
        // The limit on points also serves for the number of strokes.
        row("a signature of 20 001 strokes", u"signature"_s,
            signature(repeated(QJsonArray{dot}, bounds::kMaxSignaturePoints + 1)));
        row("a signature point off the pad", u"signature"_s,
            signature({QJsonArray{QJsonArray{bounds::kSignaturePad.right() + 1, 10, 0.5}}}));
        row("a signature point above the pad", u"signature"_s,
            signature({QJsonArray{QJsonArray{10, -1, 0.5}}}));
        row("a signature pressure of 2", u"signature"_s,
            signature({QJsonArray{QJsonArray{10, 10, 2}}}));
        row("a signature point of two numbers", u"signature"_s,
            signature({QJsonArray{QJsonArray{10, 10}}}));
        row("a signature without strokes", u"signature"_s, signature({}));
        row("a signature of an empty stroke", u"signature"_s, signature({QJsonArray{}}));
        row("a signer longer than the name input", u"signature"_s,
            signature({QJsonArray{dot}}, QString(bounds::kMaxInputLength + 1, u'長')));
        row("a signing time of no time", u"signature"_s,
            signature({QJsonArray{dot}}, u"山田"_s, u"yesterday"_s));
        row("a signature that is not an object", u"signature"_s, u"山田"_s);
        // The pad's strokes while a signature is drawn, bounded as a signature's.
        const auto pad = [](const QList<QJsonArray> &strokes) {
            QJsonArray ink;
            for (const QJsonArray &stroke : strokes)
                ink.append(stroke);
            return ink;
        };
        const auto points = [](const QList<QJsonArray> &list) {
            QJsonArray stroke;
            for (const QJsonArray &point : list)
                stroke.append(point);
            return stroke;
        };
        row("pad strokes of 20 001 points", u"screen.signatureInk"_s,
            pad({repeated(dot, bounds::kMaxSignaturePoints + 1)}));
        row("a pad point off the pad", u"screen.signatureInk"_s,
            pad({points({dot, QJsonArray{10, bounds::kSignaturePad.bottom() + 1, 0.5}})}));
        row("a pad pressure of 2", u"screen.signatureInk"_s,
            pad({points({QJsonArray{10, 10, 2}})}));
        // A list that is present but empty is refused, as is an empty stroke inside it in the next
        // row.
        row("no pad strokes", u"screen.signatureInk"_s, QJsonArray());
        row("an empty pad stroke", u"screen.signatureInk"_s, pad({QJsonArray()}));
    }
    // The document is planted under a running application and read by the restart. Refusal must
    // then show in three places: the windows on the screen, the files in the folder, and a start
    // that can still be carried on with.
    void refusedWholeAndTheStartGoesOn()
    {
        QFETCH(QByteArray, document);
        AppFixture f;
        writeKept(f, document);
        f.restart();
        zyv::ProposalApp &app = f.app();
        QVERIFY(!app.isPanelShown(u"resumeWindow"_s));
        QVERIFY(app.isPanelShown(u"resumeErrorWindow"_s));
        QVERIFY(app.isPanelShown(u"page00Hyousi"_s));
        const QDir folder(app.proposalStore()->folder());
        // The damaged document is kept under a new name, exactly once, and the check after this
        // one makes sure that the old name is free, so the next start does not meet the same
        // document again.
        QCOMPARE(folder.entryList({u"proposal.json.bad-*"_s}).size(), 1);
        QVERIFY(!QFile::exists(app.proposalStore()->documentPath()));
        f.press(u"resumeErrorWindow/BtnResumeErrorOK"_s);
        QVERIFY(!app.isPanelShown(u"resumeErrorWindow"_s));
        // With the message closed, a tap on the cover must still lead to the top page.
        f.tap(u"page00Hyousi"_s);
        QVERIFY(app.isPanelShown(u"page01Top"_s));
    }

    // The largest document the application makes is offered and comes back.
    void aDocumentAtTheBoundsComesBack()
    {
        QJsonObject d = m_real;
        const QString count = u"form.picks.setsudenInput/CbPacNum01"_s;
        QJsonArray many = icons(valueAt(d, u"icons.0"_s).toObject(), bounds::kMaxIcons);
        // QJsonArray::last() on its own gives no lasting change once converted to an object: this
        // is a copy, so it has to be put back with replace below.
        QJsonObject last = many.last().toObject();
        last[u"id"_s] = bounds::kMaxIconId;
        last[u"bands"_s] = QJsonArray{bounds::kMaxAirflowLength, 0, 0, 0};
        last[u"rotation"_s] = -90;
        many.replace(many.size() - 1, last);
        QJsonArray corners;
        // Eighty corners to a row, 10 apart: k = 0 is at (100, 100), k = 79 at (890, 100), and k =
        // 80 begins the next row at (100, 110).
        for (int k = 0; k < bounds::kMaxWallCorners; ++k)
            corners.append(QJsonArray{100 + (k % 80) * 10, 100 + (k / 80) * 10});
        // All the limits are set in one document, so they must hold together and not only one by
        // one. Row values are the bound minus one because rows count from 0, and the count list's
        // index is raised along with its number of rows.
        const std::pair<QString, QJsonValue> changes[] = {
            {u"icons"_s, many},
            {u"walls.corners"_s, corners},
            {u"walls.closed"_s, false},
            {count + u".rows"_s, bounds::kMaxListRows},
            {count + u".index"_s, bounds::kMaxListRows - 1},
            {u"quotation.buzaiCounts.9"_s, bounds::kBuzaiRows - 1},
            {u"quotation.inverter02"_s, bounds::kInverterRows - 1},
            {u"scale.num"_s, bounds::kMaxScaleNum},
            {u"scale.paperFitZoom"_s, bounds::kMaxLayerScale},
            {u"photo.maskOpacity"_s, 0},
            {u"screen.footerX"_s, bounds::kNearStage.right()},
            {u"registration.clientText"_s, QString(bounds::kMaxInputLength, u'長')},
            {u"registration.clientName"_s, QString(bounds::kMaxInputLength, u'長')},
            {u"room.widthLabel"_s, QString(bounds::kMaxLabelLength, u'9')},
        };
        for (const auto &[path, value] : changes)
            d = setAt(d, path.split(u'.'), value).toObject();
        AppFixture f;
        writeKept(f, QJsonDocument(d).toJson());
        f.restart();
        zyv::ProposalApp &app = f.app();
        QVERIFY(!app.isPanelShown(u"resumeErrorWindow"_s));
        QVERIFY(app.isPanelShown(u"resumeWindow"_s));
        // Until this press the document is only offered; the checks after it look at the state
        // that has been brought back.
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(app.proposal().icons.size(), bounds::kMaxIcons);
        QCOMPARE(app.proposal().icons.last().id, bounds::kMaxIconId);
        QCOMPARE(app.proposal().walls.corners.size(), bounds::kMaxWallCorners);
        QCOMPARE(app.dropDown(u"setsudenInput/CbPacNum01"_s)->count(), bounds::kMaxListRows);
        QCOMPARE(app.dropDown(u"setsudenInput/CbPacNum01"_s)->currentIndex(),
                 bounds::kMaxListRows - 1);
        QVERIFY(app.isPanelShown(u"page13Haichi"_s));
        QCOMPARE(app.input(u"page02Registration/clientNameTB"_s)->lineEdit()->text().size(),
                 bounds::kMaxInputLength);
        // And the next icon still gets an id of its own.
        f.tap(u"page13Haichi/deleteWindBtn"_s);
        f.tap(u"page13Haichi/addAir01Btn"_s);
        QCOMPARE(app.proposal().icons.size(), 1);
    }
};

QTEST_MAIN(TestHostileDocument)
#include "tst_hostile_document.moc"
