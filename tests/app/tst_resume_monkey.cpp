// A restless user killed at a random moment: a seeded random session past the
// registration, the kept proposal written, the application destroyed with no
// reset, started again and resumed. The whole stage must be as it was, twice
// in a row, and from then on the session must go on as its twin that was never
// killed. ZYV_RESUME_ROUNDS sets the kills per seed (2), ZYV_RESUME_STEPS the
// most random steps before each (40), ZYV_RESUME_SEED one seed.
#include "PlanSteps.h"
#include "RandomSession.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QTest>
#include <QThreadPool>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Clip;
using zyv::DropDown;
using zyv::ProposalApp;
using zyv::TextInput;

namespace {

QString num(double v)
{
    // A figure not yet computed is NaN, and rounding one to an integer is undefined.
    if (!std::isfinite(v))
        return QString::number(v);
    return QString::number(qRound64(v * 100) / 100.0, 'g', 12);
}

// Top-level items that are up for a moment and are not kept: windows are
// answered before any work goes on, and a resume never shows one (a kill while
// one is up resumes on the screen under it); the photo picker lists the files
// there are when it opens, and closes on a restart.
bool transient(const QString &name)
{
    return name.endsWith(u"Window"_s) || name == u"page15deleteZumenFile"_s ||
           name.startsWith(u"photoPicker"_s);
}

// Top-level items that are legitimately not part of the kept proposal.
bool notKept(const QString &name)
{
    // The print sheets take their texts from the proposal at each export; the
    // saved drawings' screen lists the files there are when it is opened, and
    // what it opens is kept as the photo; the library lists the kept
    // proposals each time it is opened.
    return transient(name) || name == u"hyoushi"_s || name == u"sheetHeader"_s ||
           name == u"sisanJyoken"_s || name == u"page14LoadImage"_s || name == u"page16Library"_s;
}

// After the full reset the quotation's totals, and the payback that reads them,
// stand as the last proposal left them until the sheet is next computed, on the
// way into the result tabs; a resume computes them from the kept picks. So
// while the tab bar is closed they are not compared.
bool recomputedOnTheWayIn(const QString &path)
{
    return path.startsWith(u"ctnMitsumori/"_s) || path.endsWith(u"/tsunenPaybackTxt"_s);
}

void describe(const QGraphicsItem *item, const QString &path, QStringList &out, bool tabsOpen)
{
    const QGraphicsObject *object = item->toGraphicsObject();
    const QPointF at = item->scenePos();
    QString line = path + u" at "_s + num(at.x()) + u',' + num(at.y()) +
                   (item->isVisible() ? u" shown"_s : u" hidden"_s) + u" op "_s +
                   num(item->opacity()) + u" rot "_s + num(item->rotation()) + u" scale "_s +
                   num(item->scale()) + u" z "_s + num(item->zValue());
    if (auto *dd = qobject_cast<const DropDown *>(object))
        line += u" pick "_s + QString::number(dd->currentIndex()) + u'/' +
                QString::number(dd->count()) + u' ' + dd->currentLabel() +
                (dd->isEnabled() ? u""_s : u" disabled"_s);
    else if (auto *input = qobject_cast<const TextInput *>(object))
        line += u" text "_s + input->text();
    else if (auto *text = qobject_cast<const zyv::TextLabel *>(object))
        line += tabsOpen || !recomputedOnTheWayIn(path) ? u" text "_s + text->text() : QString();
    else if (auto *c = qobject_cast<const Clip *>(object))
        line += u" size "_s + num(c->size().width()) + u'x' + num(c->size().height());
    else if (!object)
        line += u" bounds "_s + num(item->boundingRect().width()) + u'x' +
                num(item->boundingRect().height());
    // The graphs stand where the last view put them; every view that shows
    // them places them first, so while the panel is parked they are not kept.
    if (path.startsWith(u"pageGraph/"_s) &&
        (item->topLevelItem()->x() != 0 || item->scenePos().x() >= 2000))
        line = line.section(u" at "_s, 0, 0) + u" parked"_s;
    // The room's labels are placed when the room is drawn; hidden, they stand
    // wherever the last room left them.
    if (path.startsWith(u"container3/tbAreaSq"_s) && !item->isVisible())
        line = line.section(u" at "_s, 0, 0) + u" hidden"_s;
    // The notice's text is written each time it is shown.
    if (path == u"keisai"_s && !item->isVisible())
        line = line.section(u" text "_s, 0, 0);
    // The tracing screen offers the room's rectangle afresh on every way in.
    if (path.endsWith(u"/traceRectBtn"_s) && item->topLevelItem()->x() != 0)
        line = line.section(u" at "_s, 0, 0) + u" parked"_s;
    out << line;
    // The drop-down's list is open or not as the finger left it: it is not kept.
    if (qobject_cast<const DropDown *>(object))
        return;
    int unnamed = 0;
    for (const QGraphicsItem *child : item->childItems()) {
        const QGraphicsObject *o = child->toGraphicsObject();
        const QString name =
            o && !o->objectName().isEmpty()
                ? o->objectName()
                : u"#"_s + QString::number(child->type()) + u'.' + QString::number(unnamed++);
        describe(child, path + u'/' + name, out, tabsOpen);
    }
}

// The whole stage as lines, and the figures the controller holds.
QStringList stage(ProposalApp &app)
{
    QStringList out;
    QStringList tops;
    for (QGraphicsItem *item : app.scene()->items())
        if (!item->parentItem() && item->toGraphicsObject() &&
            !item->toGraphicsObject()->objectName().isEmpty())
            tops << item->toGraphicsObject()->objectName();
    tops.sort();
    for (const QString &name : tops)
        if (!notKept(name))
            describe(app.node(name), name, out, app.isPanelShown(u"pageTab"_s));
    const auto ints = [](const QList<int> &l) {
        QStringList s;
        for (int v : l)
            s << QString::number(v);
        return s.join(u',');
    };
    out << u"figures "_s + QStringList{num(app.beforePowerNatsu),
                                       num(app.beforePowerFuyu),
                                       num(app.setsudenPowerNatsu),
                                       num(app.setsudenPowerFuyu),
                                       num(app.setsudenFeeNatsu),
                                       num(app.setsudenFeeFuyu),
                                       num(app.TempSetsudenRitsuNatsu),
                                       num(app.TempSetsudenRitsuFuyu),
                                       num(app.InverterTanka01),
                                       num(app.InverterTanka02),
                                       num(app.PacZYVCnt)}
                               .join(u' ');
    if (app.isPanelShown(u"pageTab"_s))
        out << u"quotation "_s + num(app.zyvSyoukei) + u' ' + num(app.buzaiSyoukei) + u' ' +
                   num(app.goukei);
    out << u"transfer "_s + ints(app.KakidashiPacArray) + u" | "_s + ints(app.KakidashiZyvArray) +
               u" | "_s + ints(app.KakidashiZyvExistArray);
    out << u"scale "_s + num(app.syukusyakuMode) + u' ' + num(app.syukusyakuNum) + u' ' +
               num(app.syukusyakuBase10m) + u' ' + num(app.syukusyakuHosei) + u" draw "_s +
               num(app.drawMode) + u" image "_s + num(app.imageLoadMode) + u" high "_s +
               num(app.CeilHgihMode) + u" unlocked "_s + num(app.isPhotoUnlocked());
    out << u"names "_s +
               QStringList{app.clientName, app.kashaName, app.shitenName, app.tantoName}.join(u'|');
    for (const Clip *corner : app.cornerArr)
        out << u"corner "_s + num(corner->x()) + u',' + num(corner->y());
    return out;
}

class Session
{
public:
    explicit Session(AppFixture &f, quint32 seed) : m_f(f), m_random(seed) {}

