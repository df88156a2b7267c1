// Equipment icons on the placement screen, driven by real pointer events:
// adding, the limit, dragging into the delete corner, quick-tap turns, sizes,
// removing all, the proposal's entries that the icons follow, and the pass
// from the cover to the result tabs.
#include "PlanSteps.h"
#include "StagedIcons.h"
#include "layout/IconRules.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTest>

using namespace zyvtest;
using zyv::Clip;

namespace {

using Handler = void (zyv::ProposalApp::*)();

// Starts a test directly on the placement screen: the cover is hidden and the panel shown by
// program, so none of the earlier steps run. A test that builds its own gets a new application,
// with an empty plan and icon ids that start at 1.
struct Placement
{
    AppFixture f;
    Placement()
    {
        f.app().hidePanel(QStringLiteral("page00Hyousi"));
        f.app().showPanel(QStringLiteral("page13Haichi"));
    }
    zyv::ProposalApp &app() { return f.app(); }
    // Drags from where the icon stands to the point, keeping the touch offset zero.
    void drag(Clip *icon, QPointF to)
    {
        f.driver().pressAt(icon->scenePos());
        f.driver().moveTo((icon->scenePos() + to) / 2);
        f.driver().moveTo(to);
        f.driver().releaseAt(to);
    }
    // Counts the children of the containers in the scene, not the counter PacZYVCnt, so a test can
    // check the two against each other. Kinds start at 1: eight for fans, five for
    // air-conditioners.
    int iconsOnPlan()
    {
        int n = 0;
        for (int k = 1; k <= 8; ++k)
            n += int(app().containerZyv[k]->childItems().size());
        for (int k = 1; k <= 5; ++k)
            n += int(app().containerPac[k]->childItems().size());
        return n;
    }
    // The proposal's icons, and the icons on the plan read as entries.
    QStringList entries() { return describeIcons(app().proposal().icons); }
    QStringList items() { return describeIcons(iconsOnStage(app())); }
    // The ids come in the order of the proposal's list, which is by kind and not by time of
    // adding, so they show both which entries exist and how they are sorted.
    QList<int> ids()
    {
        QList<int> out;
        for (const zyv::ProposalIcon &icon : app().proposal().icons)
            out << icon.id;
        return out;
    }
    // Air-conditioner 2, fan 5, fan 1, air-conditioner 1, fan 5, fan 8: ids 1 .. 6,
    // each set apart from the add position by program.
    void addSix()
    {
        const Handler adds[] = {&zyv::ProposalApp::addPacIcon02, &zyv::ProposalApp::addAir05,
                                &zyv::ProposalApp::addAir01,     &zyv::ProposalApp::addPacIcon01,
                                &zyv::ProposalApp::addAir05,     &zyv::ProposalApp::addAir08};
        int k = 0;
        for (const Handler add : adds) {
            (app().*add)();
            const int id = k + 1;
            const auto &icons = app().proposal().icons;
            // The new entry is looked up by id because it need not be at the end of the list: fan
            // 1, added third, goes in front of fan 5, added second.
            const auto found =
                std::find_if(icons.cbegin(), icons.cend(),
                             [id](const zyv::ProposalIcon &icon) { return icon.id == id; });
            QVERIFY(found != icons.cend());
            // The newest icon of a kind is the last in that kind's list. The positions run from
            // (150, 150) for the first icon to (750, 450) for the sixth, so no two share a place
            // and a mixed-up entry shows in a comparison.
            const zyv::ProposalIcon &added = *found;
            (added.fan ? app().myAirArr : app().myPacArr)[added.kind].last()->setPos(150 + 120 * k,
                                                                                     150 + 60 * k);
            ++k;
        }
    }
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for one from the slot of the same
// name ending in _data. Tests that need the screen build it themselves, so no icon or clock
// setting carries over from one to the next.
class TestEquipmentIcons : public QObject
{
    Q_OBJECT
private slots:
    void addsOnReleaseWithTheFanPartsAndHidesTheTabs()
    {
        Placement p;
        // The result tabs are opened first so that their absence at the end proves that adding
        // closed them.
        p.app().showPanel(QStringLiteral("pageTab"));
        p.f.press(QStringLiteral("page13Haichi/addAir07Btn"));
        p.f.press(QStringLiteral("page13Haichi/addPac05Btn"));
        QCOMPARE(p.app().PacZYVCnt, 2u);
        QCOMPARE(p.app().myAirArr[7].size(), 1);
        QCOMPARE(p.app().myPacArr[5].size(), 1);
        Clip *fan = p.app().myAirArr[7].first();
        QCOMPARE(fan->parentItem(), p.app().containerZyv[7]);
        QCOMPARE(fan->objectName(), QStringLiteral("air07"));
        // New icons appear at (980, 140), unturned. Other tests rely on this point, for instance
        // to tap two fans that lie on top of each other.
        QCOMPARE(fan->pos(), QPointF(980, 140));
        QCOMPARE(fan->rotation(), 0.0);
        for (const char *part : {"wind01", "wind02", "wind03", "wind04", "windHitBar"})
            QVERIFY2(fan->find(QString::fromLatin1(part)), part);
        // An uncut fan shows wind02 and keeps wind01 hidden. The air-conditioner is checked below
        // to have no wind02 at all.
        QVERIFY(!fan->find(QStringLiteral("wind01"))->isVisible());
        QVERIFY(fan->find(QStringLiteral("wind02"))->isVisible());
        QVERIFY(!p.app().myPacArr[5].first()->find(QStringLiteral("wind02")));
        QVERIFY(!p.app().isPanelShown(QStringLiteral("pageTab")));
    }

