// The library screen: every kept proposal as a row, newest change first, found
// by customer, opened where it was left, revised, deleted into the trash and
// restored while the screen stays up.
#include "app/LibraryController.h"

#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "design/Screens.h"
#include "model/ProposalStore.h"
#include "plan/PhotoDecoder.h"
#include "platform/stage/StageFront.h"

#include <QGraphicsSceneWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Runs the library screen over one shared LibraryView. libraryReload reads the folders away from
// the stage, libraryFill filters what was read by the search text into rows, and libraryScrollTo
// places the content and has libraryMakeRows build the clips that came into view. The choice is
// held as an id rather than a row index, so it survives a refill while its row is still shown.
// Deleting and restoring go through the store and then read the folders again instead of editing
// the list in place. Opening and revising leave the screen and pass the proposal to the open hook.
const QString kPage = u"page16Library/"_s;
// A finger that moves further than this drags the list instead of choosing.
constexpr qreal kDragSlop = 12;
// One notch of the wheel (120) scrolls by most of a row.
constexpr qreal kWheelStep = 80;

// The number counts from one and is padded to at least two digits: index 0 gives proposalRow01,
// index 99 gives proposalRow100.
QString rowNameOf(int index)
{
    return u"proposalRow%1"_s.arg(index + 1, 2, 10, QChar(u'0'));
}

// For a damaged entry only the id, the flag and the file's time are filled in; the other fields
// keep their defaults, so the proposal of such an entry is never read here.
design::LibraryRowText rowText(const ProposalStore::Entry &e)
{
    design::LibraryRowText row;
    row.id = e.id;
    row.damaged = e.damaged;
    row.changed = e.damaged ? e.fileTime : e.proposal.changed;
    if (e.damaged)
        return row;
    const Proposal &p = e.proposal;
    row.customer = p.registration.clientName;
    row.number = p.record.number;
    row.revision = p.record.revision;
    row.exported = p.record.exported;
    row.signedOff = p.signature.isSigned();
    row.hasPhoto = !e.photoPath.isEmpty();
    if (p.room.drawn)
        row.room = p.room.rect.translated(p.room.origin);
    row.walls = p.walls.corners;
    for (const ProposalIcon &icon : p.icons)
        row.icons << icon.pos;
    return row;
}

// Hands the list's wheel turns on: the stage's clips take only the zoom wheel.
class WheelWatch : public QGraphicsItem
{
public:
    // As a child of the list it shares the list's scene, which Qt requires of an event filter, and
    // is deleted with it. It draws nothing and has an empty rectangle, so it is there only to
    // filter.
    WheelWatch(QGraphicsItem *parent, std::function<void(int)> turned)
        : QGraphicsItem(parent), m_turned(std::move(turned))
    {
        setFlag(ItemHasNoContents);
    }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    bool sceneEventFilter(QGraphicsItem *, QEvent *event) override
    {
        if (event->type() != QEvent::GraphicsSceneWheel)
            return false;
        auto *wheel = static_cast<QGraphicsSceneWheelEvent *>(event);
        // Returning false lets the event go on to the list itself, so a turn with Ctrl held stays
        // available for zooming.
        if (wheel->modifiers() & Qt::ControlModifier || wheel->orientation() != Qt::Vertical)
            return false;
        m_turned(wheel->delta());
        wheel->accept();
        return true;
    }

private:
    std::function<void(int)> m_turned;
};

// A change of the library that did not reach the disk is told as a failed keep is.
void tellNotKept(Stage &stage)
{
    // Each message is set, not just the wanted one shown, so that a text left visible by an
    // earlier failure does not stand beside this one.
    for (const QString &message : design::keepErrorMessages())
        stage.node(u"keepErrorWindow/"_s + message)->setVisible(message == u"keepErrorOther"_s);
    stage.showPanel(u"keepErrorWindow"_s);
}

} // namespace

