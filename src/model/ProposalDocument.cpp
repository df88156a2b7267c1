/*
 * Keeps the live proposal beside the state last recorded and turns their difference into undo
 * steps. record() finds the changed parts, stores them before and after in a ProposalStep, brings
 * the recorded state up to date and pushes the step on the screen's stack. Undo and redo go
 * through the group to the active stack, whose step calls put() to copy its parts back into the
 * live value and tell the followers. All of this rests on differingParts() and copyParts()
 * treating the same fields as one part.
 */
#include "model/ProposalDocument.h"

#include <QUndoGroup>
#include <QUndoStack>

namespace zyv {

namespace {

// Two null images are equal without a look at their keys, and a null one differs from a loaded
// one. The same file decoded twice counts as a difference even when the pixels match.
bool samePhoto(const ProposalPhoto &a, const ProposalPhoto &b)
{
    // The pixels by identity: a step shares them, and a new photo is a new image.
    return a.sameExceptImage(b) && a.image.isNull() == b.image.isNull() &&
           (a.image.isNull() || a.image.cacheKey() == b.image.cacheKey());
}

bool sameScreen(const ProposalScreen &a, const ProposalScreen &b)
{
    // With the drafts made equal first, the whole-value comparison covers every other field of the
    // screen. Drafts are a part of their own and would otherwise mark Screen too.
    ProposalScreen x = a;
    x.drafts = b.drafts;
    return x == b;
}

} // namespace

const QList<ProposalPart> &proposalPartList()
{
    // This is not the order of the bits: Drafts, bit 9, comes third. announce() walks this list,
    // so a part missing here would never be reported as changed.
    static const QList<ProposalPart> parts = {
        ProposalPart::Registration, ProposalPart::Ceiling, ProposalPart::Drafts,
        ProposalPart::Scale,        ProposalPart::Photo,   ProposalPart::Room,
        ProposalPart::Walls,        ProposalPart::Icons,   ProposalPart::Form,
        ProposalPart::Quotation,    ProposalPart::Screen,  ProposalPart::Record,
        ProposalPart::Signature};
    return parts;
}

// Returns 0 for equal proposals. If only Room and Icons differ, the result is 64 + 256 = 320. A
// field added to a part must be compared here and copied in copyParts(), or its changes are missed
// or not put back.
ProposalParts differingParts(const Proposal &a, const Proposal &b)
{
    ProposalParts d = 0;
    const auto mark = [&d](bool same, ProposalPart part) {
        if (!same)
            d |= partBit(part);
    };
    mark(a.registration == b.registration, ProposalPart::Registration);
    mark(a.ceilingHigh == b.ceilingHigh && a.imageLoadMode == b.imageLoadMode,
         ProposalPart::Ceiling);
    mark(a.form == b.form, ProposalPart::Form);
    mark(a.quotation == b.quotation, ProposalPart::Quotation);
    mark(a.scale == b.scale, ProposalPart::Scale);
    mark(samePhoto(a.photo, b.photo), ProposalPart::Photo);
    mark(a.room == b.room, ProposalPart::Room);
    mark(a.walls == b.walls, ProposalPart::Walls);
    mark(a.icons == b.icons, ProposalPart::Icons);
    mark(a.screen.drafts == b.screen.drafts, ProposalPart::Drafts);
    mark(sameScreen(a.screen, b.screen), ProposalPart::Screen);
    mark(a.record == b.record && a.ended == b.ended, ProposalPart::Record);
    mark(a.signature == b.signature, ProposalPart::Signature);
    return d;
}

void copyParts(Proposal &to, const Proposal &from, ProposalParts parts)
{
    const auto has = [parts](ProposalPart part) { return (parts & partBit(part)) != 0; };
    if (has(ProposalPart::Registration))
        to.registration = from.registration;
    if (has(ProposalPart::Ceiling)) {
        to.ceilingHigh = from.ceilingHigh;
        to.imageLoadMode = from.imageLoadMode;
    }
    if (has(ProposalPart::Form))
        to.form = from.form;
    if (has(ProposalPart::Quotation))
        to.quotation = from.quotation;
    if (has(ProposalPart::Scale))
        to.scale = from.scale;
    if (has(ProposalPart::Photo))
        to.photo = from.photo;
    if (has(ProposalPart::Room))
        to.room = from.room;
    if (has(ProposalPart::Walls))
        to.walls = from.walls;
    if (has(ProposalPart::Icons))
        to.icons = from.icons;
    if (has(ProposalPart::Screen)) {
        // Assigning the whole screen would bring the other side's drafts along. They are held and
        // put back, so that Screen alone leaves them as they were and only the Drafts bit replaces
        // them.
        const QMap<QString, QString> drafts = to.screen.drafts;
        to.screen = from.screen;
        to.screen.drafts = drafts;
    }
    if (has(ProposalPart::Drafts))
        to.screen.drafts = from.screen.drafts;
    if (has(ProposalPart::Record)) {
        to.record = from.record;
        to.ended = from.ended;
    }
    if (has(ProposalPart::Signature))
        to.signature = from.signature;
}

// One user action: the parts it changed, before and after. Only those parts of
// the two values are filled; the photo's pixels are shared with the document.
class ProposalStep : public QUndoCommand
{
public:
    ProposalStep(ProposalDocument *document, ProposalParts parts, const Proposal &before,
                 const Proposal &after, ProposalDocument::Merge merge)
        : m_document(document), m_parts(parts), m_merge(merge)
    {
        copyParts(m_before, before, parts);
        copyParts(m_after, after, parts);
    }

    // QUndoStack tries a merge only when both ids are equal and not -1. All steps with a key share
    // id 1, and mergeWith() then compares the keys themselves.
    int id() const override { return m_merge.key < 0 ? -1 : 1; }