    void sizingIconsAgainAtTheSameScaleLeavesThePlanAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("entry");
        QTest::newRow("fan") << QStringLiteral("page13Haichi/addAir03Btn") << true;
        QTest::newRow("air-conditioner") << QStringLiteral("page13Haichi/addPac02Btn") << true;
        // An item a caller put into the fans' list itself.
        QTest::newRow("an item without an entry")
            << QStringLiteral("page13Haichi/addAir03Btn") << false;
    }
    void sizingIconsAgainAtTheSameScaleLeavesThePlanAlone()
    {
        // Nothing is marked to be drawn again: the icon layer keeps its picture
        // until something in it changes.
        QFETCH(QString, button);
        QFETCH(bool, entry);
        Placement p;
        p.f.press(button);
        if (!entry) {
            const Clip *added = p.app().myAirArr[3].last();
            // The bare item takes the size and scale of a real fan, so sizing it again should
            // leave its scale as it is. Its parent container owns it, and the list only refers to
            // it.
            auto *bare = new Clip(QStringLiteral("air03"), added->boundingRect().size(),
                                  p.app().containerZyv[3]);
            bare->setScale(added->scale());
            p.app().myAirArr[3].append(bare);
        }
        // The scene reports changes from the event loop. Events left over from adding are handled
        // before the spy is attached, and the second round below delivers whatever the sizing
        // caused; without either one the count would mean nothing.
        QCoreApplication::processEvents();
        QSignalSpy changes(p.f.view().scene(), &QGraphicsScene::changed);
        p.app().syukusyakuZyvPacChange();
        QCoreApplication::processEvents();
        QCOMPARE(changes.count(), 0);
    }

    void theHundredthIconIsTheLast()
    {
        Placement p;
        // Ninety-nine fans are added by program, then the button adds the hundredth without an
        // error. The next press must leave both the counter and the plan at 100 and show
        // message11, so the limit covers both sorts of icon together.
        for (int n = 0; n < 99; ++n)
            p.app().addAir01();
        p.f.press(QStringLiteral("page13Haichi/addPac01Btn"));
        QCOMPARE(p.app().PacZYVCnt, 100u);
        QVERIFY(!p.app().isPanelShown(QStringLiteral("errorMsgWindow")));
        p.f.press(QStringLiteral("page13Haichi/addPac01Btn"));
        QCOMPARE(p.app().PacZYVCnt, 100u);
        QCOMPARE(p.iconsOnPlan(), 100);
        QVERIFY(p.app().node(QStringLiteral("errorMsgWindow/message11"))->isVisible());
        p.f.press(QStringLiteral("errorMsgWindow/BtnErrorOK"));
        // Dropping one in the delete corner makes room for one more.
        p.drag(p.app().myPacArr[1].last(), {1000, 650});
        QCOMPARE(p.app().PacZYVCnt, 99u);
        p.f.press(QStringLiteral("page13Haichi/addAir02Btn"));
        QCOMPARE(p.app().PacZYVCnt, 100u);
        QCOMPARE(p.iconsOnPlan(), 100);
    }

