// The proposal export: pages rendered from stacks of panels into PNG files.
#include "app/ProposalApp.h"
#include "design/Screens.h"
#include "output/ExportNames.h"
#include "platform/stage/StageView.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Paints an item and its shown descendants with the painter's device as the page,
// leaving the scene untouched: nothing else on the stage is drawn.
void paintTree(QPainter *painter, QGraphicsItem *item, const QTransform &toPage)
{
    painter->save();
    // Replaces the painter's transform instead of adding to it, so toPage must already hold the
    // whole way from item to page; the recursion below builds it up for each child.
    painter->setWorldTransform(toPage);
    // The painter still carries the parent's opacity here, so values multiply down the tree: 0.5
    // inside 0.5 paints at 0.25.
    painter->setOpacity(painter->opacity() * item->opacity());
    const QList<QGraphicsItem *> children = item->childItems(); // in stacking order
    const auto behind = [](const QGraphicsItem *c) {
        return c->zValue() < 0 || (c->flags() & QGraphicsItem::ItemStacksBehindParent);
    };
    const auto paintChildren = [&](bool below) {
        for (QGraphicsItem *child : children) {
            // Visibility is asked relative to this item, so the children of a panel hidden on the
            // stage can still be painted.
            if (behind(child) != below || !child->isVisibleTo(item))
                continue;
            paintTree(painter, child, child->itemTransform(item) * toPage);
        }
    };
    // Set after the transform, since the shape is in item coordinates, and intersected so that an
    // ancestor's clip still holds.
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    paintChildren(true);
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        // A second save keeps the item's own clip, and any pen or brush its paint() sets, away
        // from the children painted after it.
        painter->save();
        if (item->flags() & QGraphicsItem::ItemClipsToShape)
            painter->setClipPath(item->shape(), Qt::IntersectClip);
        // No view supplies an option here; the full bounding rectangle is marked as exposed so
        // that items drawing only the exposed part come out whole.
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        item->paint(painter, &option, nullptr);
        painter->restore();
    }
    paintChildren(false);
    painter->restore();
}

// The item at its own origin: its offset on the stage dropped, its zoom and turn kept.
QTransform atOrigin(const QGraphicsItem *item)
{
    // For an item at (300, 200) with zoom 2, its origin lands on (0, 0) and its point (10, 0) on
    // (20, 0).
    const QPointF at = item->scenePos();
    return item->sceneTransform() * QTransform::fromTranslate(-at.x(), -at.y());
}

// Writes beside the target and renames over it, so that a failed write leaves no
// broken page behind.
bool writePng(const QString &path, const QImage &canvas)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!canvas.save(&file, "PNG")) {
        // After cancelWriting, commit discards the temporary file and leaves an existing target as
        // it was.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace

void ProposalApp::onSaveBtnDown()
{
    node(u"saveAlertWindow"_s)->setVisible(true);
    // Set before the delay, so the flag also covers the wait until save() runs; save() clears it.
    m_exporting = true;
    // Later, so that the notice reaches the screen before the export holds it.
    m_platform.clock->singleShot(30, this, [this] { save(); });
}

void ProposalApp::save()
{
    // Read once, so that folder and printed date agree even when the export runs past midnight.
    const QDateTime now = m_platform.clock->now();
    const QString client = exportClientLine(clientName);
    label(u"sheetHeader/headerClientTb"_s)->setText(client);
    label(u"hyoushi/hyoushiClientTb"_s)->setText(client);
    const QString folder = exportFolder(m_platform.home->path(), clientName, now);
    const QString date = exportDateText(now.date());
    const QString tanto = exportTantoLine(shitenName, tantoName);
    for (const QString &panel : {u"sheetHeader/header"_s, u"hyoushi/hyoushi"_s}) {
        label(panel + u"DateTb"_s)->setText(date);
        label(panel + u"ShameiTb"_s)->setText(kashaName);
        label(panel + u"TantoTb"_s)->setText(tanto);
    }

    bool written = true;
    const QList<ExportPage> pages = exportPages(CeilHgihMode);
    preparePrintPages();
    for (const ExportPage &page : pages) {
        // A page without a title leaves the header text of the page before it.
        if (!page.title.isEmpty())
            label(u"sheetHeader/headerTitleTb"_s)->setText(page.title);
        // The position in the list, counted from 1, is passed here; it is separate from
        // page.number, which selects the layers to paint.
        preparePrintPage(page, int(&page - pages.data()) + 1, int(pages.size()));
        if (page.conditions != ExportConditions::Kept) {
            const ConditionLines lines = exportConditionLines(page.conditions, exportSetPoints());
            label(u"sisanJyoken/jyoken1"_s)->setText(lines.jyoken1);
            label(u"sisanJyoken/jyoken2"_s)->setText(lines.jyoken2);
        }
        // The pages share one set of graph nodes, so these must be in place before this page is
        // painted.
        arrangeExportGraphs(int(page.graphs));
        QImage canvas(page.size, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is written.
            QPainter painter(&canvas);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                                   QPainter::TextAntialiasing);
            paintExportPage(&painter, page.number, page.size.height(), page.keisaiShown);
        }
        // Stops at the first failure with break, not return, so that the screen is still restored
        // below. Pages already written stay in the folder.
        if (!writePng(folder + u'/' + exportFileName(clientName, page.suffix), canvas)) {
            written = false;
            break;
        }
    }
    restoreScreenAfterPrint();

    node(u"saveAlertWindow"_s)->setVisible(false);
    if (written) {
        node(u"saveFinishWindow"_s)->setVisible(true);
        // The success notice closes itself after a second; the error notice stays until
        // returnSaveErrorWindow.
        m_platform.clock->singleShot(1000, this, [this] { saveComplete(); });
    } else {
        node(u"saveErrorWindow"_s)->setVisible(true);
    }
    // The last page may have left the graphs arranged for another season, so a seasonal screen
    // that is showing gets its own arrangement back.
    if (isPanelShown(u"setsudenNatsu"_s))
        arrangeExportGraphs(int(ExportGraphs::Summer));
    else if (isPanelShown(u"setsudenFuyu"_s))
        arrangeExportGraphs(int(ExportGraphs::Winter));
    // Cleared before the signal, so listeners find the export over. The signal is sent after a
    // failure too.
    m_exporting = false;
    emit exportFinished();
}

