// Work in progress kept between runs: a proposal built on the stage, the
// application ended without a reset, and a new one on the same data folder
// that offers it, brings it back exactly, or starts afresh; damaged documents;
// the reset and the mail prompt that end it; writes off the GUI thread.
#include "FileFaults.h"
#include "PlanSteps.h"
#include "StagedIcons.h"
#include "layout/EquipmentIcon.h"
#include "model/ProposalStore.h"
#include "plan/WallSprite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Clip;
using zyv::ProposalApp;
using zyv::ProposalStore;

namespace {

// Renders with at most 10 significant digits, so rounding noise from storing and reading back a
// double does not count as a difference: 0.1 + 0.2 comes out as 0.3. Booleans and integers convert
// to double on the way in, so a visible item prints 1 and a hidden one 0.
QString number(double v)
{
    return QString::number(v, 'g', 10);
}

// Walks the item tree depth-first and appends lines to out, each led by the path of object names
// from the starting panel. The order follows childItems(), so a change in stacking order shows up
// as a difference as well.
void collect(QGraphicsItem *item, const QString &path, QStringList &out)
{
    for (QGraphicsItem *child : item->childItems()) {
        QGraphicsObject *object = child->toGraphicsObject();
        // Plain items have no object name to build a path from. Skipping one skips its whole
        // subtree too, unlike editableControls, which still looks below them.
        if (!object)
            continue;
        const QString name = path + u'/' + object->objectName();
        // Labels and drop-downs come first in the chain because their value is wanted even when
        // hidden. Other objects get a line only when hidden, so a visible text input or clip
        // leaves no trace here. Qt reports an item as not visible when its parent is hidden, so
        // everything below a hidden panel reads as hidden.
        if (auto *text = qobject_cast<zyv::TextLabel *>(object))
            out << name + u'=' + text->text() + (text->isVisible() ? u""_s : u" (hidden)"_s);
        else if (auto *dd = qobject_cast<zyv::DropDown *>(object))
            out << name + u'=' + number(dd->currentIndex()) + u'/' + number(dd->count()) +
                       (dd->isVisible() ? u""_s : u" hidden"_s) +
                       (dd->isEnabled() ? u""_s : u" disabled"_s);
        else if (!object->isVisible())
            out << name + u" hidden"_s;
        // The walk goes on below hidden objects, so values on a panel that is not on show are
        // compared too.
        collect(child, name, out);
    }
}

// Everything a user sees of a proposal, as lines that a comparison can show.
QStringList stageFigures(ProposalApp &app)
{
    // Two runs are compared by comparing these lists, so each line starts with a word or path that
    // says which figure differs in a failed QCOMPARE.
    QStringList out;
    for (const QString &panel : ProposalApp::screenPanels())
        if (app.isPanelShown(panel))
            out << u"shown "_s + panel;
    // These panels are collected whether they are on show or not; a value lost on a tab in the
    // background would otherwise go unnoticed.
    for (const QString &panel : {u"page02Registration"_s, u"setsudenInput"_s, u"setsudenNatsu"_s,
                                 u"setsudenFuyu"_s, u"setsudenTsunen"_s, u"ctnMitsumori"_s,
                                 u"container3"_s, u"memori10m"_s, u"page12WallLine"_s})
        collect(app.node(panel), panel, out);
    // collect() prints no text for inputs, so the registration fields are added by hand.
    for (const QString &field :
         {u"page02Registration/clientNameTB"_s, u"page02Registration/kaishaNameTB"_s,
          u"page02Registration/TantoNameTB"_s})
        out << field + u'=' + app.input(field)->text();
    // The names held by the application are listed apart from the fields above, since a field can
    // be edited again after its text was confirmed. The separator keeps an empty name in its
    // place: a client alone gives "name|||".
    out << u"names="_s +
               QStringList{app.clientName, app.kashaName, app.shitenName, app.tantoName}.join(u'|');
    out << u"ceiling high="_s + number(app.CeilHgihMode);
    out << u"scale="_s + number(app.syukusyakuMode) + u' ' + number(app.syukusyakuNum) + u' ' +
               number(app.syukusyakuBase10m) + u' ' + number(app.syukusyakuHosei);
    const Clip *bar = app.clip(u"sq"_s);
    out << u"bar="_s + number(bar->x()) + u' ' + number(bar->size().width()) + u' ' +
               number(bar->isVisible());
    // The positions of both ruler handles are compared, but the visibility of the left one only.
    out << u"handles="_s + number(app.node(u"LBall"_s)->x()) + u' ' +
               number(app.node(u"RBall"_s)->x()) + u' ' + number(app.node(u"LBall"_s)->isVisible());
    out << u"estimate="_s + number(app.beforePowerNatsu) + u' ' + number(app.setsudenPowerNatsu) +
               u' ' + number(app.setsudenFeeNatsu) + u' ' + number(app.beforePowerFuyu) + u' ' +
               number(app.setsudenPowerFuyu) + u' ' + number(app.setsudenFeeFuyu);
    out << u"quotation="_s + number(app.zyvSyoukei) + u' ' + number(app.buzaiSyoukei) + u' ' +
               number(app.goukei);
    out << u"counts="_s + number(app.PacZYVCnt);
    out << u"image mode="_s + number(app.imageLoadMode) + u" photo "_s + app.myPhotoFileURL;
    // Position and scale of the layers catch a plan or photo that was moved or zoomed and comes
    // back at its default place.
    for (const QString &layer :
         {u"container1"_s, u"container2"_s, u"container3"_s, u"containerPhoto"_s, u"copyRight"_s})
        out << layer + u" at "_s + number(app.node(layer)->x()) + u',' +
                   number(app.node(layer)->y()) + u" scale "_s + number(app.node(layer)->scale()) +
                   u" shown "_s + number(app.node(layer)->isVisible());
    out << u"mask="_s + number(app.node(u"photo_mask"_s)->opacity());
    out << u"keisai="_s + number(app.node(u"keisai"_s)->isVisible());
    out << u"tabs="_s + number(app.node(u"pageTab/setsudenTabSet"_s)->isVisible());
    for (const QString &graph :
         {u"powerGraphNatsu"_s, u"feeGraphNatsu"_s, u"powerGraphFuyu"_s, u"feeGraphFuyu"_s})
        out << graph + u" at "_s + number(app.node(u"pageGraph/"_s + graph)->x()) + u',' +
                   number(app.node(u"pageGraph/"_s + graph)->y());
    // Corners are listed in array order, so the same points traced in another order count as a
    // difference.
    for (const Clip *corner : app.cornerArr)
        out << u"corner "_s + number(corner->x()) + u',' + number(corner->y());
    out << u"corners shown="_s + number(app.node(u"container1"_s)->isVisible());
    // Only the size of a wall's scene rectangle is printed; where the walls stand follows from the
    // corners above.
    for (const zyv::WallSprite *wall : app.spriteArr)
        out << u"wall "_s + number(wall->sceneBoundingRect().width()) + u'x' +
                   number(wall->sceneBoundingRect().height());
    // Kinds are used directly as array indexes and start at 1. Within a kind the icons keep their
    // order in the array, so two swapped fans show as a difference.
    for (int kind = 1; kind <= 8; ++kind)
        for (const Clip *icon : app.myAirArr[kind]) {
            QString line = u"fan "_s + number(kind) + u" at "_s + number(icon->x()) + u',' +
                           number(icon->y()) + u" turn "_s + number(icon->rotation()) +
                           u" scale "_s + number(icon->scale());
            // The four bands are a fan's airflow. A wall that cuts it changes a width or a
            // visibility, so each band adds its width with + when visible and - when not.
            for (const QString &band : {u"wind01"_s, u"wind02"_s, u"wind03"_s, u"wind04"_s}) {
                // The cast result is used unchecked: each fan icon has to hold all four bands as
                // Clip objects under these names.
                auto *b = qobject_cast<Clip *>(icon->find(band));
                line += u' ' + number(b->size().width()) + (b->isVisible() ? u"+"_s : u"-"_s);
            }
            out << line;
        }
    // Air-conditioners are printed without airflow bands, and have five kinds against the fans'
    // eight.
    for (int kind = 1; kind <= 5; ++kind)
        for (const Clip *icon : app.myPacArr[kind])
            out << u"pac "_s + number(kind) + u" at "_s + number(icon->x()) + u',' +
                       number(icon->y()) + u" turn "_s + number(icon->rotation()) + u" scale "_s +
                       number(icon->scale());
    return out;
}

// Plays a drag through the input driver, so that the application's own press, move and release
// handling runs. The target is in scene coordinates.
void drag(AppFixture &f, Clip *icon, QPointF to)
{
    f.driver().pressAt(icon->scenePos());
    // One stop on the way, so the drag arrives in two moves: an icon at (100, 100) bound for (300,
    // 300) passes (200, 200).
    f.driver().moveTo((icon->scenePos() + to) / 2);
    f.driver().moveTo(to);
    f.driver().releaseAt(to);
}

// A room from its typed size, traced, three fans and an air-conditioner
// placed (one fan turned, its airflow cut by a wall), the counts transferred,
// then a hand edit on the form, a set-point and the quotation's picks.
void buildRoomProposal(AppFixture &f)
{
    // Without a drawing the plan is a room given by its two typed sizes, so no photo is involved
    // in a proposal built here.
    runSteps(f, toDrawingChoice() + QStringList{"type page02Registration/TantoNameTB 山田",
                                                "press page04Zumen/zumenNashiBtn",
                                                "type page06RoomSizeSet/roomSizeYokoTB 20",
                                                "type page06RoomSizeSet/roomSizeTateTB 10",
                                                "press page06RoomSizeSet/roomSizeOKBtn"});
    // The OK button is pressed only after the closed trace; the placement screen with its add
    // buttons follows it.
    runSteps(f, traceClosedRoom() + QStringList{"press page12WallLine/wallLineOKBtn"});
    ProposalApp &app = f.app();
    // A new icon is appended to the array of its kind, which is why last() finds it right after
    // the button is pressed.
    f.press(u"page13Haichi/addAir04Btn"_s);
    drag(f, app.myAirArr[4].last(), {300, 300});
    f.press(u"page13Haichi/addAir04Btn"_s);
    drag(f, app.myAirArr[4].last(), {650, 260});
    f.press(u"page13Haichi/addAir02Btn"_s);
    drag(f, app.myAirArr[2].last(), {420, 480});
    // A quick tap turns it; the next drag cuts its airflow again.
    f.platform().clock.advance(1000);
    f.driver().tapAt(app.myAirArr[2].last()->scenePos());
    drag(f, app.myAirArr[2].last(), {430, 470});
    f.press(u"page13Haichi/addPac03Btn"_s);
    drag(f, app.myPacArr[3].last(), {500, 350});
    // Confirming the placement transfers the counts to the form and shows the tabs. The edits
    // below have to come after it, or the transfer would overwrite them.
    f.press(u"page13Haichi/haichiOKBtn"_s);
    // A failed check returns from this helper only. The calling test carries on, already marked as
    // failed.
    QVERIFY(app.isPanelShown(u"pageTab"_s));
    f.press(u"pageTab/BtnSetsudenNatsu"_s);
    // Hand edits the count transfer would replace.
    f.pick(u"setsudenInput/CbZyvNum01"_s, 5);
    // The second air-conditioner row has to be opened before its type and number can be picked.
    f.press(u"setsudenInput/addPacBtn02"_s);
    f.pick(u"setsudenInput/CbPacType02"_s, 2);
    f.pick(u"setsudenInput/CbPacNum02"_s, 3);
    f.pick(u"setsudenNatsu/CbTempAf"_s, 3);
    f.press(u"pageTab/BtnMitsumori"_s);
    // aRoomProposalComesBackExactly looks for this pick by its index, 4, so the two have to change
    // together.
    f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, 4);
    f.pick(u"ctnMitsumori/CbBuzaiNum010"_s, 2);
    f.pick(u"ctnMitsumori/CbInverterName02"_s, 1);
}