    // Both limits are exclusive and both must be passed: x above 950 and y above 602. The point
    // (950, 700) fails on x alone and (1100, 602) on y alone, while (951, 603) is just past both.
    void deleteCorner_data()
    {
        QTest::addColumn<QPointF>("dropAt");
        QTest::addColumn<bool>("removed");
        QTest::newRow("inside the plan") << QPointF(400, 300) << false;
        QTest::newRow("x 950 stays") << QPointF(950, 700) << false;
        QTest::newRow("y 602 stays") << QPointF(1100, 602) << false;
        QTest::newRow("951, 603 is removed") << QPointF(951, 603) << true;
    }
    void deleteCorner()
    {
        QFETCH(QPointF, dropAt);
        QFETCH(bool, removed);
        Placement p;
        p.app().addAir03();
        p.app().addPacIcon02();
        // Shown after both icons are added, since adding closes the tabs and would hide the effect
        // of the drag.
        p.app().showPanel(QStringLiteral("pageTab"));
        Clip *fan = p.app().myAirArr[3].first();
        p.drag(fan, dropAt);
        QCOMPARE(p.app().PacZYVCnt, removed ? 1u : 2u);
        QCOMPARE(p.iconsOnPlan(), removed ? 1 : 2);
        QCOMPARE(p.app().myAirArr[3].size(), removed ? 0 : 1);
        // Only a removal closes the result tabs; a move does not.
        QCOMPARE(p.app().isPanelShown(QStringLiteral("pageTab")), !removed);
        // The fan is looked at again only if it stayed, because the pointer may not outlive a
        // removal.
        if (!removed)
            QCOMPARE(fan->pos(), dropAt);
    }

    void quickTapsTurn_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<QList<int>>("rotations");
        // Turns go by 90 degrees and are kept between -90 and 180, so the third tap gives -90
        // instead of 270 and the fourth returns to 0.
        QTest::newRow("four quick taps") << 50 << QList<int>{90, 180, -90, 0};
        QTest::newRow("199 ms still turns") << 199 << QList<int>{90};
        QTest::newRow("200 ms only moves") << 200 << QList<int>{0, 0};
    }
    void quickTapsTurn()
    {
        QFETCH(int, heldMs);
        QFETCH(QList<int>, rotations);
        Placement p;
        p.app().addPacIcon04();
        Clip *icon = p.app().myPacArr[4].first();
        for (int expected : rotations) {
            p.f.driver().pressAt(icon->scenePos());
            // The test clock is moved by hand, so the hold lasts exactly heldMs and the edge
            // between 199 and 200 ms does not depend on the speed of the machine.
            p.f.platform().clock.advance(heldMs);
            p.f.driver().releaseAt(icon->scenePos());
            QCOMPARE(qRound(icon->rotation()), expected);
            p.f.platform().clock.advance(1000);
        }
        QCOMPARE(icon->pos(), QPointF(980, 140));
    }