    void steps(int count)
    {
        for (int n = 0; n < count; ++n) {
            m_log.append(step());
            if (m_log.size() > 30)
                m_log.removeFirst();
            // The camera's photo and its decoding arrive before the next step, so
            // that a seed makes one session.
            for (int round = 0; round < 3; ++round) {
                QCoreApplication::processEvents();
                QThreadPool::globalInstance()->waitForDone();
            }
            QCoreApplication::processEvents();
        }
    }
    QString log() const
    {
        QStringList last;
        for (const QString &line : m_log.mid(std::max<qsizetype>(0, m_log.size() - 16)))
            last << line.left(100);
        return last.join(u"\n  "_s);
    }
    void note(const QString &line) { m_log.append(line); }
    // From now on no touch lands on the buttons that end the proposal.
    void keepWorking() { m_keepWorking = true; }

private:
    bool ends(const QGraphicsObject *item) const
    {
        static const QStringList enders = {u"returnTopBtn"_s, u"BtnReturnTopAlert"_s,
                                           u"deleteZumenFileBtn"_s};
        return m_keepWorking && enders.contains(item->objectName());
    }
    bool endsAt(QPointF at)
    {
        for (QGraphicsItem *item : app().scene()->items(at))
            if (const QGraphicsObject *o = item->toGraphicsObject(); o && o->isVisible() && ends(o))
                return true;
        return false;
    }