// Puts bytes of the test's choosing where the application looks for its kept proposal. A second
// ProposalStore on the same data folder serves only to work out the paths, so the file layout is
// not repeated here. Opening for writing truncates, so a shorter document leaves no tail of the
// old one.
QString writeKept(AppFixture &f, const QByteArray &document)
{
    ProposalStore store(f.platform().data.path());
    QDir().mkpath(store.folder());
    QFile file(store.documentPath());
    file.open(QIODevice::WriteOnly);
    file.write(document);
    return store.documentPath();
}

// Steps of runSteps, and "ruler X" (slides the right ruler handle to x) and
// "saved" (a drawing page in the download folder, reopened from the top menu).
void run(AppFixture &f, const QStringList &steps)
{
    for (const QString &step : steps) {
        // The number starts after the six characters of "ruler ", so "ruler 420" slides the handle
        // to x = 420.
        if (step.startsWith(u"ruler "_s)) {
            const double from = f.app().node(u"RBall"_s)->x();
            const double to = step.mid(6).toDouble();
            f.driver().pressAt({from, 725});
            // Twenty equal moves make a slide rather than a jump. From 620 to 420 they are 10
            // apart: 610, 600 and so on; at k = 20 the fraction is 1 and the handle ends on the
            // target.
            for (int k = 1; k <= 20; ++k)
                f.driver().moveTo({from + (to - from) * k / 20, 725});
            f.driver().releaseAt({to, 725});
        } else if (step == u"saved"_s) {
            // The drawing is put in the Download folder of the fixture's own home directory,
            // created first because image saving makes no folders.
            const QString folder = QDir(f.platform().home.path()).filePath(u"Download"_s);
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(planDrawing(QSize(900, 640))
                        .save(QDir(folder).filePath(u"株式会社サンプル_レイアウト.png"_s)));
            // The folder has to hold the drawing before this screen is used to load it. The steps
            // end on the registration, where the row that uses "saved" goes on.
            runSteps(f, {"tap page00Hyousi", "press page01Top/viewFileBtn",
                         "press page14LoadImage/btnLoadImage", "photo"});
        } else {
            // Other steps are passed on one at a time, so they can be mixed freely with the two
            // words known only here.
            runSteps(f, {step});
        }
    }
}