    // However small the plan's scale draws an icon, a finger within 22 px of its
    // centre reaches it; the picture keeps its size.
    void aTapBesideASmallIconReachesIt_data()
    {
        QTest::addColumn<int>("pacKind");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("turns");
        QTest::newRow("fan, 22 px right") << 0 << QPointF(22, 0) << true;
        QTest::newRow("fan, 22 px up") << 0 << QPointF(0, -22) << true;
        QTest::newRow("fan, diagonal") << 0 << QPointF(-21, 21) << true;
        QTest::newRow("fan, 30 px right") << 0 << QPointF(30, 0) << false;
        QTest::newRow("floor-standing, 22 px down") << 5 << QPointF(0, 22) << true;
        QTest::newRow("floor-standing, 22 px left") << 5 << QPointF(-22, 0) << true;
        QTest::newRow("floor-standing, 30 px up") << 5 << QPointF(0, -30) << false;
    }
    void aTapBesideASmallIconReachesIt()
    {
        QFETCH(int, pacKind);
        QFETCH(QPointF, offset);
        QFETCH(bool, turns);
        Placement p;
        pacKind ? p.app().addPacIcon05() : p.app().addAir01();
        Clip *icon = pacKind ? p.app().myPacArr[5].first() : p.app().myAirArr[1].first();
        icon->setPos(500, 400);
        const QSizeF drawn = icon->size() * icon->scale();
        // The picture must be under 10 px each way, so an offset of 22 px is clearly outside it
        // and a turn can only come from the wider touch area.
        QVERIFY(drawn.width() < 10 && drawn.height() < 10);
        p.f.driver().pressAt(icon->scenePos() + offset);
        p.f.platform().clock.advance(50);
        p.f.driver().releaseAt(icon->scenePos() + offset);
        QCOMPARE(qRound(icon->rotation()), turns ? 90 : 0);
        // Pressing beside the centre must not pull the icon to the finger: the distance between
        // them is kept, so a tap leaves the position alone.
        QCOMPARE(icon->pos(), QPointF(500, 400));
        QCOMPARE(icon->size() * icon->scale(), drawn);
    }

    // Touch areas overlap; the icon drawn on top takes the touch.
    void theIconOnTopTakesTheTouch()
    {
        Placement p;
        p.app().addAir02();
        p.app().addAir02();
        Clip *older = p.app().myAirArr[2].first();
        Clip *newer = p.app().myAirArr[2].last();
        // Both fans stand at (980, 140), so a touch 10 px right of and below that point is in the
        // reach of both. Qt draws the later sibling on top, hence the newer one turns.
        p.f.driver().pressAt(QPointF(990, 150));
        p.f.platform().clock.advance(50);
        p.f.driver().releaseAt(QPointF(990, 150));
        QCOMPARE(qRound(newer->rotation()), 90);
        QCOMPARE(qRound(older->rotation()), 0);
    }

    // The arguments are the release time, the press time and the limit. The first release time is
    // 4294967301, which is 5 modulo 2^32; from -10 that is 15 ms, a quick tap. The second pair is
    // exactly 200 ms apart, which is too long.
    void pressTimeIsTakenModulo32Bits()
    {
        QVERIFY(zyv::isQuickTap(qint64(1) << 32 | 5, qint32(-10), 200));
        QVERIFY(!zyv::isQuickTap(1000, 800, 200));
    }

    void sizes_data()
    {
        // QFETCH needs the very type the column was declared with, so the rows write 1u and 10u to
        // match the unsigned variable they are fetched into.
        QTest::addColumn<unsigned>("hosei");
        QTest::addColumn<int>("pacKind");
        QTest::addColumn<double>("scale");
        const double factor3 = zyv::Catalogue::standard().revisePac(3);
        // A fan's scale is the bar's width times the correction, divided by 100: 110 * 1 / 100 =
        // 1.1, and with a correction of 10 it is 11. An air-conditioner is multiplied by its
        // kind's factor as well, taken from the catalogue so the expected value follows it.
        QTest::newRow("fan, 10 m bar") << 1u << 0 << 1.1;
        QTest::newRow("fan, 1 m bar") << 10u << 0 << 11.0;
        QTest::newRow("air-conditioner kind 3") << 1u << 3 << 1.1 * factor3;
    }
    void sizes()
    {
        QFETCH(unsigned, hosei);
        QFETCH(int, pacKind);
        QFETCH(double, scale);
        Placement p;
        // The expected scales are worked out for a bar 110 wide, so this is checked before
        // anything else.
        QCOMPARE(p.app().clip(QStringLiteral("sq"))->size().width(), 110.0);
        // Set before the icon is added, because the add handler gives the icon its scale at once.
        p.app().syukusyakuHosei = hosei;
        pacKind ? p.app().addPacIcon03() : p.app().addAir05();
        Clip *icon = pacKind ? p.app().myPacArr[3].first() : p.app().myAirArr[5].first();
        QCOMPARE(icon->scale(), scale);
        // A wider bar resizes the icon where it stands.
        p.drag(icon, {300, 250});
        p.app().clip(QStringLiteral("sq"))->setSize({220, 12});
        p.app().syukusyakuZyvPacChange();
        QCOMPARE(icon->scale(), scale * 2);
        QCOMPARE(icon->pos(), QPointF(300, 250));
    }

