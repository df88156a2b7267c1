// A restless user: seeded random presses, drags, picks, typed text and
// two-finger zooms across every screen. After each step the icons on the plan
// are PacZYVCnt, and no parked panel takes a touch.
// ZYV_MONKEY_EVENTS sets the number of events (a few thousand by default),
// ZYV_MONKEY_SEED the seed.
#include "PlanSteps.h"
#include "RandomSession.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QNativeGestureEvent>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace zyvtest;
using zyv::Clip;
using zyv::DropDown;
using zyv::ProposalApp;
using zyv::TextInput;

namespace {

// Feeds the application seeded random input in episodes and looks for a broken invariant after
// each event. startEpisode() builds a fixture and leads it to a screen, step() chooses one action,
// and the actions note in m_touched where they pressed so that broken() can test those points. The
// order for an event is clearTouched(), step(), then broken(), and startEpisode() has to come
// first because m_fixture is null until then. TestMonkey at the end runs that loop and keeps the
// last few descriptions for the failure message.
class Monkey
{
public:
    // The generator is seeded once and not again between episodes, so each episode continues the
    // sequence. Adding or removing a draw anywhere changes everything a seed does after it.
    explicit Monkey(quint32 seed) : m_random(seed) {}

    // A fresh application, led by a fixed path to one of the screens.
    QString startEpisode()
    {
        // The reset destroys the old application before the next is built. With the assignment
        // alone the new fixture would be constructed first, and two would be alive for a moment.
        m_fixture.reset();
        m_fixture = randomSessionFixture();
        const auto &paths = checkpoints();
        // The index is below the list's size, so with nine paths it is 0 to 8. The order of
        // checkpoints() therefore decides which screen a seed starts from.
        const int chosen = m_random.bounded(int(paths.size()));
        runSteps(*m_fixture, paths[chosen].second);
        return paths[chosen].first;
    }
    AppFixture &fixture() { return *m_fixture; }

    // One random event; a description of it for the failure message.
    QString step()
    {
        // One draw from 0 to 99 is compared with rising limits, so each share is the gap to the
        // limit before: 40 taps on a clip, 10 taps anywhere, 12 drags, 12 picks, 12 typings, 10
        // zooms and the last 4 for time. A draw of 65 passes 62 and becomes a pick.
        const int kind = m_random.bounded(100);
        if (kind < 40)
            return tapSomething();
        if (kind < 50)
            return tapAnywhere();
        if (kind < 62)
            return drag();
        if (kind < 74)
            return pick();
        if (kind < 86)
            return type();
        if (kind < 96)
            return zoom();
        // The clock moves on by 0 to 1499 only in this branch, so whatever waits on it in the
        // application comes due between two inputs.
        m_fixture->platform().clock.advance(m_random.bounded(1500));
        return QStringLiteral("time passes");
    }

    // The failure of an invariant, or empty.
    QString broken() const
    {
        const ProposalApp &app = m_fixture->app();
        quint32 icons = 0;
        // The container arrays are counted from 1: eight for Zyv and five for Pac. A new kind
        // needs its limit raised here, or its icons would be missing from the sum and the count
        // would seem wrong.
        for (int kind = 1; kind <= 8; ++kind)
            icons += quint32(app.containerZyv[kind]->childItems().size());
        for (int kind = 1; kind <= 5; ++kind)
            icons += quint32(app.containerPac[kind]->childItems().size());
        if (icons != app.PacZYVCnt)
            return QStringLiteral("%1 icons on the plan, PacZYVCnt %2")
                .arg(icons)
                .arg(app.PacZYVCnt);
        // The points are tested after the step has been handled, so they are judged against the
        // panels as they stand now, not as they stood at the press.
        for (const QPointF &at : m_touched) {
            const QString panel = parkedPanelAt(at);
            if (!panel.isEmpty())
                return QStringLiteral("parked panel %1 takes a touch at (%2, %3)")
                    .arg(panel)
                    .arg(at.x())
                    .arg(at.y());
        }
        return {};
    }