// Every control a user can change on the screens, by its registry path.
QStringList editableControls(ProposalApp &app)
{
    // Goes by what is on the stage rather than by a list, so a control added to a screen turns up
    // here by itself.
    QStringList paths;
    for (const QString &panel : ProposalApp::screenPanels()) {
        // Children are queued at the end and taken from the front, which makes this a
        // breadth-first walk without recursion. They are queued before the item is judged, so
        // controls below plain items or other controls are found too.
        QList<QGraphicsItem *> items = app.node(panel)->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem *item = items.takeFirst();
            items += item->childItems();
            QGraphicsObject *object = item->toGraphicsObject();
            // toGraphicsObject() gives null for a plain item, and qobject_cast passes null
            // through, so such items are skipped here without a check of their own.
            if (!qobject_cast<zyv::DropDown *>(object) && !qobject_cast<zyv::TextInput *>(object))
                continue;
            // The path is the panel and the control's own name, with nothing in between. If two
            // controls on a panel share a name, the lookup can return only one of them; the other
            // is listed as unreachable, matches no list of known paths and so fails the test that
            // reads this.
            const QString path = panel + u'/' + object->objectName();
            // Reachable by its name, and by that name only this control.
            paths << (app.node(path) == object ? path : u"unreachable "_s + path);
        }
    }
    return paths;
}

// The kept controls as a user sees them.
QStringList keptControlStates(ProposalApp &app)
{
    // Unlike stageFigures, this goes through the application's own lists of kept controls, so it
    // also covers those on panels that stageFigures leaves out.
    QStringList out;
    for (const QString &path : ProposalApp::keptDropDownPaths()) {
        const zyv::DropDown *dd = app.dropDown(path);
        // The label is compared along with the index, because the same index in a list filled
        // differently would name another choice.
        out << path + u'=' + number(dd->currentIndex()) + u'/' + number(dd->count()) + u' ' +
                   dd->currentLabel() + (dd->isVisible() ? u""_s : u" hidden"_s) +
                   (dd->isEnabled() ? u""_s : u" disabled"_s);
    }
    for (const QString &path : ProposalApp::keptTextInputPaths())
        out << path + u'=' + app.input(path)->text();
    return out;
}

} // namespace

// Each test works on an AppFixture of its own. The common course is to play steps, call settle so
// that the pending write is done, take stageFigures, restart, answer the offer and compare. A
// restart replaces the application on the same data folder, so f.app() and the references taken
// from it have to be fetched again afterwards. Slots ending in _data supply the rows for the test
// of the same name.
class TestWorkInProgress : public QObject
{
    Q_OBJECT
private slots:
    // A start by itself must not write anything either, hence the check that the data folder is
    // still empty.
    void anEmptyDataFolderOffersNothing()
    {
        AppFixture f;
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        QVERIFY(!f.app().isPanelShown(u"resumeErrorWindow"_s));
        QVERIFY(!f.app().keepsWorkInProgress());
        QVERIFY(QDir(f.platform().data.path()).isEmpty());
    }

    // A client name typed but not confirmed is not yet a proposal. Settling first gives a write
    // that should not happen the time to happen.
    void theCoverAndTopMenuKeepNothing()
    {
        AppFixture f;
        runSteps(f, {"tap page00Hyousi", "press page01Top/newFileBtn",
                     "type page02Registration/clientNameTB 顧客"});
        settle(f);
        QVERIFY(!f.app().keepsWorkInProgress());
        QVERIFY(QDir(f.platform().data.path()).isEmpty());
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
    }

