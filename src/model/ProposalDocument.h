// The proposal in progress with its undo history: one history per editing
// screen, each step holding the parts that one user action changed, before and
// after. The controller records a step after each action; an undo or redo puts
// the parts back into the value and asks the controller to bring them onto the
// stage.
#pragma once

#include "model/Proposal.h"

#include <QMap>
#include <QObject>
#include <QString>

class QUndoGroup;
class QUndoStack;

namespace zyv {

// The parts of the proposal that change apart.
enum class ProposalPart : quint32
{
    Registration = 1u << 0,
    Ceiling = 1u << 1, // the ceiling's height and the saved-image mode
    Form = 1u << 2,
    Quotation = 1u << 3,
    Scale = 1u << 4,
    Photo = 1u << 5,
    Room = 1u << 6,
    Walls = 1u << 7,
    Icons = 1u << 8,
    Drafts = 1u << 9,     // texts typed on the wizard's screens, not yet confirmed
    Screen = 1u << 10,    // where the user is: never a step
    Record = 1u << 11,    // the proposal's place in the library: never a step
    Signature = 1u << 12, // the customer's signature: never a step, never undone
};
using ProposalParts = quint32;
inline constexpr ProposalParts partBit(ProposalPart part)
{
    return ProposalParts(part);
}
inline constexpr ProposalParts kAllProposalParts = (1u << 13) - 1;
// Every part by itself, in the order the stage is put back.
const QList<ProposalPart> &proposalPartList();

// The parts in which two proposals differ (the photo's pixels by identity).
ProposalParts differingParts(const Proposal &a, const Proposal &b);
// Copies the given parts of from into to.
void copyParts(Proposal &to, const Proposal &from, ProposalParts parts);

// Steps with the same key whose actions follow within the merge window are one.
struct ProposalStepMerge
{
    int key = -1; // -1: never merged
    qint64 ms = 0;
};

class ProposalDocument : public QObject
{
    Q_OBJECT
public:
    // The steps kept per screen; the oldest go first.
    static constexpr int kStepLimit = 200;

    explicit ProposalDocument(QObject *parent = nullptr);
    ~ProposalDocument() override;

    Proposal &value() { return m_value; }
    const Proposal &value() const { return m_value; }

    // Parts that are never in a step: their changes are taken as they come.
    void setNeverRecorded(ProposalParts parts) { m_neverRecorded = parts; }
    ProposalParts neverRecorded() const { return m_neverRecorded; }

    // The histories; the active one is the screen's in front (empty: none).
    QUndoGroup *history() const { return m_group; }
    QUndoStack *stack(const QString &screen);
    void setActiveScreen(const QString &screen);
    QString activeScreen() const { return m_active; }
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    // Where keyboard moves of one item follow within this time, they are one step.
    static constexpr qint64 kMergeWindowMs = 1000;
    using Merge = ProposalStepMerge;
    // Pushes one step on the screen's history with the recorded parts that
    // changed since the last recorded state (none for an empty screen: the
    // changes are taken as they are). The deferred parts' changes wait for a
    // later record. Returns the parts that changed.
    ProposalParts record(const QString &screen, ProposalParts deferred = 0, Merge merge = {});
    // A step puts its parts back whole: where something else has changed them
    // since (another screen, a new photo), the screen's history no longer
    // applies and is emptied. The parts left out are being typed.
    void dropStale(const QString &screen, ProposalParts leftOut = 0);
    // Takes the value as it is now as the recorded state, without a step.
    void rebase();
    void clearHistory(const QString &screen);
    void clearAllHistory();
    // The state the last record or undo left: the next step starts from it.
    const Proposal &recorded() const { return m_recorded; }

signals:
    // A part changed: recorded in a step or taken as it came, or put back.
    void changed(zyv::ProposalPart part);
    // An undo or redo put these parts back into the value: the stage follows.
    void restored(zyv::ProposalParts parts);

private:
    friend class ProposalStep;
    void put(const Proposal &values, ProposalParts parts);
    void announce(ProposalParts parts);

    Proposal m_value;
    Proposal m_recorded;
    ProposalParts m_neverRecorded = partBit(ProposalPart::Screen) | partBit(ProposalPart::Record) |
                                    partBit(ProposalPart::Signature);
    QUndoGroup *m_group;
    QMap<QString, QUndoStack *> m_stacks;
    QString m_active;
};

} // namespace zyv