    // On true the stack deletes the newer step, so its after state is taken over here while
    // m_before stays that of the first action. The parts must be the same, since m_after holds no
    // others. The window slides with each merge: moves at 0, 900 and 1800 ms become one step.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const ProposalStep *>(other);
        if (next->m_merge.key != m_merge.key || next->m_parts != m_parts ||
            next->m_merge.ms - m_merge.ms > ProposalDocument::kMergeWindowMs)
            return false;
        copyParts(m_after, next->m_after, m_parts);
        m_merge.ms = next->m_merge.ms;
        return true;
    }

    void undo() override { m_document->put(m_before, m_parts); }

    // Whether the value holds the step's parts as they were after it (or before
    // it), the parts left out aside.
    bool holds(const Proposal &value, bool after, ProposalParts leftOut) const
    {
        // Parts outside m_parts were never filled and hold defaults, so their differences mean
        // nothing and are masked out.
        return (differingParts(after ? m_after : m_before, value) & m_parts & ~leftOut) == 0;
    }

    // QUndoStack::push() calls redo() at once. Letting that first call pass keeps record() from
    // emitting restored for a change that is already in the value.
    void redo() override
    {
        // Pushed after the change was made: the first redo has nothing to do.
        if (std::exchange(m_pushed, true))
            m_document->put(m_after, m_parts);
    }

private:
    // Not owned. The stacks that hold the steps are children of this document.
    ProposalDocument *m_document;
    ProposalParts m_parts;
    ProposalDocument::Merge m_merge;
    Proposal m_before;
    Proposal m_after;
    bool m_pushed = false;
};

ProposalDocument::ProposalDocument(QObject *parent) : QObject(parent), m_group(new QUndoGroup(this))
{
}

ProposalDocument::~ProposalDocument() = default;

QUndoStack *ProposalDocument::stack(const QString &screen)
{
    // The reference is to the map's own entry, null on first use, so assigning to it stores the
    // new stack.
    QUndoStack *&s = m_stacks[screen];
    if (!s) {
        s = new QUndoStack(this);
        // Qt accepts a limit only while the stack is empty, so it is set before any step is
        // pushed.
        s->setUndoLimit(kStepLimit);
        m_group->addStack(s);
    }
    return s;
}

void ProposalDocument::setActiveScreen(const QString &screen)
{
    if (screen == m_active)
        return;
    m_active = screen;
    // Without an active stack the group's canUndo() and canRedo() are false, and undo() and redo()
    // do nothing.
    m_group->setActiveStack(screen.isEmpty() ? nullptr : stack(screen));
}

bool ProposalDocument::canUndo() const
{
    return m_group->canUndo();
}

bool ProposalDocument::canRedo() const
{
    return m_group->canRedo();
}

void ProposalDocument::undo()
{
    m_group->undo();
}

void ProposalDocument::redo()
{
    m_group->redo();
}

ProposalParts ProposalDocument::record(const QString &screen, ProposalParts deferred, Merge merge)
{
    // Deferred parts stay different from m_recorded, which is how a later record() still finds
    // them.
    const ProposalParts changedParts = differingParts(m_recorded, m_value) & ~deferred;
    if (!changedParts)
        return 0;
    // Parts kept out of the step are still taken into m_recorded and announced. If Icons and
    // Screen changed, the step holds Icons alone and both bits are returned.
    const ProposalParts stepParts = screen.isEmpty() ? 0 : changedParts & ~m_neverRecorded;
    if (stepParts) {
        // The step copies its before state from m_recorded, so it must be made before the next
        // line overwrites that. After the push the pointer must not be used: a merge deletes the
        // step.
        auto *step = new ProposalStep(this, stepParts, m_recorded, m_value, merge);
        copyParts(m_recorded, m_value, changedParts);
        stack(screen)->push(step);
    } else {
        copyParts(m_recorded, m_value, changedParts);
    }
    announce(changedParts);
    return changedParts;
}

// Checks only the steps on either side of the current position. The one to undo next must find its
// after state in the value, the one to redo next its before state. With 3 steps and index 2 these
// are commands 1 and 2.
void ProposalDocument::dropStale(const QString &screen, ProposalParts leftOut)
{
    QUndoStack *s = m_stacks.value(screen);
    if (!s || s->count() == 0)
        return;
    const int at = s->index();
    const auto *done = at > 0 ? static_cast<const ProposalStep *>(s->command(at - 1)) : nullptr;
    const auto *next =
        at < s->count() ? static_cast<const ProposalStep *>(s->command(at)) : nullptr;
    if ((done && !done->holds(m_value, true, leftOut)) ||
        (next && !next->holds(m_value, false, leftOut)))
        s->clear();
}

void ProposalDocument::rebase()
{
    m_recorded = m_value;
}

void ProposalDocument::clearHistory(const QString &screen)
{
    if (QUndoStack *s = m_stacks.value(screen))
        s->clear();
}

void ProposalDocument::clearAllHistory()
{
    // Only the steps go; the stacks stay in the map and in the group, so pointers to them remain
    // valid.
    for (QUndoStack *s : std::as_const(m_stacks))
        s->clear();
}

void ProposalDocument::put(const Proposal &values, ProposalParts parts)
{
    // What was changed since the last record goes with the put back.
    copyParts(m_value, values, parts);
    // Directly connected followers run here, before rebase(), so what they adjust enters the
    // recorded state. Otherwise the next record() would make a step of it.
    emit restored(parts);
    // The stage's followers may have refined what was put back: that is the state now.
    rebase();
    announce(parts);
}

void ProposalDocument::announce(ProposalParts parts)
{
    for (ProposalPart part : proposalPartList())
        if (parts & partBit(part))
            emit changed(part);
}

} // namespace zyv