    // The longest round trip: figures, icon records and icons on the stage are each compared with
    // the first run, then the resumed proposal is used and closed.
    void aRoomProposalComesBackExactly()
    {
        AppFixture f;
        buildRoomProposal(f);
        QVERIFY(f.app().keepsWorkInProgress());
        settle(f);
        const QStringList before = stageFigures(f.app());
        // These two checks make sure the figures hold what was built; otherwise two equally empty
        // lists would pass as a match. "=4/51" means entry 4 of 51, and the missing " hidden"
        // shows that the drop-down is on view.
        QVERIFY(before.contains(u"shown ctnMitsumori"_s));
        QVERIFY(before.contains(u"ctnMitsumori/CbBuzaiNum01=4/51"_s));
        const QStringList icons = describeIcons(f.app().proposal().icons);
        // The records in the proposal and the icons on the stage are kept separately, so they have
        // to agree before the restart for the later comparisons to mean anything.
        QCOMPARE(icons, describeIcons(iconsOnStage(f.app())));

        f.restart();
        ProposalApp &app = f.app();
        QVERIFY(app.isPanelShown(u"resumeWindow"_s));
        // Until the user answers, the last run's work stays kept.
        QVERIFY(app.keepsWorkInProgress());
        QCOMPARE(app.label(u"resumeWindow/tbResumeClient"_s)->text(), u"お客様名：顧客"_s);
        QVERIFY(app.label(u"resumeWindow/tbResumeTime"_s)->text().contains(u"2026年1月7日"_s));
        // The window is over the cover: a tap there leads nowhere.
        f.tap(u"page00Hyousi"_s);
        QVERIFY(app.isPanelShown(u"page00Hyousi"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(!app.isPanelShown(u"resumeWindow"_s));
        QCOMPARE(stageFigures(app), before);
        // The icons and their cuts are the first run's entries, ids included.
        QCOMPARE(describeIcons(app.proposal().icons), icons);
        // The records could be right while the stage was rebuilt wrongly, so both sides are
        // compared with the first run.
        QCOMPARE(describeIcons(iconsOnStage(app)), icons);
        QVERIFY(app.keepsWorkInProgress());
        // The hand edits stand: the count transfer was not run again.
        QCOMPARE(app.dropDown(u"setsudenInput/CbZyvNum01"_s)->currentIndex(), 5);
        QCOMPARE(app.dropDown(u"setsudenInput/CbPacType02"_s)->currentIndex(), 2);

        // It goes on as before: the tabs work, and a reset ends it.
        f.press(u"pageTab/BtnSetsudenFuyu"_s);
        QVERIFY(app.isPanelShown(u"setsudenFuyu"_s));
        f.press(u"returnTopBtn"_s);
        f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
        QVERIFY(!app.keepsWorkInProgress());
        // The reset itself changes the document, and that write has to be finished before the file
        // is read below.
        settle(f);
        // It stays in the library, closed, as it was just before the reset.
        const zyv::ProposalRead closed = zyv::proposalFromJson([&f] {
            // Read from the disk and parsed afresh, so the checks see what was written and not
            // what the application holds in memory.
            QFile file(f.app().proposalStore()->documentPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        // The ended mark is what separates a closed proposal from work in progress: the document
        // is still there, yet the next start makes no offer.
        QVERIFY(closed.proposal && closed.proposal->ended);
        QCOMPARE(closed.proposal->icons.size(), icons.size());
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
    }

    // Work done after a resume has to be kept like any other, so this goes through two further
    // restarts: one in the middle of tracing walls, one after icons were added and removed.
    void aResumedProposalIsKeptAgain()
    {
        AppFixture f;
        buildRoomProposal(f);
        settle(f);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        f.press(u"pageTab/BtnHaichizu"_s);
        f.press(u"pageTab/returnBtn"_s);
        QVERIFY(f.app().isPanelShown(u"page12WallLine"_s));
        // The walls are traced afresh, and the tracing stops half way.
        const QStringList room = traceClosedRoom();
        // The first three steps of the trace set three corners and leave the outline open, as the
        // checks after the restart confirm.
        runSteps(f, room.mid(0, 3));
        settle(f);
        const QStringList before = stageFigures(f.app());
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(stageFigures(f.app()), before);
        QCOMPARE(f.app().cornerArr.size(), 3);
        // Restored corners alone would not do: without the drawing mode the next taps would not
        // continue the outline.
        QVERIFY(f.app().drawMode);
        // The tracing goes on where it stopped, and closes.
        runSteps(f, room.mid(3));
        QVERIFY(!f.app().drawMode);
        // The closed outline has five entries, three from before the restart and two from the
        // steps after it.
        QCOMPARE(f.app().cornerArr.size(), 5);
        f.press(u"page12WallLine/wallLineOKBtn"_s);
        QVERIFY(f.app().isPanelShown(u"page13Haichi"_s));

        // Icons added and removed after a resume keep their entries apart.
        ProposalApp &app = f.app();
        f.press(u"page13Haichi/addAir04Btn"_s);
        // The first run used ids 1 to 4 for its three fans and the air-conditioner, so numbering
        // has to continue at 5 after a resume. The entry stands at index 3 all the same: place in
        // the list and id are separate things.
        QCOMPARE(app.proposal().icons.at(3).id, 5);
        // Dropping the icon here takes it off the plan: four icons, one added, one removed, leaves
        // the count at 4.
        drag(f, app.myAirArr[4].first(), {1000, 650});
        QCOMPARE(app.PacZYVCnt, 4u);
        QCOMPARE(describeIcons(app.proposal().icons), describeIcons(iconsOnStage(app)));
        settle(f);
        const QStringList icons = describeIcons(app.proposal().icons);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(describeIcons(f.app().proposal().icons), icons);
        QCOMPARE(describeIcons(iconsOnStage(f.app())), icons);
    }

    // With a photo, the kept work is a document and an image file. This test checks that both are
    // written and that the photo's place, zoom and mask are restored with it.
    void aPhotographedPlanComesBackWithItsPhoto()
    {
        AppFixture f;
        runSteps(f, toPaperFit());
        ProposalApp &app = f.app();
        // The photo is moved and zoomed while it is fitted.
        f.driver().pressAt({640, 376});
        // The pointer goes 20 to the right and 14 down, so the photo no longer stands where a
        // fresh one would.
        f.driver().moveTo({660, 390});
        f.driver().releaseAt({660, 390});
        app.onZoom(1.1);
        settle(f);
        const QPointF pos = app.node(u"containerPhoto"_s)->pos();
        const double scale = app.node(u"containerPhoto"_s)->scale();
        const QStringList before = stageFigures(app);
        const double mask = app.node(u"photo_mask"_s)->opacity();
        // Makes sure the mask is at its working opacity before the restart, so that the later
        // comparison is not between two untouched values.
        QCOMPARE(mask, app.photoMaskAlpha);
        QVERIFY(QFile::exists(app.proposalStore()->photoPath()));

        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        ProposalApp &again = f.app();
        QVERIFY(again.photoHolder());
        QCOMPARE(again.node(u"containerPhoto"_s)->pos(), pos);
        QCOMPARE(again.node(u"containerPhoto"_s)->scale(), scale);
        // The photo has to come back still movable, since the user was in the middle of fitting
        // it.
        QVERIFY(again.isPhotoUnlocked());
        QCOMPARE(again.node(u"photo_mask"_s)->opacity(), mask);
        QCOMPARE(stageFigures(again), before);
        // The fit goes on where it stopped.
        f.press(u"page09ZumenFit/zumenFitOKBtn"_s);
        QVERIFY(again.isPanelShown(u"page10PosFit"_s));
    }

    // Each row gives steps for run() and the screen they must end on, before the restart and again
    // after the resume.
    void resumesWhereTheUserStopped_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("screen");
        // Shared by two rows: one stops at the fitting, the other goes on to tracing.
        const QStringList a4 =
            toDrawingChoice() + QStringList{"press page04Zumen/zumenA4Btn",
                                            "type page05Shukushaku/shukushakuTB 30",
                                            "press page05Shukushaku/shukushakuOtherOKBtn",
                                            "press page07CameraStart/cameraStartBtn", "photo"};
        // The client name is left empty at the confirmation, which is why the alert window is
        // answered, and typed only after coming back. The field and the confirmed name then
        // differ, and both have to be restored as they were.
        QTest::newRow("registration confirmed, back on it")
            << QStringList{"tap page00Hyousi",
                           "press page01Top/newFileBtn",
                           "type page02Registration/kaishaNameTB 〇〇設備",
                           "press page02Registration/RegistrationOKBtn",
                           "press page02AlertWindow/BtnPage02OK",
                           "press page03Ceil/returnBtn",
                           "type page02Registration/clientNameTB 後から"}
            << "page02Registration";
        QTest::newRow("high ceiling, drawing choice")
            << QStringList{"tap page00Hyousi", "press page01Top/newFileBtn",
                           "type page02Registration/clientNameTB 顧客",
                           "press page02Registration/RegistrationOKBtn",
                           "press page03Ceil/ceilHighBtn"}
            << "page04Zumen";
        QTest::newRow("A4, typed scale, fitting") << a4 << "page09ZumenFit";
        // Two taps set two corners, so the outline is still open when the application ends.
        QTest::newRow("A4, positioned, tracing")
            << a4 + QStringList{"press page09ZumenFit/zumenFitOKBtn", "press page10PosFit/PosOKBtn",
                                "tapAt 203 205", "tapAt 705 212"}
            << "page12WallLine";
        QTest::newRow("room size, tracing")
            << toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn",
                                               "type page06RoomSizeSet/roomSizeYokoTB 12",
                                               "type page06RoomSizeSet/roomSizeTateTB 8",
                                               "press page06RoomSizeSet/roomSizeOKBtn",
                                               "tapAt 203 205",
                                               "tapAt 705 212"}
            << "page12WallLine";
        // The ruler is moved but not confirmed; the handle's position itself has to be kept.
        QTest::newRow("other drawing, free ruler slid")
            << toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                               "press page07CameraStart/cameraStartBtn", "photo",
                                               "press page10PosFit/PosOKBtn", "ruler 420"}
            << "page11FreeShukushaku";
        // The photo comes from a saved drawing, loaded before the registration is confirmed,
        // instead of from the camera steps.
        QTest::newRow("reopened image, ruler")
            << QStringList{"saved", "press page02Registration/RegistrationOKBtn",
                           "press page03Ceil/ceilLowBtn", "ruler 380"}
            << "page11FreeShukushaku";
    }
    void resumesWhereTheUserStopped()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, screen);
        AppFixture f;
        run(f, steps);
        // If the steps no longer led to this screen, the comparison after the restart would test
        // some other place.
        QVERIFY(f.app().isPanelShown(screen));
        QVERIFY(f.app().keepsWorkInProgress());
        settle(f);
        const QStringList before = stageFigures(f.app());
        // Whether a photo is held is compared too, so rows without one also check that none
        // appears from nowhere.
        const bool photo = f.app().photoHolder() != nullptr;
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(stageFigures(f.app()), before);
        QCOMPARE(f.app().photoHolder() != nullptr, photo);
        QVERIFY(f.app().isPanelShown(screen));
    }

