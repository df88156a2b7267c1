// Pages as a printed proposal: what changes on the stage while the pages are
// rendered, and only then.
#include "design/Screens.h"
#include "estimate/CountTransfer.h"
#include "model/ExportNames.h"
#include "model/PlanLegend.h"
#include "model/Quotation.h"
#include "model/QuotationPrint.h"
#include "output/ExportController.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The panels drawn into pages whose buttons only the screen needs.
const QStringList kPagePanels = {
    u"hyoushi"_s,        u"setsudenInput"_s, u"setsudenNatsu"_s, u"setsudenFuyu"_s,
    u"setsudenTsunen"_s, u"pageGraph"_s,     u"ctnMitsumori"_s,  u"container2"_s,
    u"container3"_s,     u"sheetHeader"_s,   u"sisanJyoken"_s,
};

// Walks the tree below the item and adds the buttons that are visible now. Hidden ones are left
// out because restoreScreenAfterPrint shows everything in the list, and would otherwise reveal
// buttons that the screen had hidden.
void collectButtons(QGraphicsItem *item, QList<QGraphicsObject *> &buttons)
{
    for (QGraphicsItem *child : item->childItems()) {
        auto *clip = qobject_cast<Clip *>(child->toGraphicsObject());
        if (clip && clip->buttonMode()) {
            if (clip->isVisible())
                buttons.append(clip);
            // The search stops at a button, shown or not: hiding an item hides its children with
            // it.
            continue;
        }
        collectButtons(child, buttons);
    }
}

} // namespace

// Reads the four picked temperatures; an item that carries no number counts as 0.
ExportSetPoints ExportController::exportSetPoints() const
{
    const auto degrees = [this](const QString &path) {
        return m_hooks.pickedItem(path).data.value_or(0);
    };
    // The values are matched by position, so their order must follow the members of
    // ExportSetPoints.
    return {degrees(u"setsudenNatsu/CbTempBf"_s), degrees(u"setsudenNatsu/CbTempAf"_s),
            degrees(u"setsudenFuyu/CbTempBf"_s), degrees(u"setsudenFuyu/CbTempAf"_s)};
}

// Puts the stage into its printed state, to be undone by restoreScreenAfterPrint. The two must
// alternate: a second call in between would clear m_printHidden, find the buttons already hidden,
// and so lose track of what to show again.
void ExportController::preparePrintPages()
{
    // Covers every drop-down in the scene, not only those of kPagePanels, and the restore goes
    // over the same set.
    for (QGraphicsItem *item : m_scene.items())
        if (auto *dd = qobject_cast<DropDown *>(item->toGraphicsObject()))
            dd->setPrintMode(true);
    m_printHidden.clear();
    for (const QString &panel : kPagePanels)
        collectButtons(m_stage.node(panel), m_printHidden);
    for (QGraphicsObject *button : std::as_const(m_printHidden))
        button->setVisible(false);

    const QList<int> pacCounts = m_hooks.placedPacCounts();
    const QList<int> fanCounts = m_hooks.placedFanCounts();
    QList<int> leftOutFans, leftOutPacs;
    // Splits the left-out kinds into fans and the others, as the legend takes them in separate
    // lists.
    for (const LeftOutKind &left : leftOutKinds(pacCounts, fanCounts))
        (left.fan ? leftOutFans : leftOutPacs).append(left.kind);
    // Has to follow the clearing of m_printHidden, because it adds the table's items to the same
    // list. Buttons hidden above are no longer visible, so it does not add them twice.
    printFittingsList();
    m_stage.clip(u"planLegend"_s)
        ->setPainter(design::planLegendPainter(
            planLegendEntries(pacCounts, fanCounts, m_catalogue, leftOutFans, leftOutPacs)));
}

// The printed quotation lists only the fittings with a count, each named: the
// screen's table gives way to that list while the pages are drawn.
void ExportController::printFittingsList()
{
    Clip *list = m_stage.clip(u"ctnMitsumori/buzaiPrintList"_s);
    QGraphicsItem *sheet = list->parentItem();
    // Mapped to the sheet's coordinates, the ones in which the children's rectangles are compared
    // below.
    const QRectF area = list->mapRectToParent(list->boundingRect());
    for (QGraphicsItem *child : sheet->childItems()) {
        QGraphicsObject *object = child->toGraphicsObject();
        // An item gives way when the centre of its rectangle lies in the list's area, so one that
        // only overlaps the edge stays. Items already hidden are passed over, so that the restore
        // does not show them.
        if (!object || object == list || !object->isVisible() ||
            !area.contains(child->mapRectToParent(child->boundingRect()).center()))
            continue;
        object->setVisible(false);
        m_printHidden.append(object);
    }
    // The list is computed from the quotation input of this moment, while the subtotal is the text
    // its label shows, so that label must be up to date before the pages are prepared.
    const QuotationInput in = m_hooks.quotationInput();
    list->setPainter(design::fittingsPrintPainter(
        printedFittings(in, computeQuotation(in, m_catalogue), m_catalogue),
        m_stage.label(u"ctnMitsumori/tbBuzaiSyoukei"_s)->text()));
    list->setVisible(true);
}

// Called for each page before it is drawn: the header is one shared node, and its number changes
// from page to page.
void ExportController::preparePrintPage(const ExportPage &page, int count)
{
    m_stage.label(u"sheetHeader/headerPageTb"_s)->setText(exportPageNumberText(page, count));
}

// Undoes preparePrintPages and puts the pending texts back on the quotation.
void ExportController::restoreScreenAfterPrint()
{
    for (QGraphicsItem *item : m_scene.items())
        if (auto *dd = qobject_cast<DropDown *>(item->toGraphicsObject()))
            dd->setPrintMode(false);
    // Each of these was visible when it was hidden, so showing them all gives back the earlier
    // state.
    for (QGraphicsObject *button : std::as_const(m_printHidden))
        button->setVisible(true);
    // Emptied so that a further call cannot show items that the screen has hidden since.
    m_printHidden.clear();
    m_stage.node(u"ctnMitsumori/buzaiPrintList"_s)->setVisible(false);
    // The number and dates belong to the export's pages; the screen says when they come.
    m_stage.label(u"ctnMitsumori/tbMitsumoriNo"_s)->setText(design::quotationNumberPending());
    m_stage.label(u"ctnMitsumori/tbYukoKigen"_s)->setText(design::quotationValidityPending());
}

} // namespace zyv
