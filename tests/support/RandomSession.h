// Pieces of the seeded random sessions that drive the whole stage.
#pragma once

#include "AppFixture.h"

#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <tuple>

namespace zyvtest {

// A positive whole number from the environment, or the fallback.
int envNumber(const char *name, int fallback);

// The "seed" column of a test's data: the one seed the variable names, or else
// a row for each of the given seeds.
void seedRows(const char *variable, const QList<quint32> &seeds);

// A fresh application that is not painted after every event, with a saved
// drawing in its download folder.
std::unique_ptr<AppFixture>
randomSessionFixture(zyv::ProposalApp::Build build = zyv::ProposalApp::Build::Whole);

// Keeps Qt's warning about a press no item took out of the log: a restless user
// presses on nothing all the time. The second puts the previous handler back.
void hideUnacceptedPresses();
void showUnacceptedPresses();

// The visible items of the type whose centres lie on the stage, in the scene's order.
template <class T> QList<T *> visibleOnStage(const QGraphicsScene &scene)
{
    const QRectF stage(0, 0, zyv::kStageWidth, zyv::kStageHeight);
    QList<T *> found;
    for (QGraphicsItem *item : scene.items()) {
        auto *object = qobject_cast<T *>(item->toGraphicsObject());
        if (object && object->isVisible() && stage.contains(StageDriver::centreOf(object)))
            found.append(object);
    }
    return found;
}

// The whole stage as lines (every named item's place, look and value, the
// windows and lists that are up for a moment left out), and the figures the
// controller holds.
QStringList stage(zyv::ProposalApp &app);
// The same with the fixture's own folders named alike, for two runs side by side.
QStringList sharedStage(AppFixture &f);
// The first lines where two descriptions part, after the last line they share.
QString firstDifference(const QStringList &a, const QStringList &b);
// Whether something not kept is up: a window, an open list, the photo picker.
bool transientUp(zyv::ProposalApp &app);
// The model as a resume can give it back: the windows up are not shown again,
// and the panels shown are a set.
zyv::Proposal resumable(zyv::Proposal p);
// Ways into a proposal, each past the registration's confirmation.
QList<QStringList> proposalStarts();

// A restless user's seeded steps on the stage: taps, drags, picks, typing,
// zooms and time passing.
class Session
{
public:
    explicit Session(AppFixture &f, quint32 seed) : m_f(f), m_random(seed) {}

    void steps(int count);
    QString log() const;
    void note(const QString &line) { m_log.append(line); }
    // From now on no touch lands on the buttons that end the proposal.
    void keepWorking() { m_keepWorking = true; }
    // From now on no touch lands on the undo and redo buttons (a twin that was
    // never killed has a history the resumed run has not).
    void leaveHistory() { m_leaveHistory = true; }
    // The steps a test has noted and the random ones, the last first.
    QStringList steps() const { return m_log; }

private:
    bool ends(const QGraphicsObject *item) const;
    bool endsAt(QPointF at);
    zyv::ProposalApp &app() { return m_f.app(); }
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
    QPointF anywhere();
    QString step();

    AppFixture &m_f;
    QRandomGenerator m_random;
    bool m_keepWorking = false;
    bool m_leaveHistory = false;
    QStringList m_log;
};

} // namespace zyvtest