// The screen's state between events. libraryFill rebuilds shown, photos and rows together, and one
// index means the same entry in the three of them; code that reorders or filters one must do the
// same to the others.
struct LibraryView
{
    QList<ProposalStore::Entry> entries;
    // The entries shown, as rows, and their clips: made as they scroll into
    // view (null until then), so that a long library costs what is seen.
    QList<design::LibraryRowText> shown;
    QList<QString> photos;
    QList<Clip *> rows;
    QString selected;
    // Moved into the trash while the screen is up, the last last.
    QStringList trashed;
    // A thumbnail is shown only for the filling it was decoded for.
    quint64 generation = 0;
    // Only the last reading of the folders is shown; until one has arrived the
    // list says nothing, rather than that the library is empty.
    quint64 listing = 0;
    bool listed = false;
    bool dragging = false;
    bool moved = false;
    int pressedRow = -1;
    QPointF pressPos;
    // The content's y at the press. Moves are reckoned from it and not added up, so a finger that
    // overshoots the end of the list meets the content again at the same place on its way back.
    qreal grabY = 0;
};

LibraryController::LibraryController(Stage &stage, KeepController &keep, const Platform &platform,
                                     QObject &context, LibraryHooks hooks)
    : m_stage(stage), m_keep(keep), m_platform(platform), m_context(context),
      m_hooks(std::move(hooks)), m_library(std::make_unique<LibraryView>())
{
}

// Defined here because LibraryView is complete only in this file, and the unique_ptr needs the
// complete type to delete it.
LibraryController::~LibraryController() = default;

// The connection ends with the context object, not with this controller, which is no QObject. The
// controller must therefore outlive the presses the context can still receive.
void LibraryController::onPress(const QString &path, void (LibraryController::*handler)())
{
    QObject::connect(m_stage.clip(path), &Clip::pressed, &m_context,
                     [this, handler] { (this->*handler)(); });
}

// A second call would connect everything again, and each press would then run its handler twice.
void LibraryController::wire()
{
    onPress(u"page01Top/proposalLibraryBtn"_s, &LibraryController::libraryShow);
    onPress(kPage + u"libraryBackBtn"_s, &LibraryController::libraryBack);
    onPress(kPage + u"libraryOpenBtn"_s, &LibraryController::libraryOpen);
    onPress(kPage + u"libraryReviseBtn"_s, &LibraryController::libraryRevise);
    onPress(kPage + u"libraryDeleteBtn"_s, &LibraryController::libraryDeleteAsk);
    onPress(kPage + u"libraryRestoreBtn"_s, &LibraryController::libraryRestore);
    onPress(u"libraryDeleteWindow/BtnLibraryDeleteOK"_s, &LibraryController::libraryDeleteOK);
    onPress(u"libraryDeleteWindow/BtnLibraryDeleteCancel"_s,
            &LibraryController::libraryDeleteCancel);
    QObject::connect(m_stage.input(kPage + u"librarySearchTB"_s), &TextInput::textChanged,
                     &m_context, [this] { libraryFill(); });
    Clip *list = m_stage.clip(kPage + u"libraryList"_s);
    QObject::connect(list, &Clip::pressed, &m_context,
                     [this](QPointF scenePos) { libraryPress(scenePos); });
    QObject::connect(list, &Clip::moved, &m_context,
                     [this](QPointF scenePos) { libraryMove(scenePos); });
    QObject::connect(list, &Clip::released, &m_context,
                     [this](QPointF scenePos) { libraryRelease(scenePos); });
    // When the finger leaves the list, the drag is dropped, so a later move or release neither
    // scrolls nor chooses.
    QObject::connect(list, &Clip::left, &m_context, [this] {
        m_library->dragging = false;
        m_library->pressedRow = -1;
    });
    // A positive delta moves the content down, towards the first row. With the content at -200, a
    // turn of -120 asks for -280; libraryScrollTo keeps the result within the list.
    auto *watch = new WheelWatch(list, [this](int delta) {
        libraryScrollTo(m_stage.node(kPage + u"libraryContent"_s)->y() +
                        delta / 120.0 * kWheelStep);
    });
    list->installSceneEventFilter(watch);
}