void ProposalApp::saveComplete()
{
    node(u"saveFinishWindow"_s)->setVisible(false);
}

void ProposalApp::returnSaveErrorWindow()
{
    node(u"saveErrorWindow"_s)->setVisible(false);
}

void ProposalApp::arrangeExportGraphs(int arrangement)
{
    // Summer and winter graphs use the same place, so one season is parked when the other is
    // shown; the annual page shows both, power and fee each in a column of its own.
    switch (ExportGraphs(arrangement)) {
    case ExportGraphs::Summer:
        placeGraphs(u"Natsu"_s, ShisanGraphX, ShisanPowerGraphY, ShisanFeeGraphY);
        parkGraphs(u"Fuyu"_s);
        break;
    case ExportGraphs::Winter:
        placeGraphs(u"Fuyu"_s, ShisanGraphX, ShisanPowerGraphY, ShisanFeeGraphY);
        parkGraphs(u"Natsu"_s);
        break;
    case ExportGraphs::Annual:
        node(u"pageGraph/powerGraphFuyu"_s)
            ->setPos(ShisanTsunenPowerGraphX, ShisanTsunenGraphFuyuY);
        node(u"pageGraph/feeGraphFuyu"_s)->setPos(ShisanTsunenFeeGraphX, ShisanTsunenGraphFuyuY);
        node(u"pageGraph/powerGraphNatsu"_s)
            ->setPos(ShisanTsunenPowerGraphX, ShisanTsunenGraphNatsuY);
        node(u"pageGraph/feeGraphNatsu"_s)->setPos(ShisanTsunenFeeGraphX, ShisanTsunenGraphNatsuY);
        break;
    case ExportGraphs::Kept:
        break;
    }
}

void ProposalApp::paintExportPage(QPainter *painter, int number, int height, bool keisaiShown)
{
    enum Place
    {
        Origin,   // at the panel's own origin, wherever it stands on the stage
        OnScreen, // where and as the stage shows it
    };
    struct Layer
    {
        const char16_t *name;
        Place place;
    };
    const Layer header{u"sheetHeader", Origin};
    QList<Layer> layers;
    // List order is painting order: later layers cover earlier ones, which is why the header comes
    // last.
    switch (number) {
    case 1:
        layers = {{u"hyoushi", Origin}};
        break;
    case 2:
        layers = {
            {u"setsudenInput", Origin}, {u"setsudenNatsu", Origin}, {u"pageGraph", Origin}, header};
        break;
    case 3:
        layers = {
            {u"setsudenInput", Origin}, {u"setsudenFuyu", Origin}, {u"pageGraph", Origin}, header};
        break;
    case 4:
        layers = {{u"setsudenTsunen", Origin}, {u"pageGraph", Origin}, header};
        break;
    case 5:
        layers = {{u"ctnMitsumori", Origin}, header};
        break;
    case 6:
        layers = {{u"containerPhoto", OnScreen}, {u"photo_mask", Origin}, {u"planLegend", Origin},
                  {u"container2", Origin},       {u"container3", Origin}, {u"memori0m", OnScreen},
                  {u"memori10m", OnScreen},      {u"sq", OnScreen},       header};
        break;
    default:
        layers = {{u"containerPhoto", OnScreen},
                  {u"memori0m", OnScreen},
                  {u"memori10m", OnScreen},
                  {u"sq", OnScreen},
                  {u"photo_mask", Origin}};
        break;
    }
    for (const Layer &layer : layers) {
        QGraphicsObject *item = node(QString::fromUtf16(layer.name));
        // A layer hidden on the stage is left out; whatever prepares the page decides this through
        // visibility. OnScreen layers keep their stage offset, so photo, scale marks and sq stay
        // aligned with each other.
        if (item->isVisible())
            paintTree(painter, item,
                      layer.place == Origin ? atOrigin(item) : item->sceneTransform());
    }
    // The conditions block lies below the content: in the band that the taller
    // estimate pages have below the stage, or, where the content fills the stage,
    // as a compact band along the bottom edge. The notice goes with it.
    QGraphicsObject *conditions = node(u"sisanJyoken"_s);
    QGraphicsObject *keisai = node(u"keisai"_s);
    // On a taller page the block's origin moves to y = kStageHeight, just under the stage content.
    // It is painted without a visibility check, unlike the layers above.
    if (height > kStageHeight) {
        paintTree(painter, conditions,
                  atOrigin(conditions) * QTransform::fromTranslate(0, kStageHeight));
        if (keisaiShown)
            paintTree(painter, keisai, keisai->sceneTransform());
    } else {
        QStringList lines = {label(u"sisanJyoken/jyoken1"_s)->text(),
                             label(u"sisanJyoken/jyoken2"_s)->text()};
        if (keisaiShown)
            lines.append(label(u"keisai"_s)->text());
        // Blank lines are dropped before counting, because the band is sized by the number of
        // lines; with none left, no band is drawn.
        lines.removeAll(QString());
        if (!lines.isEmpty())
            design::paintCompactConditions(
                painter,
                design::compactConditionsBand(QSizeF(kStageWidth, height), int(lines.size())),
                lines);
    }
}

} // namespace zyv