    // Outside code may move, turn or resize an icon directly: its entry follows.
    void aDirectChangeReachesItsEntry_data()
    {
        QTest::addColumn<bool>("fan");
        QTest::addColumn<QString>("change");
        // Each change is tried on a fan and on an air-conditioner, which makes eight rows. Setting
        // only x goes through a different Qt setter from setting the position, so it has a row of
        // its own.
        for (const char *change : {"move", "x only", "turn", "size"}) {
            QTest::addRow("fan, %s", change) << true << QString::fromLatin1(change);
            QTest::addRow("air-conditioner, %s", change) << false << QString::fromLatin1(change);
        }
    }
    void aDirectChangeReachesItsEntry()
    {
        QFETCH(bool, fan);
        QFETCH(QString, change);
        Placement p;
        p.addSix();
        const QStringList before = p.entries();
        // The older of two fans of kind 5 is chosen, so an entry found by kind alone could be the
        // wrong one.
        Clip *icon = fan ? p.app().myAirArr[5].first() : p.app().myPacArr[1].first();
        if (change == u"move")
            icon->setPos(500, 400);
        else if (change == u"x only")
            icon->setX(321.5);
        else if (change == u"turn")
            icon->setRotation(-90);
        else
            icon->setScale(0.7);
        // First proves that the change shows in the entries at all, then that they agree with the
        // icons on the stage.
        QVERIFY(p.entries() != before);
        QCOMPARE(p.entries(), p.items());
    }

    // Adds in any order, drags, turns, a resize by the bar and a cut by a wall:
    // the entries are the icons, fans by kind, then air-conditioners by kind.
    void theEntriesAreTheIconsAfterEveryHandler()
    {
        Placement p;
        zyv::ProposalApp &app = p.app();
        p.addSix();
        // The extra parentheses keep the commas in the braces from being read as further arguments
        // of the macro.
        QCOMPARE(p.ids(), (QList<int>{3, 2, 5, 6, 4, 1}));
        QCOMPARE(p.entries(), p.items());
        QCOMPARE(app.PacZYVCnt, 6u);

        p.drag(app.myAirArr[5].first(), {400, 300});
        // Entry 1 is the older fan 5, with id 2. Moving, turning and resizing do not reorder the
        // list, so the indexes used below stay valid: entry 5 is air-conditioner 2 and entry 0 is
        // fan 1.
        QCOMPARE(app.proposal().icons.at(1).pos, QPointF(400, 300));
        QCOMPARE(p.entries(), p.items());

        p.f.platform().clock.advance(1000);
        p.f.driver().tapAt(app.myPacArr[2].first()->scenePos());
        QCOMPARE(app.proposal().icons.at(5).rotation, 90);
        QCOMPARE(p.entries(), p.items());

        app.clip(QStringLiteral("sq"))->setSize({220, 12});
        app.syukusyakuZyvPacChange();
        // The bar is now 220 wide, so the fan's scale becomes 220 / 100 = 2.2.
        QCOMPARE(app.proposal().icons.at(0).scale, 2.2);
        QCOMPARE(p.entries(), p.items());

        // A wall just right of the fan cuts its airflow.
        app.drawModeTrue();
        // The two corners make an upright wall at x 300 from y 100 to y 400. The unturned fan is
        // dropped at (280, 250), 20 px to its left and halfway along it, and its entry must then
        // be marked as cut.
        app.addCorner({300, 100});
        app.addCorner({300, 400});
        p.f.platform().clock.advance(1000);
        p.drag(app.myAirArr[1].first(), {280, 250});
        QVERIFY(app.proposal().icons.at(0).cutShown);
        QCOMPARE(p.entries(), p.items());
        QCOMPARE(p.ids(), (QList<int>{3, 2, 5, 6, 4, 1}));
    }