    ProposalApp &app() { return m_f.app(); }

    template <class T> QList<T *> onStage()
    {
        QList<T *> found = visibleOnStage<T>(*app().scene());
        found.removeIf([this](const T *object) { return ends(object); });
        // The scene's order is no order to rely on for a seed.
        std::stable_sort(found.begin(), found.end(), [](const T *a, const T *b) {
            const QPointF pa = StageDriver::centreOf(a), pb = StageDriver::centreOf(b);
            return std::tuple(pa.y(), pa.x(), a->objectName()) <
                   std::tuple(pb.y(), pb.x(), b->objectName());
        });
        return found;
    }
    template <class T> T *any(const QList<T *> &l) { return l[m_random.bounded(int(l.size()))]; }

    QPointF anywhere()
    {
        QPointF at;
        do
            at = {m_random.bounded(zyv::kStageWidth * 1.0),
                  m_random.bounded(zyv::kStageHeight * 1.0)};
        while (endsAt(at));
        return at;
    }

    QString step()
    {
        const int kind = m_random.bounded(100);
        if (kind < 40) {
            QList<Clip *> clips;
            for (Clip *c : onStage<Clip>())
                if (c->takesInput())
                    clips.append(c);
            if (!clips.isEmpty()) {
                Clip *target = any(clips);
                const QString name = target->objectName();
                m_f.driver().tap(target);
                return u"tap "_s + name;
            }
        }
        if (kind < 50) {
            const QPointF at = anywhere();
            m_f.driver().tapAt(at);
            return u"tap at %1,%2"_s.arg(at.x()).arg(at.y());
        }
        if (kind < 65) {
            QPointF from = anywhere();
            const QList<Clip *> clips = onStage<Clip>();
            if (!clips.isEmpty() && m_random.bounded(3))
                from = StageDriver::centreOf(any(clips));
            const QPointF to =
                m_random.bounded(5) == 0
                    ? QPointF(1100, 660)
                    : from + QPointF(m_random.bounded(-300, 300), m_random.bounded(-200, 200));
            m_f.driver().pressAt(from);
            const int moves = 1 + m_random.bounded(4);
            for (int k = 1; k <= moves; ++k)
                m_f.driver().moveTo(from + (to - from) * k / moves);
            m_f.driver().releaseAt(to);
            return u"drag %1,%2 to %3,%4"_s.arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
        }
        if (kind < 80) {
            const QList<DropDown *> lists = onStage<DropDown>();
            if (!lists.isEmpty()) {
                DropDown *list = any(lists);
                if (!list->isEnabled() || list->count() == 0)
                    return u"no pick on "_s + list->objectName();
                m_f.driver().tap(list);
                if (!list->isListOpen())
                    return u"tap list "_s + list->objectName();
                const int row = m_random.bounded(list->count());
                list->list()->scrollToRow(row);
                m_f.driver().tapAt(list->list()->rowRect(row).center());
                return u"pick %1 row %2"_s.arg(list->objectName()).arg(row);
            }
        }
        if (kind < 92) {
            const QList<TextInput *> inputs = onStage<TextInput>();
            if (!inputs.isEmpty()) {
                static const QStringList samples = {
                    u"12"_s, u"0"_s, u"3.5"_s, u"株式会社サンプル"_s, u"20"_s, u"-4"_s};
                TextInput *input = any(inputs);
                const QString typed = samples[m_random.bounded(int(samples.size()))];
                if (m_random.bounded(3) == 0)
                    m_f.driver().clear(input);
                m_f.driver().type(input, typed);
                return u"type %1 into %2"_s.arg(typed, input->objectName());
            }
        }
        if (kind < 96) {
            const double factor = m_random.bounded(2) ? 1.2 : 0.8;
            app().onZoom(factor);
            return u"zoom %1"_s.arg(factor);
        }
        const int ms = m_random.bounded(1500);
        m_f.platform().clock.advance(ms);
        return u"time passes %1 ms"_s.arg(ms);
    }