void LibraryController::libraryShow()
{
    m_keep.settleReading();
    m_stage.hidePanel(u"page01Top"_s);
    m_stage.showPanel(u"page16Library"_s);
    m_library->trashed.clear();
    m_library->selected.clear();
    m_stage.node(kPage + u"libraryRestoreBtn"_s)->setVisible(false);
    m_stage.node(kPage + u"libraryDeleted"_s)->setVisible(false);
    // The search starts empty; its change fills the list, else the reload does.
    m_stage.input(kPage + u"librarySearchTB"_s)->setText({});
    libraryReload();
}

void LibraryController::libraryBack()
{
    m_stage.hidePanel(u"libraryDeleteWindow"_s);
    m_stage.hidePanel(u"page16Library"_s);
    m_stage.showPanel(u"page01Top"_s);
    // What was deleted stays in the trash: 元に戻す is offered while the screen is up.
    m_library->trashed.clear();
    // Both counters move on so that thumbnails and folder readings still under way are dropped
    // when they arrive, instead of touching deleted rows or filling a list that is no longer up.
    ++m_library->generation;
    ++m_library->listing;
    m_library->listed = false;
    qDeleteAll(m_library->rows);
    m_library->rows.clear();
    m_library->shown.clear();
    m_library->entries.clear();
}