    // Called before each step, so broken() tests only that step's points. Points kept from earlier
    // steps would be tested against screens they were never pressed on.
    void clearTouched() { m_touched.clear(); }

private:
    ProposalApp &app() { return m_fixture->app(); }

    // The panel of the item that a press there would reach, when that panel is parked.
    QString parkedPanelAt(QPointF at) const
    {
        // Descending order puts the topmost item first, and the shape test leaves out items whose
        // bounding box alone covers the point.
        const QList<QGraphicsItem *> items =
            m_fixture->app().scene()->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder);
        for (QGraphicsItem *item : items) {
            // Hidden items and those that don't accept the left button let a press through, so the
            // search goes on below them.
            if (!item->isVisible() || !(item->acceptedMouseButtons() & Qt::LeftButton))
                continue;
            QGraphicsObject *top = item->topLevelItem()->toGraphicsObject();
            // A screen panel counts as parked when its x is not 0. The first item that would take
            // the press settles the answer, so a parked panel lying beneath it is not reported.
            if (top && ProposalApp::screenPanels().contains(top->objectName()) && top->x() != 0)
                return top->objectName();
            return {};
        }
        return {};
    }

    // Asked afresh for each action, because the step before may have changed the screen or removed
    // items.
    template <class T> QList<T *> onStage() { return visibleOnStage<T>(*app().scene()); }

    QPointF anywhere()
    {
        // Multiplying by 1.0 selects the floating-point bounded(), which gives fractional
        // positions from 0 up to but not including the stage's size.
        return {m_random.bounded(zyv::kStageWidth * 1.0),
                m_random.bounded(zyv::kStageHeight * 1.0)};
    }

    void touch(QPointF at)
    {
        // The point is noted before the tap, so it is there for broken() whatever the tap changes.
        m_touched.append(at);
        m_fixture->driver().tapAt(at);
    }

    QString tapSomething()
    {
        QList<Clip *> clips;
        for (Clip *c : onStage<Clip>())
            if (c->takesInput())
                clips.append(c);
        // The fallback keeps the event from being lost and avoids indexing an empty list.
        if (clips.isEmpty())
            return tapAnywhere();
        Clip *target = clips[m_random.bounded(int(clips.size()))];
        // The tap may remove what it lands on (a corner, an icon): name it first.
        const QString name = target->objectName();
        touch(StageDriver::centreOf(target));
        return QStringLiteral("tap %1").arg(name);
    }

    QString tapAnywhere()
    {
        const QPointF at = anywhere();
        touch(at);
        return QStringLiteral("tap (%1, %2)").arg(at.x()).arg(at.y());
    }

    // The icons on the plan, where a finger can reach them.
    QList<Clip *> icons()
    {
        QList<Clip *> found;
        for (Clip *c : onStage<Clip>()) {
            // An icon is recognised by the object name of its parent layer, the same containers
            // that broken() counts.
            const QGraphicsItem *layer = c->parentItem();
            const QString name = layer ? layer->toGraphicsObject()->objectName() : QString();
            if (name.startsWith(QLatin1String("containerZyv")) ||
                name.startsWith(QLatin1String("containerPac")))
                found.append(c);
        }
        return found;
    }

