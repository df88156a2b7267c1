// A fan's airflow cut at the traced walls when it is let go, driven by real
// pointer events on a traced room: the cut, a quick turn that keeps it, and
// the next release that cuts afresh for the new direction; the cut kept in
// the fan's entry of the proposal.
#include "PlanSteps.h"
#include "StagedIcons.h"
#include "plan/WallSprite.h"

#include <QTest>

using namespace zyvtest;
using zyv::Clip;

namespace {

double length(Clip *fan, const char *band)
{
    return fan->find(QString::fromLatin1(band))->boundingRect().width();
}

bool shown(Clip *fan, const char *band)
{
    return fan->find(QString::fromLatin1(band))->isVisible();
}

} // namespace

class TestAirflow : public QObject
{
    Q_OBJECT
private slots:
    void releaseCutsAtTheWallAndATurnKeepsTheCut()
    {
        AppFixture f;
        // A 20 m x 10 m room traced as a rectangle from (200, 200) to (700, 550).
        runSteps(f, toPlacement());
        zyv::ProposalApp &app = f.app();
        QVERIFY(app.isPanelShown(QStringLiteral("page13Haichi")));
        QCOMPARE(app.cornerArr.size(), 5);
        QCOMPARE(app.cornerArr.at(2)->pos(), QPointF(700, 550));
        QCOMPARE(app.cornerArr.at(3)->pos(), QPointF(200, 550));

        f.press(QStringLiteral("page13Haichi/addAir06Btn"));
        Clip *fan = app.myAirArr[6].first();
        const double s = fan->scale();
        const double drawn = length(fan, "wind02");
        const QPointF spot(450, 380);
        f.driver().pressAt(fan->scenePos());
        f.driver().moveTo(spot);
        f.platform().clock.advance(500);
        f.driver().releaseAt(spot);
        QCOMPARE(fan->pos(), spot);
        QCOMPARE(qRound(fan->rotation()), 0);

        // Facing right: the right-hand wall, 250 px away, ends the flow.
        QCOMPARE(app.hitSpriteArray, (QList<Clip *>{static_cast<Clip *>(app.spriteArr.at(2))}));
        QCOMPARE(app.hitCornerArray, (QList<Clip *>{app.cornerArr.at(2)}));
        QVERIFY(shown(fan, "wind01"));
        QVERIFY(!shown(fan, "wind02"));
        QCOMPARE(length(fan, "wind01"), 250 / s);
        QVERIFY(length(fan, "wind01") < drawn);
        QCOMPARE(length(fan, "wind02"), drawn);

        // A quick tap turns the fan down; its release cut it still facing right.
        f.driver().pressAt(spot);
        f.driver().releaseAt(spot);
        QCOMPARE(qRound(fan->rotation()), 90);
        QVERIFY(shown(fan, "wind01"));
        QCOMPARE(length(fan, "wind01"), 250 / s);

        // The next release cuts at the wall below, 170 px away.
        f.driver().pressAt(spot);
        f.platform().clock.advance(500);
        f.driver().releaseAt(spot);
        QCOMPARE(qRound(fan->rotation()), 90);
        QCOMPARE(app.hitCornerArray, (QList<Clip *>{app.cornerArr.at(3)}));
        QVERIFY(shown(fan, "wind01"));
        QCOMPARE(length(fan, "wind01"), 170 / s);
        QCOMPARE(describeIcons(app.proposal().icons), describeIcons(iconsOnStage(app)));
    }

    // A fan moved and turned by program, then let go: the cut is found where
    // the fan now stands and faces, and its entry holds it.
    void aDirectMoveIsCutWhereTheFanStands_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("reach");
        QTest::newRow("facing right") << 0 << 250.0;
        QTest::newRow("facing down") << 90 << 170.0;
    }
    void aDirectMoveIsCutWhereTheFanStands()
    {
        QFETCH(int, rotation);
        QFETCH(double, reach);
        AppFixture f;
        runSteps(f, toPlacement());
        zyv::ProposalApp &app = f.app();
        app.addAir06();
        Clip *fan = app.myAirArr[6].first();
        fan->setPos(450, 380);
        fan->setRotation(rotation);
        app.place(fan);
        const zyv::ProposalIcon &entry = app.proposal().icons.first();
        QCOMPARE(entry.pos, QPointF(450, 380));
        QCOMPARE(entry.rotation, rotation);
        QVERIFY(entry.cutShown);
        QCOMPARE(entry.bands[0], reach / fan->scale());
        QCOMPARE(describeIcons(app.proposal().icons), describeIcons(iconsOnStage(app)));
    }

    void wholeAgainWithoutAWallAhead()
    {
        AppFixture f;
        f.app().hidePanel(QStringLiteral("page00Hyousi"));
        f.app().showPanel(QStringLiteral("page13Haichi"));
        f.app().drawModeTrue();
        f.app().addCorner({300, 100});
        f.app().addCorner({300, 400});
        f.press(QStringLiteral("page13Haichi/addAir01Btn"));
        Clip *fan = f.app().myAirArr[1].first();
        const double drawn = length(fan, "wind02");
        // Just left of the wall facing right: cut to the 3 m least; then moved
        // past it: the flow is whole again.
        for (const QPointF &spot : {QPointF(280, 250), QPointF(500, 250)}) {
            f.driver().pressAt(fan->scenePos());
            f.driver().moveTo(spot);
            f.platform().clock.advance(500);
            f.driver().releaseAt(spot);
            if (spot.x() < 300) {
                QVERIFY(shown(fan, "wind01"));
                QCOMPARE(length(fan, "wind02"), 30.0);
            }
        }
        QVERIFY(f.app().hitSpriteArray.isEmpty());
        QVERIFY(!shown(fan, "wind01"));
        QVERIFY(shown(fan, "wind02"));
        for (const char *band : {"wind01", "wind02"})
            QCOMPARE(length(fan, band), drawn);
        QVERIFY(!f.app().proposal().icons.first().cutShown);
        QCOMPARE(f.app().proposal().icons.first().bands[1], drawn);
    }
};

QTEST_MAIN(TestAirflow)
#include "tst_airflow.moc"