    void startingAfreshDiscardsIt()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice());
        settle(f);
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeCancelBtn"_s);
        // The discard has to reach the disk before the restart below, or the new start could still
        // find the old document.
        f.app().proposalStore()->waitForWrites();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        QVERIFY(f.app().isPanelShown(u"page00Hyousi"_s));
        // Refusing the offer must leave nothing of the old proposal in the application, not just
        // close the window.
        QVERIFY(f.app().clientName.isEmpty());
        QVERIFY(!f.app().keepsWorkInProgress());
        f.tap(u"page00Hyousi"_s);
        QVERIFY(f.app().isPanelShown(u"page01Top"_s));
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
    }

    // Calls both answers directly, as the window's buttons would, while no offer is open. A
    // handler that acted anyway would restore an older state or discard the current work.
    void theWindowsHandlersActOnlyOnAnOffer()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice());
        settle(f);
        const QStringList before = stageFigures(f.app());
        // Neither answer means anything without an offer: the work goes on, kept.
        f.app().resumeWork();
        f.app().startAfresh();
        settle(f);
        QCOMPARE(stageFigures(f.app()), before);
        QVERIFY(f.app().keepsWorkInProgress());
        // The offer after a restart proves that the kept document was left alone as well, not only
        // the stage.
        f.restart();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
    }

    // The kept proposal is read on a worker after the start: the stage takes
    // taps meanwhile, and a use of the store finishes the reading first.
    void theOfferArrivesAfterTheStart_data()
    {
        // The second column says whether the steps by themselves bring up the offer while the
        // workers are still held.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("offeredAtOnce");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("the cover leads on") << QStringList{"tap page00Hyousi"} << false;
        QTest::newRow("the library reads the store")
            << QStringList{"tap page00Hyousi", "press page01Top/proposalLibraryBtn"} << true;
        // These first four steps get far enough to use the store, which has to finish the held
        // reading before a new proposal can take its place.
        QTest::newRow("a new registration begins a proposal")
            << toDrawingChoice().mid(0, 4) << true;
    }
    void theOfferArrivesAfterTheStart()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, offeredAtOnce);
        AppFixture f;
        runSteps(f, toDrawingChoice());
        settle(f);
        const QStringList before = stageFigures(f.app());
        // Set before the restart, so that the new application's reading is queued and does not run
        // until the test lets it.
        f.platform().workers.hold = true;
        f.restart();
        // Something has to be waiting, otherwise the missing window below would only show that
        // nothing was going to be read.
        QVERIFY(f.platform().workers.waiting() > 0);
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        runSteps(f, steps);
        QCOMPARE(f.app().isPanelShown(u"resumeWindow"_s), offeredAtOnce);
        if (steps.isEmpty())
            QVERIFY(f.app().isPanelShown(u"page00Hyousi"_s));
        else
            QVERIFY(!f.app().isPanelShown(u"page00Hyousi"_s));
        // Released for all rows. Where the offer is up already, the late work must not raise a
        // second one, which the check after the OK button would reveal.
        f.platform().workers.hold = false;
        f.platform().workers.runAll();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        // Whatever was tapped or typed while the reading was held, resuming gives exactly the
        // earlier proposal.
        QCOMPARE(stageFigures(f.app()), before);
    }

    void aStartClosedBeforeTheOfferLosesNothing()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice());
        settle(f);
        // Held over both restarts, so the first of the two applications ends with its reading
        // still queued.
        f.platform().workers.hold = true;
        f.restart();
        f.restart();
        // The first start's reading never runs; the second one's offers the work.
        f.platform().workers.hold = false;
        f.platform().workers.runAll();
        QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
        QVERIFY(f.app().keepsWorkInProgress());
    }

    // Finishing through the mail prompt is the second way to close a proposal, and like the reset
    // it must leave no offer for the next start.
    void theMailPromptsEndOfWorkEndsIt()
    {
        AppFixture f;
        buildRoomProposal(f);
        settle(f);
        f.press(u"pageTab/sendMailBtn"_s);
        f.press(u"page15deleteZumenFile/deleteZumenFileBtn"_s);
        QVERIFY(!f.app().keepsWorkInProgress());
        settle(f);
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
    }

    // The note belongs to the placement: once the proposal is closed, the
    // reopened image's free ruler comes up without it.
    void theNoteStaysHiddenOnTheNextReopenedImage_data()
    {
        // Besides the steps of runSteps the rows use "restart", "settle" and "noted", which the
        // test carries out itself. Each row has to end on the top menu.
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("the return to the top")
            << QStringList{"press returnTopBtn", "press returnTopAlertWindow/BtnReturnTopAlert"};
        QTest::newRow("the mail prompt's end of work") << QStringList{
            "press page13Haichi/addAir04Btn", "press page13Haichi/haichiOKBtn",
            "press pageTab/sendMailBtn", "press page15deleteZumenFile/deleteZumenFileBtn"};
        // Refusing the offer leads back to the cover, so one more tap is needed to reach the top
        // menu.
        QTest::newRow("starting afresh after a restart")
            << QStringList{"restart", "press resumeWindow/resumeCancelBtn", "tap page00Hyousi"};
        // The closed proposal has to be written before the library can open it, hence "settle".
        // "noted" checks that the reopened placement shows the note again, so that the last two
        // steps really have something to hide.
        QTest::newRow("reopened from the library, then closed")
            << QStringList{"press returnTopBtn",
                           "press returnTopAlertWindow/BtnReturnTopAlert",
                           "settle",
                           "press page01Top/proposalLibraryBtn",
                           "tap page16Library/proposalRow01",
                           "press page16Library/libraryOpenBtn",
                           "noted",
                           "press returnTopBtn",
                           "press returnTopAlertWindow/BtnReturnTopAlert"};
    }
    void theNoteStaysHiddenOnTheNextReopenedImage()
    {
        QFETCH(QStringList, closing);
        AppFixture f;
        runSteps(f, toPlacement());
        // The note has to be visible first, or its absence at the end would prove nothing.
        QVERIFY(f.app().node(u"keisai"_s)->isVisible());
        // Writes the placement out, so that the row that restarts finds an offer to refuse.
        settle(f);
        for (const QString &step : closing) {
            if (step == u"restart"_s)
                f.restart();
            else if (step == u"settle"_s)
                settle(f);
            else if (step == u"noted"_s)
                QVERIFY(f.app().node(u"keisai"_s)->isVisible());
            else
                runSteps(f, {step});
        }
        QVERIFY(f.app().isPanelShown(u"page01Top"_s));
        const QString folder = QDir(f.platform().home.path()).filePath(u"Download"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(planDrawing(QSize(900, 640))
                    .save(QDir(folder).filePath(u"株式会社サンプル_レイアウト.png"_s)));
        // This way to the free ruler passes no placement screen, so a note seen at the end could
        // only be left over from the closed proposal.
        runSteps(f, {"press page01Top/viewFileBtn", "press page14LoadImage/btnLoadImage", "photo",
                     "press page02Registration/RegistrationOKBtn", "press page03Ceil/ceilLowBtn"});
        QVERIFY(f.app().isPanelShown(u"page11FreeShukushaku"_s));
        QVERIFY(!f.app().node(u"keisai"_s)->isVisible());
    }

    // An empty document means that the test makes its own damage: a cut copy of the good document,
    // or, with dropPhoto set, no change to the document at all.
    void damagedDocumentsAreMovedAsideAndReported_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("dropPhoto");
        QTest::newRow("truncated") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("\x01\x02 not json at all \xff") << false;
        QTest::newRow("newer format") << QByteArray("{\"format\": 99}") << false;
        QTest::newRow("photo missing") << QByteArray() << true;
    }
    void damagedDocumentsAreMovedAsideAndReported()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, dropPhoto);
        AppFixture f;
        runSteps(f, toPaperFit());
        // The good document has to be complete on disk, with no write left over that could replace
        // the damaged one.
        settle(f);
        const QString path = f.app().proposalStore()->documentPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        // A document that reads well but whose photo is gone counts as damaged too. In the
        // truncated case only the first third is kept: of 3000 bytes, the first 1000.
        if (dropPhoto)
            QVERIFY(QFile::remove(f.app().proposalStore()->photoPath()));
        else
            writeKept(f, document.isEmpty() ? good.left(good.size() / 3) : document);
        // Read back in each case, so the file moved aside is compared with what was really on disk
        // before the start.
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray written = kept.readAll();
        kept.close();

        f.restart();
        ProposalApp &app = f.app();
        QVERIFY(!app.isPanelShown(u"resumeWindow"_s));
        QVERIFY(app.isPanelShown(u"resumeErrorWindow"_s));
        // The report lies over the cover and the application has started as usual; damage must not
        // stop it.
        QVERIFY(app.isPanelShown(u"page00Hyousi"_s));
        // The document is kept aside, as it was.
        const QStringList aside =
            QDir(app.proposalStore()->folder()).entryList({u"proposal.json.bad-*"_s});
        // Exactly one file, so a single start does not set the same document aside twice.
        QCOMPARE(aside.size(), 1);
        QVERIFY(aside.first().startsWith(u"proposal.json.bad-20260107-"_s));
        QFile moved(QDir(app.proposalStore()->folder()).filePath(aside.first()));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), written);
        // Moved, not copied: a document left in its place would be reported again at each start.
        QVERIFY(!QFile::exists(path));

        f.press(u"resumeErrorWindow/BtnResumeErrorOK"_s);
        QVERIFY(!app.isPanelShown(u"resumeErrorWindow"_s));
        f.tap(u"page00Hyousi"_s);
        QVERIFY(app.isPanelShown(u"page01Top"_s));
        // The next start has nothing to offer and nothing to report.
        f.restart();
        QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        QVERIFY(!f.app().isPanelShown(u"resumeErrorWindow"_s));
    }

    // A guard for new controls: one added to a screen fails here until it is either kept or listed
    // below with a reason.
    void everyEditableControlIsKeptOrNamedAsNot()
    {
        // Controls whose value is not part of the proposal, and why.
        const QStringList notKept = {
            // It picks a saved drawing to open; what it opens is kept as the photo.
            u"page14LoadImage/CbLoadImage"_s,
            // It finds kept proposals in the library.
            u"page16Library/librarySearchTB"_s,
        };
        AppFixture f;
        const QStringList controls = editableControls(f.app());
        const QStringList kept =
            ProposalApp::keptDropDownPaths() + ProposalApp::keptTextInputPaths();
        QStringList forgotten;
        // Paths marked as unreachable end up here as well, since neither list contains them.
        for (const QString &path : controls)
            if (!kept.contains(path) && !notKept.contains(path))
                forgotten << path;
        QVERIFY2(forgotten.isEmpty(),
                 qPrintable(u"neither kept nor named as not kept: "_s + forgotten.join(u", "_s)));
        // Both lists name controls that are there, once.
        for (const QString &path : kept + notKept)
            QVERIFY2(controls.count(path) == 1, qPrintable(path));
        // The set drops duplicates, so equal sizes mean that no path is listed twice or in both
        // kept lists.
        QCOMPARE(QSet<QString>(kept.cbegin(), kept.cend()).size(), kept.size());
    }

    // Changes as many kept drop-downs as one proposal allows, so that a path that is listed but
    // not restored shows up as a difference.
    void everyKeptDropDownComesBackAsPicked()
    {
        AppFixture f;
        buildRoomProposal(f);
        ProposalApp &app = f.app();
        // Every row of the form shown, as far as its buttons go.
        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        // Each button's visibility is looked up when its turn comes, because opening a row can
        // bring up or hide the button of the next.
        for (const QString &row :
             {u"addPacBtn03"_s, u"addPacBtn04"_s, u"addZyvBtn02"_s, u"addZyvBtn03"_s})
            if (app.node(u"setsudenInput/"_s + row)->isVisible())
                f.press(u"setsudenInput/"_s + row);
        QStringList picked;
        for (const QString &path : ProposalApp::keptDropDownPaths()) {
            // A control has to be on the tab in view to be picked, so its tab is opened first.
            f.press(tabFor(path));
            zyv::DropDown *dd = app.dropDown(path);
            // Hidden or disabled controls cannot be picked, and with fewer than two entries there
            // is no other entry to change to.
            if (!dd->isVisible() || !dd->isEnabled() || dd->count() < 2)
                continue;
            // The last row, or the first where the last is shown already.
            const int row = dd->currentIndex() == dd->count() - 1 ? 0 : dd->count() - 1;
            // The row always differs from the current one: with 51 entries, index 4 goes to 50,
            // and index 50 goes to 0.
            f.pick(path, row);
            QCOMPARE(dd->currentIndex(), row);
            picked << path;
        }
        // Most of them can be picked on one proposal; the rest are compared as they are.
        QVERIFY2(picked.size() >= 30, qPrintable(picked.join(u", "_s)));
        // Back on the summer estimate, whose graphs show what the picks make of it.
        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        settle(f);
        // Taken after the last pick, because one pick can change the entries or state of other
        // controls; the values seen during the loop may be out of date by now.
        const QStringList before = keptControlStates(app);
        const QStringList figures = stageFigures(app);

        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(keptControlStates(f.app()), before);
        QCOMPARE(stageFigures(f.app()), figures);
    }

    // Follows a failed write through everything the user is told, then checks that keeping resumes
    // once the cause is gone.
    void aFailedWriteIsNotReportedAsKept()
    {
        AppFixture f;
        // A file where the kept proposal's folder should be: nothing can be
        // written in it, not even by root.
        const QString folder = QDir(f.platform().data.path()).filePath(u"proposals"_s);
        // The folder cannot be created while a plain file has its name, so the failure does not
        // depend on permissions.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        runSteps(f, toDrawingChoice());
        settle(f);
        ProposalApp &app = f.app();
        QVERIFY(!app.proposalStore()->lastError().isEmpty());
        QVERIFY(!app.keepsWorkInProgress());
        // The quit window says either that the work is kept or that it will be lost, and it has to
        // go by the failed write.
        app.quitRequest();
        QVERIFY(app.node(u"quitWindow/quitLost"_s)->isVisible());
        QVERIFY(!app.node(u"quitWindow/quitKept"_s)->isVisible());
        // Cancelled so that the application runs on and the error window can be checked and
        // answered.
        f.press(u"quitWindow/BtnQuitCancel"_s);

        // It says so at once.
        QVERIFY(app.isPanelShown(u"keepErrorWindow"_s));
        QVERIFY(app.node(u"keepErrorWindow/keepErrorOther"_s)->isVisible());

        // Once the folder can be made, the next change is written and kept.
        QVERIFY(QFile::remove(folder));
        f.press(u"keepErrorWindow/BtnKeepErrorOK"_s);
        // A change is what sets off the next write; closing the error window alone is not relied
        // on here.
        f.press(u"page04Zumen/zumenNashiBtn"_s);
        settle(f);
        // A successful write also has to clear the old error, or the quit window would go on
        // announcing a loss.
        QVERIFY(app.proposalStore()->lastError().isEmpty());
        QVERIFY(app.keepsWorkInProgress());
        app.quitRequest();
        QVERIFY(!app.node(u"quitWindow/quitLost"_s)->isVisible());
        QVERIFY(app.node(u"quitWindow/quitKept"_s)->isVisible());
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().isPanelShown(u"page06RoomSizeSet"_s));
    }

    void aPhotoNotWrittenGoesWithTheNextWrite()
    {
        AppFixture f;
        // Stops just before the camera, so the document without a photo is on disk and its size
        // can be measured.
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenA3Btn",
                                                    "press page05Shukushaku/shukushaku100Btn"});
        settle(f);
        ProposalApp &app = f.app();
        QVERIFY(app.proposalStore()->photoPath().isEmpty());
        {
            // Room for the document, not for the photo: its write fails.
            const qint64 size = QFileInfo(app.proposalStore()->documentPath()).size();
            // The margin lets the document grow by up to 16 KiB while the photo stays too big: a
            // document of 4000 bytes gives a limit of 20384. The limit lasts for this block only,
            // so the write after it can succeed.
            FileSizeLimit limit(size + 16 * 1024);
            runSteps(f, {"press page07CameraStart/cameraStartBtn", "photo"});
            settle(f);
            QVERIFY(!app.proposalStore()->lastError().isEmpty());
            QVERIFY(!app.keepsWorkInProgress());
            // The store must not give a path for a photo that never reached the disk.
            QVERIFY(app.proposalStore()->photoPath().isEmpty());
        }

        // The next change that is written carries the photo, though the photo
        // itself did not change.
        app.onZoom(1.1);
        settle(f);
        QVERIFY(app.keepsWorkInProgress());
        QVERIFY(QFileInfo(app.proposalStore()->photoPath()).isFile());
        f.restart();
        // A document that names a photo with no file behind it would be reported as damaged here.
        QVERIFY(!f.app().isPanelShown(u"resumeErrorWindow"_s));
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(f.app().photoHolder());
    }

    // There is deliberately no settle between the change and the quit: confirming has to write
    // what is pending, and the restart shows whether it did.
    void aConfirmedQuitWritesTheLastChange()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice());
        settle(f);
        // A change, and the quit confirmed before the write's timer has run.
        f.press(u"page04Zumen/zumenNashiBtn"_s);
        f.app().quitRequest();
        QVERIFY(f.app().node(u"quitWindow/quitKept"_s)->isVisible());
        f.press(u"quitWindow/BtnQuitOK"_s);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        // This screen is reached only by the last change, so the earlier document, which stops at
        // the drawing choice, would not pass.
        QVERIFY(f.app().isPanelShown(u"page06RoomSizeSet"_s));
    }

    void writesWithinASecondAndOffTheGuiThread()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice());
        ProposalStore *store = f.app().proposalStore();
        // Lets the writes already under way finish, so they are not counted as the one expected
        // below.
        store->waitForWrites();
        const int first = store->writesDone();
        f.press(u"page04Zumen/zumenNashiBtn"_s);
        // Choosing the room size and typing into it are two changes, yet the count may go up by
        // one only.
        f.type(u"page06RoomSizeSet/roomSizeYokoTB"_s, u"20"_s);
        // Changes in quick succession share one write, made within the second.
        f.platform().clock.advance(999);
        store->waitForWrites();
        QCOMPARE(store->writesDone(), first + 1);
        // Checked first, because a null pointer would also differ from the current thread and let
        // the next check pass without any write.
        QVERIFY(store->lastWriterThread() != nullptr);
        QVERIFY(store->lastWriterThread() != QThread::currentThread());
        QVERIFY(store->lastError().isEmpty());
        // Nothing changes, nothing is written.
        f.platform().clock.advance(5000);
        store->waitForWrites();
        // Five more seconds without a change must not add a write, so no timer goes on writing the
        // same document.
        QCOMPARE(store->writesDone(), first + 1);
    }
};

// Supplies main() with an application object and runs the private slots. The .moc include after it
// is needed because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestWorkInProgress)
#include "tst_work_in_progress.moc"