    QString drag()
    {
        QPointF at = anywhere();
        QPointF to = at;
        const QList<Clip *> plan = icons();
        // The emptiness test comes first, so no coin is drawn while the plan has no icons. With
        // icons, about half the drags take one, and half of those go to the fixed corner point.
        if (!plan.isEmpty() && m_random.bounded(2)) {
            // An icon, often into the corner that removes it.
            at = StageDriver::centreOf(plan[m_random.bounded(int(plan.size()))]);
            to = m_random.bounded(2) ? QPointF(1100, 660) : anywhere();
        } else {
            if (m_random.bounded(2)) {
                const QList<Clip *> clips = onStage<Clip>();
                if (!clips.isEmpty())
                    at = StageDriver::centreOf(clips[m_random.bounded(int(clips.size()))]);
            }
            // The offset runs from -400 to 399 across and -300 to 299 down, so a drag may end
            // outside the stage.
            to = at + QPointF(m_random.bounded(-400, 400), m_random.bounded(-300, 300));
        }
        const QPointF from = at;
        // Only the start is noted: that is where the press lands, while the moves and the release
        // follow from it.
        m_touched.append(at);
        m_fixture->driver().pressAt(at);
        const int moves = 1 + m_random.bounded(5);
        // The path is cut into equal parts and ends exactly on the target. From (100, 100) to
        // (300, 200) in two moves it passes (200, 150) and then (300, 200).
        for (int n = 1; n <= moves; ++n)
            m_fixture->driver().moveTo(from + (to - from) * n / moves);
        m_fixture->driver().releaseAt(to);
        return QStringLiteral("drag (%1, %2) to (%3, %4)")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y());
    }

    QString pick()
    {
        const QList<DropDown *> lists = onStage<DropDown>();
        if (lists.isEmpty())
            return tapAnywhere();
        DropDown *list = lists[m_random.bounded(int(lists.size()))];
        touch(StageDriver::centreOf(list));
        // The tap may not have opened the list, for instance when something lies over it, and an
        // empty list has no row to choose. Both end here as a plain tap.
        if (!list->isListOpen() || list->count() == 0)
            return QStringLiteral("tap list %1").arg(list->objectName());
        const int row = m_random.bounded(list->count());
        // Scroll first and ask for the rectangle afterwards, since the row's place depends on the
        // scroll position.
        list->list()->scrollToRow(row);
        touch(list->list()->rowRect(row).center());
        return QStringLiteral("pick %1 row %2").arg(list->objectName()).arg(row);
    }

    QString text()
    {
        static const QStringList samples = {
            QStringLiteral("12"),
            QStringLiteral("0"),
            QStringLiteral("3.5"),
            QStringLiteral("株式会社サンプル"),
            QStringLiteral("😀🏠👨‍👩‍👧"),
            QStringLiteral("\\u0001\\t\\n\\u007f\\u0000"),
            QStringLiteral("../../etc/passwd"),
            QStringLiteral("様_07_図面.png"),
            QStringLiteral("999999999999999999999"),
            QStringLiteral("-1e309"),
        };
        // One text in twenty is a single character repeated 10000 times, drawn from the 80 code
        // points that start at あ. The others come from the samples above.
        if (m_random.bounded(20) == 0)
            return QString(10000, QChar(u'あ' + m_random.bounded(80)));
        return samples[m_random.bounded(int(samples.size()))];
    }

    QString type()
    {
        const QList<TextInput *> inputs = onStage<TextInput>();
        // Drawn before it is known whether a field will be tapped, so both branches below use it.
        const QString typed = text();
        QWidget *keys = m_fixture->view().viewport();
        if (!inputs.isEmpty() && m_random.bounded(4) != 0) {
            TextInput *input = inputs[m_random.bounded(int(inputs.size()))];
            touch(StageDriver::centreOf(input));
            // Long text is pasted in one go instead of sent as thousands of key events, which also
            // exercises the paste path. Short text goes in one UTF-16 unit at a time, so an emoji
            // arrives as two halves.
            if (typed.size() > 100) {
                QApplication::clipboard()->setText(typed);
                QTest::keySequence(keys, QKeySequence::Paste);
            } else {
                for (const QChar ch : typed)
                    QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(ch), {});
            }
            if (m_random.bounded(3) == 0)
                QTest::keyClick(keys, Qt::Key_Backspace);
            if (m_random.bounded(4) == 0)
                QTest::keyClick(keys, Qt::Key_Return);
            return QStringLiteral("type %1 chars into %2")
                .arg(typed.size())
                .arg(input->objectName());
        }
        // Keys with no field tapped: they go wherever the focus is.
        for (const QChar ch : typed.left(50))
            QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(ch), {});
        return QStringLiteral("keys without a tap");
    }

    QString zoom()
    {
        const QPointF at = anywhere();
        m_touched.append(at);
        static const double values[] = {-0.99, -0.5, -0.1, 0.1, 0.5, 2, 10, 1e6};
        const double value = values[m_random.bounded(int(std::size(values)))];
        const QPointF view = m_fixture->driver().toView(at);
        // The gesture is built by hand for two fingers, with the view position also mapped to
        // global coordinates. The values range from just above -1 to a million, far beyond what
        // fingers give.
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, view, view, m_fixture->view().viewport()->mapToGlobal(view),
                                  value, {});
        QCoreApplication::sendEvent(m_fixture->view().viewport(), &pinch);
        return QStringLiteral("pinch %1 at (%2, %3)").arg(value).arg(at.x()).arg(at.y());
    }

    static const QList<std::pair<QString, QStringList>> &checkpoints()
    {
        // Built once on first use, each longer path extending a shorter one, so a change to the
        // start carries over to the paths based on it. A list keeps the order fixed for the seeded
        // index.
        static const QList<std::pair<QString, QStringList>> paths = [] {
            const QStringList start = toDrawingChoice();
            const QStringList a3 = toPaperFit();
            const QStringList room = start + typedRoom();
            const QStringList placement =
                toPlacement() + QStringList{"press page13Haichi/addAir01Btn",
                                            "press page13Haichi/addAir07Btn",
                                            "press page13Haichi/addPac05Btn"};
            return QList<std::pair<QString, QStringList>>{
                {"cover", {}},
                {"drawing choice", start},
                {"paper fit", a3},
                {"position", a3 + QStringList{"press page09ZumenFit/zumenFitOKBtn"}},
                {"free ruler", start + QStringList{"press page04Zumen/zumenOtherBtn",
                                                   "press page07CameraStart/cameraStartBtn",
                                                   "photo", "press page10PosFit/PosOKBtn"}},
                {"tracing", room},
                {"placement", placement},
                {"result tabs", placement + QStringList{"press page13Haichi/haichiOKBtn"}},
                {"saved images", {"tap page00Hyousi", "press page01Top/viewFileBtn"}},
            };
        }();
        return paths;
    }

    std::unique_ptr<AppFixture> m_fixture;
    QRandomGenerator m_random;
    QList<QPointF> m_touched;
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { hideUnacceptedPresses(); }
    void cleanupTestCase() { showUnacceptedPresses(); }

    // One row for each seed, so a failure in one doesn't stop the others from running.
    void restlessUser_data() { seedRows("ZYV_MONKEY_SEED", {20261223u, 7u, 1309u}); }
    void restlessUser()
    {
        QFETCH(quint32, seed);
        const int events = envNumber("ZYV_MONKEY_EVENTS", 2000);
        const int episode = envNumber("ZYV_MONKEY_EPISODE", 150);
        Monkey monkey(seed);
        QStringList recent;
        QSet<QString> visited;
        QElapsedTimer clock;
        clock.start();
        QString from;
        for (int n = 0; n < events; ++n) {
            // True at event 0 too, so a fixture exists before the first step. With 2000 events and
            // episodes of 150 there are 14 starts, the last at event 1950 with 50 events left.
            if (n % episode == 0) {
                from = monkey.startEpisode();
                recent = {QStringLiteral("start at ") + from};
            }
            monkey.clearTouched();
            recent.append(monkey.step());
            // The start label counts as one of the twelve entries, so it drops out after the
            // twelfth step of an episode.
            if (recent.size() > 12)
                recent.removeFirst();
            // Camera completions and decoded photos arrive between events.
            QCoreApplication::processEvents();
            for (const QString &panel : ProposalApp::screenPanels())
                if (monkey.fixture().app().isPanelShown(panel))
                    visited.insert(panel);
            // Asked only after the pending events have run, so work that arrived late is covered
            // by the check too.
            const QString broken = monkey.broken();
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
                                     .arg(seed)
                                     .arg(n)
                                     .arg(broken, recent.join(QStringLiteral("\n  ")))));
        }
        // A QSet has no fixed order, so the names are sorted to make the summaries of two runs
        // comparable.
        QStringList seen(visited.begin(), visited.end());
        seen.sort();
        qInfo("seed %u: %d events in %lld ms, %lld screens: %s", seed, events, clock.elapsed(),
              qsizetype(seen.size()), qPrintable(seen.join(u' ')));
    }
};

// Creates the QApplication before the tests run, which the view and the clipboard need. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