    AppFixture &m_f;
    QRandomGenerator m_random;
    bool m_keepWorking = false;
    QStringList m_log;
};

// Ways into a proposal, each past the registration's confirmation.
QList<QStringList> starts()
{
    const QStringList begin = toDrawingChoice();
    const QStringList room = begin + typedRoom();
    const QStringList placement = toPlacement() + QStringList{"press page13Haichi/addAir01Btn",
                                                              "press page13Haichi/addAir07Btn",
                                                              "press page13Haichi/addPac05Btn"};
    return {
        begin,
        toPaperFit(),
        begin + QStringList{"press page04Zumen/zumenOtherBtn",
                            "press page07CameraStart/cameraStartBtn", "photo",
                            "press page10PosFit/PosOKBtn"},
        room,
        placement,
        placement + QStringList{"press page13Haichi/haichiOKBtn"},
        placement + QStringList{"press page13Haichi/haichiOKBtn", "press pageTab/BtnSetsudenNatsu"},
        placement + QStringList{"press page13Haichi/haichiOKBtn", "press pageTab/BtnMitsumori"},
        // A high ceiling: the quotation without the estimate.
        QStringList(placement + QStringList{"press page13Haichi/haichiOKBtn"})
            .replaceInStrings(u"ceilLowBtn"_s, u"ceilHighBtn"_s),
    };
}

// The model as a resume can give it back: the windows up at the kill are not
// shown again, and the panels shown are a set, whatever order they went up in.
zyv::Proposal resumable(zyv::Proposal p)
{
    p.screen.shown.removeIf([](const QString &panel) { return notKept(panel); });
    p.screen.shown.sort();
    return p;
}

// The first lines where the two descriptions part, after the last line they share.
QString firstDifference(const QStringList &a, const QStringList &b)
{
    QString out;
    int shown = 0;
    for (qsizetype k = 0; k < std::max(a.size(), b.size()) && shown < 3; ++k) {
        if (a.value(k) == b.value(k))
            continue;
        if (shown++ == 0)
            out += a.value(k - 1).left(160);
        out += u"\nbefore: "_s + a.value(k).left(160) + u"\nafter:  "_s + b.value(k).left(160);
    }
    return out;
}

// Whether something not kept is up: a window, an open list, the photo picker.
// A kill then resumes without it, and the two runs would part at the next tap.
bool transientUp(ProposalApp &app)
{
    for (QGraphicsItem *item : app.scene()->items()) {
        const QGraphicsObject *object = item->toGraphicsObject();
        if (!object || !object->isVisible())
            continue;
        if (auto *dd = qobject_cast<const DropDown *>(object); dd && dd->isListOpen())
            return true;
        if (!item->parentItem() && transient(object->objectName()) && object->x() == 0)
            return true;
    }
    return false;
}

// The stage with the fixture's own folders named alike, for two runs side by side.
QStringList sharedStage(AppFixture &f)
{
    QStringList out = stage(f.app());
    for (QString &line : out)
        line.replace(f.platform().camera.folder(), u"<camera>"_s)
            .replace(f.platform().home.path(), u"<home>"_s);
    return out;
}

} // namespace

class TestResumeMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { hideUnacceptedPresses(); }
    void cleanupTestCase() { showUnacceptedPresses(); }

    void killedAnywhereResumesAsItWas_data()
    {
        seedRows("ZYV_RESUME_SEED", {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u});
    }
    void killedAnywhereResumesAsItWas()
    {
        QFETCH(quint32, seed);
        const int rounds = envNumber("ZYV_RESUME_ROUNDS", 2);
        const int steps = envNumber("ZYV_RESUME_STEPS", 40);
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        QRandomGenerator random(seed);
        const QList<QStringList> ways = starts();
        Session session(f, seed);
        const auto begin = [&] {
            const QStringList &way = ways[random.bounded(int(ways.size()))];
            runSteps(f, way);
            session.note(u"start: "_s + way.join(u", "_s));
        };
        begin();
        QStringList resumedOn;
        for (int round = 0; round < rounds; ++round) {
            session.steps(5 + int(random.bounded(steps)));
            // The write happens, then the kill.
            settle(f);
            const bool kept = f.app().keepsWorkInProgress();
            const QStringList before = stage(f.app());
            const zyv::Proposal model = resumable(f.app().proposal());
            session.note(u"-- killed"_s);
            f.restart();
            f.view().viewport()->setUpdatesEnabled(false);
            ProposalApp &app = f.app();
            QVERIFY(!app.isPanelShown(u"resumeErrorWindow"_s));
            // After the full reset or the end of work nothing is offered.
            QCOMPARE(app.isPanelShown(u"resumeWindow"_s), kept);
            if (!kept) {
                begin();
                continue;
            }
            f.press(u"resumeWindow/resumeOkBtn"_s);
            const QStringList after = stage(app);
            const QStringList keptModel =
                QString::fromUtf8(zyv::proposalToJson(model)).split(u'\n');
            const QStringList resumedModel =
                QString::fromUtf8(zyv::proposalToJson(resumable(app.proposal()))).split(u'\n');
            QVERIFY2(
                resumable(app.proposal()).sameDocument(model),
                qPrintable(u"seed %1 round %2: the resumed model differs\n"_s.arg(seed).arg(round) +
                           firstDifference(keptModel, resumedModel) + u"\nlast steps:\n  "_s +
                           session.log()));
            QVERIFY2(after == before, qPrintable(u"seed %1 round %2\n"_s.arg(seed).arg(round) +
                                                 firstDifference(before, after) +
                                                 u"\nlast steps:\n  "_s + session.log()));
            session.note(u"-- resumed"_s);
            QStringList screen = app.proposal().screen.shown;
            screen.sort();
            resumedOn << screen.join(u'+');
        }
        qInfo("seed %u resumed on: %s", seed, qPrintable(resumedOn.join(u", "_s)));
    }

    // Two runs of one session side by side, one of them killed and resumed on
    // the way: from the resume on, every step leaves both stages alike, so no
    // state the model does not hold steers what comes after.
    void aResumedSessionGoesOnAsIfNeverKilled_data() { killedAnywhereResumesAsItWas_data(); }
    void aResumedSessionGoesOnAsIfNeverKilled()
    {
        QFETCH(quint32, seed);
        const int steps = envNumber("ZYV_RESUME_STEPS", 40);
        const std::unique_ptr<AppFixture> killed = randomSessionFixture();
        const std::unique_ptr<AppFixture> kept = randomSessionFixture();
        QRandomGenerator random(seed);
        const QList<QStringList> ways = starts();
        const QStringList &way = ways[random.bounded(int(ways.size()))];
        runSteps(*killed, way);
        runSteps(*kept, way);
        Session first(*killed, seed), twin(*kept, seed);
        first.keepWorking();
        twin.keepWorking();
        const int before = 1 + int(random.bounded(steps));
        first.steps(before);
        twin.steps(before);
        // The kill waits for a moment with nothing up that is not kept.
        for (int n = 0; n < 60 && transientUp(kept->app()); ++n) {
            first.steps(1);
            twin.steps(1);
        }
        if (transientUp(kept->app()) || !kept->app().keepsWorkInProgress())
            QSKIP(qPrintable(u"no moment to kill this session at: "_s +
                             (kept->app().keepsWorkInProgress() ? u"transient"_s : u"not kept"_s)));
        for (AppFixture *f : {killed.get(), kept.get()})
            settle(*f);
        QCOMPARE(sharedStage(*killed), sharedStage(*kept));
        killed->restart();
        killed->view().viewport()->setUpdatesEnabled(false);
        killed->press(u"resumeWindow/resumeOkBtn"_s);
        first.note(u"-- killed and resumed"_s);
        const int after = 1 + int(random.bounded(steps));
        for (int n = 0; n <= after; ++n) {
            if (n > 0) {
                first.steps(1);
                twin.steps(1);
            }
            const QStringList a = sharedStage(*killed), b = sharedStage(*kept);
            QVERIFY2(a == b,
                     qPrintable(u"seed %1, step %2 after the resume\n"_s.arg(seed).arg(n) +
                                firstDifference(b, a) + u"\nlast steps:\n  "_s + first.log()));
        }
    }

    // The zoom at which the paper was fitted steers the bar when the position
    // screen is entered again from the camera screen: it is part of the proposal.
    void theBarKeepsToThePaperFitAfterAResume()
    {
        const std::unique_ptr<AppFixture> killed = randomSessionFixture();
        const std::unique_ptr<AppFixture> kept = randomSessionFixture();
        for (AppFixture *f : {killed.get(), kept.get()}) {
            runSteps(*f, toPaperFit() + QStringList{"press page09ZumenFit/zumenFitOKBtn",
                                                    "press page10PosFit/returnBtn"});
            f->app().onZoom(1.25);
            runSteps(*f, {"press page09ZumenFit/returnBtn"});
            QVERIFY(f->app().isPanelShown(u"page07CameraStart"_s));
            settle(*f);
        }
        killed->restart();
        killed->press(u"resumeWindow/resumeOkBtn"_s);
        for (AppFixture *f : {killed.get(), kept.get()})
            runSteps(*f, {"press page07CameraStart/goto10Btn"});
        QVERIFY(kept->app().clip(u"sq"_s)->size().width() > 0);
        QCOMPARE(killed->app().clip(u"sq"_s)->size().width(),
                 kept->app().clip(u"sq"_s)->size().width());
        QCOMPARE(killed->app().syukusyakuBase10m, kept->app().syukusyakuBase10m);
    }

    // The export turns the controls into their values and hides the buttons
    // while it draws the pages: a kill while its files are still being written
    // resumes the proposal as it stood before the export.
    void aKillDuringAnExportResumesTheProposalAsBefore_data()
    {
        QTest::addColumn<QString>("tab");
        for (const char *tab : {"BtnHaichizu", "BtnSetsudenNatsu", "BtnSetsudenFuyu",
                                "BtnSetsudenTsunen", "BtnMitsumori"})
            QTest::newRow(tab) << QString::fromLatin1(tab);
    }
    void aKillDuringAnExportResumesTheProposalAsBefore()
    {
        const std::unique_ptr<AppFixture> f = randomSessionFixture();
        QFETCH(QString, tab);
        runSteps(*f, starts().at(5) + QStringList{u"press pageTab/"_s + tab});
        settle(*f);
        const QStringList before = stage(f->app());
        f->platform().workers.hold = true;
        f->press(u"pageTab/saveBtn"_s);
        settle(*f);
        QVERIFY(f->app().isExporting());
        QVERIFY(f->platform().workers.waiting() > 0);
        QCOMPARE(firstDifference(before, stage(f->app())), QString());
        f->restart();
        f->press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(firstDifference(before, stage(f->app())), QString());
    }
};

QTEST_MAIN(TestResumeMonkey)
#include "tst_resume_monkey.moc"