    // Dropping one icon in the delete corner removes its own entry, whichever
    // of its kind it is; the next icon added takes a new id.
    void removingOneAmongSeveral_data()
    {
        QTest::addColumn<bool>("fan");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("nth");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("afterAdd");
        // From 3, 2, 5, 6, 4, 1, dropping the older fan 5 takes out id 2. The fan 5 added next
        // gets id 7, not the free 2, and goes after id 5 and before fan 8, which has id 6.
        QTest::newRow("the older fan 5")
            << true << 5 << 0 << QList<int>{3, 5, 6, 4, 1} << QList<int>{3, 5, 7, 6, 4, 1};
        QTest::newRow("the newer fan 5")
            << true << 5 << 1 << QList<int>{3, 2, 6, 4, 1} << QList<int>{3, 2, 7, 6, 4, 1};
        QTest::newRow("the first entry")
            << true << 1 << 0 << QList<int>{2, 5, 6, 4, 1} << QList<int>{2, 5, 7, 6, 4, 1};
        QTest::newRow("the last entry")
            << false << 2 << 0 << QList<int>{3, 2, 5, 6, 4} << QList<int>{3, 2, 5, 7, 6, 4};
    }
    void removingOneAmongSeveral()
    {
        QFETCH(bool, fan);
        QFETCH(int, kind);
        QFETCH(int, nth);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, afterAdd);
        Placement p;
        zyv::ProposalApp &app = p.app();
        p.addSix();
        // The point (1000, 650) is past both limits of the delete corner, so the drag ends in a
        // removal.
        p.drag((fan ? app.myAirArr : app.myPacArr)[kind].at(nth), {1000, 650});
        QCOMPARE(p.ids(), left);
        QCOMPARE(p.entries(), p.items());
        QCOMPARE(app.PacZYVCnt, 5u);
        app.addAir05();
        QCOMPARE(p.ids(), afterAdd);
        QCOMPARE(p.entries(), p.items());
    }

    void removingAll()
    {
        Placement p;
        for (int k = 1; k <= 8; ++k)
            p.f.press(QStringLiteral("page13Haichi/addAir0%1Btn").arg(k));
        for (int k = 1; k <= 5; ++k)
            p.f.press(QStringLiteral("page13Haichi/addPac0%1Btn").arg(k));
        // Eight fans and five air-conditioners, one of each kind, so the emptying below is tested
        // on a list that held something.
        QCOMPARE(p.iconsOnPlan(), 13);
        p.app().showPanel(QStringLiteral("pageTab"));
        p.f.press(QStringLiteral("page13Haichi/deleteWindBtn"));
        QCOMPARE(p.app().PacZYVCnt, 0u);
        QCOMPARE(p.iconsOnPlan(), 0);
        for (int k = 1; k <= 8; ++k)
            QVERIFY(p.app().myAirArr[k].isEmpty());
        for (int k = 1; k <= 5; ++k)
            QVERIFY(p.app().myPacArr[k].isEmpty());
        QVERIFY(!p.app().isPanelShown(QStringLiteral("pageTab")));
        // Adding once more shows that the counter starts again from 0 and that the emptied lists
        // still accept icons.
        p.f.press(QStringLiteral("page13Haichi/addAir01Btn"));
        QCOMPARE(p.app().PacZYVCnt, 1u);
    }

    void returnToTheTopClearsTheIcons()
    {
        Placement p;
        p.app().addAir01();
        p.app().addPacIcon01();
        p.app().returnTop();
        QCOMPARE(p.app().PacZYVCnt, 0u);
        QCOMPARE(p.iconsOnPlan(), 0);
    }

    void pressOnAnIconEmptiesTheWallHits()
    {
        Placement p;
        p.app().addAir02();
        // Any clip will do as filling, since only the emptiness of the two lists is checked. There
        // are no walls on this plan, so nothing found during the drag could fill them again.
        p.app().hitSpriteArray.append(p.app().clip(QStringLiteral("sq")));
        p.app().hitCornerArray.append(p.app().clip(QStringLiteral("sq")));
        p.drag(p.app().myAirArr[2].first(), {500, 400});
        QVERIFY(p.app().hitSpriteArray.isEmpty());
        QVERIFY(p.app().hitCornerArray.isEmpty());
    }

    void airConditionersAloneAreRefused()
    {
        Placement p;
        p.app().addPacIcon02();
        p.f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
        QVERIFY(p.app().node(QStringLiteral("errorMsgWindow/message13"))->isVisible());
        QVERIFY(!p.app().isPanelShown(QStringLiteral("pageTab")));
        QVERIFY(p.app().isPanelShown(QStringLiteral("page13Haichi")));
        // The form was refilled before the check refused.
        QCOMPARE(p.app().dropDown(QStringLiteral("setsudenInput/CbPacType01"))->currentIndex(), 2);
        p.f.press(QStringLiteral("errorMsgWindow/BtnErrorOK"));
        p.app().addAir08();
        p.f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
        QVERIFY(p.app().isPanelShown(QStringLiteral("pageTab")));
    }

    void fromTheCoverToTheResultTabs()
    {
        // Uses the plain fixture, because Placement would skip the cover and the steps that this
        // test is meant to walk through.
        AppFixture f;
        runSteps(f, toPlacement());
        QVERIFY(f.app().isPanelShown(QStringLiteral("page13Haichi")));
        zyv::ProposalApp &app = f.app();
        const QList<QPointF> spots = {{300, 300}, {600, 300}, {450, 450}};
        for (const char *button : {"addAir04Btn", "addAir04Btn", "addPac01Btn"}) {
            f.press(QStringLiteral("page13Haichi/") + QString::fromLatin1(button));
            // The counter tells which icon was just added: the first two are fans of kind 4, the
            // third is the air-conditioner. Less one, it is also the index of the icon's spot.
            Clip *icon = app.PacZYVCnt <= 2 ? app.myAirArr[4].last() : app.myPacArr[1].last();
            const QPointF to = spots[app.PacZYVCnt - 1];
            f.driver().pressAt(icon->scenePos());
            f.driver().moveTo(to);
            f.driver().releaseAt(to);
            QCOMPARE(icon->pos(), to);
        }
        f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
        QCOMPARE(f.shownAmong({"page13Haichi", "pageTab", "errorMsgWindow"}),
                 (QStringList{"page13Haichi", "pageTab"}));
        // The form sums up the plan: two fans of kind 4 become one line with the model VN-04 and
        // the number 2, and the air-conditioner gives kind 1 and number 1.
        QCOMPARE(app.dropDown(QStringLiteral("setsudenInput/CbZyvName01"))->currentLabel(),
                 QStringLiteral("VN-04"));
        QCOMPARE(app.dropDown(QStringLiteral("setsudenInput/CbZyvNum01"))->currentIndex(), 2);
        QCOMPARE(app.dropDown(QStringLiteral("setsudenInput/CbPacType01"))->currentIndex(), 1);
        QCOMPARE(app.dropDown(QStringLiteral("setsudenInput/CbPacNum01"))->currentIndex(), 1);
        // Only the sign is checked, which shows that the calculation ran on the way to the tabs
        // without tying this test to its figures.
        QVERIFY(app.beforePowerNatsu > 0);
        QVERIFY(app.setsudenPowerNatsu > 0);
        f.press(QStringLiteral("pageTab/BtnSetsudenNatsu"));
        QVERIFY(app.isPanelShown(QStringLiteral("setsudenNatsu")));
    }
};

QTEST_MAIN(TestEquipmentIcons)
#include "tst_equipment_icons.moc"