// Without workers, both steps have run by the time this returns. Callers must therefore set
// whatever done relies on before the call, as libraryReload does with its listing number.
void LibraryController::offThread(std::function<void()> work, std::function<void()> done)
{
    if (m_platform.workers) {
        m_platform.workers->run(&m_context, std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

void LibraryController::libraryReload()
{
    if (!m_keep.store) {
        libraryFill();
        return;
    }
    // The folders are read in a worker; the list shows what the last reading found.
    const quint64 listing = ++m_library->listing;
    // Shared by both steps: the work fills the list and the completion takes it over, and it lives
    // until neither holds it.
    auto entries = std::make_shared<QList<ProposalStore::Entry>>();
    // The folder is copied out of the store here, so the work itself does not touch the store.
    offThread([library = m_keep.store->libraryFolder(),
               entries] { *entries = ProposalStore::listLibrary(library); },
              [this, listing, entries] {
                  // If readings 4 and 5 are both under way and 4 arrives last, it no longer equals
                  // the current number and is dropped, so an older state of the folders cannot
                  // replace a newer one.
                  if (listing != m_library->listing)
                      return;
                  m_library->entries = std::move(*entries);
                  m_library->listed = true;
                  libraryFill();
              });
}

// Runs after each scroll and adds only the rows still null. Rows that scroll out of view are kept
// until the next fill.
void LibraryController::libraryMakeRows()
{
    LibraryView &v = *m_library;
    Clip *content = m_stage.clip(kPage + u"libraryContent"_s);
    const qreal pitch = layout::kLibraryRowHeight + layout::kLibraryRowGap;
    // What is in view and one screen below it.
    const int first = std::max(0, int(-content->y() / pitch));
    // With a pitch of 100, a list 600 high and the content at -250, first is 2 (the row cut by the
    // top edge) and last is 2 + 12 + 1 = 15, or the final row if that comes sooner. An empty list
    // gives last = -1 and the loop does not run.
    const int last = std::min(int(v.shown.size()) - 1,
                              first + 2 * int(layout::kLibraryList.height() / pitch) + 1);
    for (int index = first; index <= last; ++index) {
        if (v.rows.at(index))
            continue;
        const design::LibraryRowText &row = v.shown.at(index);
        const QRectF rect = layout::libraryRowRect(index);
        auto *clipRow = new Clip(rowNameOf(index), rect.size(), content);
        clipRow->setPos(rect.topLeft());
        clipRow->setPainter(design::libraryRow(row, row.id == v.selected));
        // The status chip, as a screen reader reads the row.
        clipRow->setProperty(front::kDescription,
                             row.damaged ? u"読み込めません"_s
                                         : design::libraryStatusText(row.exported, row.signedOff));
        v.rows[index] = clipRow;
        if (!row.hasPhoto)
            continue;
        const quint64 generation = v.generation;
        decodeThumbnail(v.photos.at(index), layout::kLibraryThumb.size().toSize(), &m_context,
                        [this, generation, index](const QImage &image) {
                            // A fill or a leave since the request has deleted the row this image
                            // was meant for, and the same index may now be another proposal. The
                            // generation is compared first for that reason.
                            if (generation != m_library->generation ||
                                index >= m_library->rows.size() || !m_library->rows.at(index))
                                return;
                            const QRectF box = layout::kLibraryThumb;
                            // A child of the row, so it scrolls with it and is deleted with it.
                            auto *thumb =
                                new Clip(u"proposalThumb"_s, box.size(), m_library->rows.at(index));
                            thumb->setPos(box.topLeft());
                            thumb->setPainter(art::plan::thumbnail(image));
                        });
    }
}

// Works on the entries already read, so typing in the search does not go to the disk. The rows
// keep the order of the entries.
void LibraryController::libraryFill()
{
    LibraryView &v = *m_library;
    ++v.generation;
    qDeleteAll(v.rows);
    v.rows.clear();
    v.shown.clear();
    v.photos.clear();
    // The row under a pressed finger has just been deleted; with the drag ended, the release that
    // follows chooses nothing.
    v.dragging = false;
    const QString search = m_stage.input(kPage + u"librarySearchTB"_s)->text().trimmed();
    Clip *content = m_stage.clip(kPage + u"libraryContent"_s);
    for (const ProposalStore::Entry &entry : std::as_const(v.entries)) {
        design::LibraryRowText row = rowText(entry);
        // A damaged row has no customer name, so it is listed only while the search is empty.
        if (!search.isEmpty() && !row.customer.contains(search, Qt::CaseInsensitive))
            continue;
        v.shown << std::move(row);
        v.photos << entry.photoPath;
    }
    // One null per shown entry, so that libraryMakeRows can index rows before their clips exist.
    v.rows.fill(nullptr, v.shown.size());
    const auto isShown = [&v](const QString &id) {
        return std::any_of(v.shown.cbegin(), v.shown.cend(),
                           [&id](const design::LibraryRowText &r) { return r.id == id; });
    };
    // A choice the search has hidden is dropped, so that opening or deleting cannot act on a
    // proposal out of sight.
    if (!isShown(v.selected))
        v.selected.clear();
    const qsizetype count = v.shown.size();
    // There is no gap after the last row: with rows of 90 and gaps of 10, three rows make 290. No
    // rows would make -10, hence the floor of 0.
    content->setSize({layout::kLibraryList.width(),
                      std::max(count * (layout::kLibraryRowHeight + layout::kLibraryRowGap) -
                                   layout::kLibraryRowGap,
                               0.0)});
    m_stage.label(kPage + u"libraryEmpty"_s)->setText(design::libraryEmptyText(search));
    m_stage.node(kPage + u"libraryEmpty"_s)->setVisible(count == 0 && (v.listed || !m_keep.store));
    m_stage.label(kPage + u"libraryCount"_s)
        ->setText(v.entries.isEmpty() ? QString()
                                      : u"%1件 / 全%2件"_s.arg(count).arg(v.entries.size()));
    // Must follow the sizing above, since the scroll range comes from the content's height. It
    // also builds the first rows.
    libraryScrollTo(0);
    libraryShowSelection();
}

// A damaged proposal can be chosen and deleted, but not opened or revised.
void LibraryController::libraryShowSelection()
{
    const LibraryView &v = *m_library;
    const auto it =
        std::find_if(v.shown.cbegin(), v.shown.cend(),
                     [&v](const design::LibraryRowText &r) { return r.id == v.selected; });
    const bool chosen = it != v.shown.cend();
    const bool readable = chosen && !it->damaged;
    m_stage.label(kPage + u"librarySelection"_s)
        ->setText(chosen ? design::librarySelectionText(*it) : u"一覧から提案書を選んでください"_s);
    m_stage.node(kPage + u"libraryOpenBtn"_s)->setEnabled(readable);
    m_stage.node(kPage + u"libraryReviseBtn"_s)->setEnabled(readable);
    m_stage.node(kPage + u"libraryDeleteBtn"_s)->setEnabled(chosen);
    // Rows not yet made are skipped; libraryMakeRows paints them with the choice of that moment.
    for (qsizetype k = 0; k < v.rows.size(); ++k)
        if (Clip *row = v.rows.at(k))
            row->setPainter(design::libraryRow(v.shown.at(k), v.shown.at(k).id == v.selected));
}

QStringList LibraryController::libraryRowIds() const
{
    QStringList ids;
    for (const design::LibraryRowText &row : std::as_const(m_library->shown))
        ids << row.id;
    return ids;
}

QString LibraryController::librarySelected() const
{
    return m_library->selected;
}

void LibraryController::librarySelect(int index)
{
    if (index < 0 || index >= m_library->shown.size())
        return;
    m_library->selected = m_library->shown.at(index).id;
    libraryShowSelection();
}

// Only rows with a clip can be hit; a point on none of them gives -1.
int LibraryController::libraryRowAt(QPointF scenePos) const
{
    for (int k = 0; k < m_library->rows.size(); ++k)
        if (m_library->rows.at(k) && m_library->rows.at(k)->sceneBoundingRect().contains(scenePos))
            return k;
    return -1;
}

void LibraryController::libraryScrollTo(qreal y)
{
    Clip *content = m_stage.clip(kPage + u"libraryContent"_s);
    const qreal viewHeight = layout::kLibraryList.height();
    const qreal contentHeight = content->size().height();
    // The content's y runs from 0 at the top down to this. A list 600 high with 1500 of content
    // gives -900; content shorter than the list gives 0, so it cannot be scrolled.
    const qreal lowest = std::min(0.0, viewHeight - contentHeight);
    content->setY(std::clamp(y, lowest, 0.0));
    Clip *bar = m_stage.clip(kPage + u"libraryScrollBar"_s);
    bar->setVisible(contentHeight > viewHeight);
    if (contentHeight > viewHeight) {
        // With the same 600 and 1500 the bar is 240 long, and at y = -450 the share is 0.5, which
        // puts it 180 below the list's top. The floor of 48 keeps it visible for very long lists.
        const qreal length = std::max(48.0, viewHeight * viewHeight / contentHeight);
        const qreal share = lowest < 0 ? content->y() / lowest : 0;
        bar->setSize({bar->size().width(), length});
        bar->setY(layout::kLibraryList.top() + share * (viewHeight - length));
    }
    libraryMakeRows();
}

void LibraryController::libraryPress(QPointF scenePos)
{
    LibraryView &v = *m_library;
    v.dragging = true;
    v.moved = false;
    v.pressPos = scenePos;
    v.grabY = m_stage.node(kPage + u"libraryContent"_s)->y();
    v.pressedRow = libraryRowAt(scenePos);
}

void LibraryController::libraryMove(QPointF scenePos)
{
    LibraryView &v = *m_library;
    if (!v.dragging)
        return;
    // Once set, this stays until the next press: a finger that drags and returns to where it began
    // does not choose a row.
    if (!v.moved && QLineF(scenePos, v.pressPos).length() > kDragSlop)
        v.moved = true;
    if (v.moved)
        libraryScrollTo(v.grabY + scenePos.y() - v.pressPos.y());
}

void LibraryController::libraryRelease(QPointF scenePos)
{
    LibraryView &v = *m_library;
    const bool tapped = v.dragging && !v.moved;
    v.dragging = false;
    const int pressed = std::exchange(v.pressedRow, -1);
    // A tap must end on the row it began on.
    if (tapped && pressed >= 0 && libraryRowAt(scenePos) == pressed)
        librarySelect(pressed);
}

// kept must not refer into the view's entries, because libraryBack clears them before the hook
// reads it. libraryBack also shows the top page, which is why that page is hidden only afterwards.
void LibraryController::openKept(const Proposal &kept)
{
    m_stage.hidePanel(u"libraryDeleteWindow"_s);
    m_stage.hidePanel(u"page16Library"_s);
    libraryBack();
    m_stage.hidePanel(u"page01Top"_s);
    // The same path as the resume: the stage is put back from the document.
    m_hooks.open(kept);
}

void LibraryController::libraryOpen()
{
    const QString id = m_library->selected;
    if (id.isEmpty() || !m_keep.store || !m_stage.node(kPage + u"libraryOpenBtn"_s)->isEnabled())
        return;
    // Read again from the store rather than taken from the list, whose entry may be older than the
    // file.
    const ProposalStore::Loaded loaded = m_keep.store->open(id);
    if (loaded.status != ProposalStore::Loaded::Status::Ok) {
        qWarning("kept proposal %s cannot be opened: %s", qPrintable(id), qPrintable(loaded.error));
        // Listed again, as it now reads: damaged.
        libraryReload();
        return;
    }
    openKept(loaded.proposal);
}

void LibraryController::libraryRevise()
{
    const QString id = m_library->selected;
    if (id.isEmpty() || !m_keep.store || !m_stage.node(kPage + u"libraryReviseBtn"_s)->isEnabled())
        return;
    QString error;
    const QString revised = m_keep.store->revise(id, m_platform.clock->now(), &error);
    // An empty id means that no revision was made. The check below counts on a default Loaded not
    // having the status Ok.
    const ProposalStore::Loaded loaded =
        revised.isEmpty() ? ProposalStore::Loaded{} : m_keep.store->open(revised);
    if (loaded.status != ProposalStore::Loaded::Status::Ok) {
        qWarning("no revision of %s: %s", qPrintable(id), qPrintable(error));
        // Told as a failed keep is; the earlier revision is as it was.
        tellNotKept(m_stage);
        libraryReload();
        return;
    }
    openKept(loaded.proposal);
}

void LibraryController::libraryDeleteAsk()
{
    // Nothing is removed by a single tap: the window asks first.
    if (m_library->selected.isEmpty() || !m_stage.node(kPage + u"libraryDeleteBtn"_s)->isEnabled())
        return;
    m_stage.showPanel(u"libraryDeleteWindow"_s);
}

void LibraryController::libraryDeleteCancel()
{
    m_stage.hidePanel(u"libraryDeleteWindow"_s);
}

void LibraryController::libraryDeleteOK()
{
    m_stage.hidePanel(u"libraryDeleteWindow"_s);
    LibraryView &v = *m_library;
    // Looked up again at the confirmation: if a refill has dropped the choice while the window was
    // asking, nothing is deleted.
    const auto it =
        std::find_if(v.shown.cbegin(), v.shown.cend(),
                     [&v](const design::LibraryRowText &r) { return r.id == v.selected; });
    if (it == v.shown.cend() || !m_keep.store)
        return;
    const design::LibraryRowText row = *it;
    QString error;
    if (!m_keep.store->trash(row.id, m_platform.clock->now(), &error)) {
        qWarning("%s", qPrintable(error));
        tellNotKept(m_stage);
        return;
    }
    // Noted only after the store has moved it, so that a restore is offered just for what really
    // went to the trash.
    v.trashed << row.id;
    v.selected.clear();
    m_stage.label(kPage + u"libraryDeleted"_s)->setText(design::libraryDeletedText(row));
    m_stage.node(kPage + u"libraryDeleted"_s)->setVisible(true);
    m_stage.node(kPage + u"libraryRestoreBtn"_s)->setVisible(true);
    libraryReload();
}

void LibraryController::libraryRestore()
{
    LibraryView &v = *m_library;
    if (v.trashed.isEmpty() || !m_keep.store)
        return;
    // The last deleted comes back first: after deleting A and then B, the first restore returns B
    // and the second A. A failed restore leaves the id in the list, so it can be tried again.
    const QString id = v.trashed.last();
    QString error;
    if (!m_keep.store->restore(id, &error)) {
        qWarning("%s", qPrintable(error));
        tellNotKept(m_stage);
        return;
    }
    v.trashed.removeLast();
    m_stage.node(kPage + u"libraryDeleted"_s)->setVisible(false);
    m_stage.node(kPage + u"libraryRestoreBtn"_s)->setVisible(!v.trashed.isEmpty());
    // Set before the reload so that libraryFill finds the restored row and keeps it chosen, unless
    // the search hides it.
    v.selected = id;
    libraryReload();
}

} // namespace zyv
