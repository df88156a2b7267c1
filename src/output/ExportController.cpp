// The proposal export: pages rendered from stacks of panels, written as PNG files
// and as one PDF. The scene is drawn on the user-interface thread in one pass; the
// files are encoded and written off it, so that the screen stays alive meanwhile.
#include "output/ExportController.h"
#include "design/Screens.h"
#include "model/ExportNames.h"
#include "model/ProposalStore.h"
#include "model/QuotationPrint.h"
#include "output/OffThread.h"
#include "output/PdfText.h"
#include "output/PngEncoder.h"
#include "platform/Files.h"
#include "platform/Printers.h"
#include "platform/stage/StageView.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

using namespace Qt::StringLiterals;

namespace zyv {

// A photo as a page shows it: drawn beneath the page's vectors, from the decoded
// image, with the transform, opacity and clip it had when the page was recorded.
struct PagePhoto
{
    QImage image;
    QRectF target; // in the item's coordinates
    QTransform toPage;
    qreal opacity = 1;
    QPainterPath clip; // in page coordinates; empty: none
    bool clipped = false;
    // For a document: the part on the page at its shown resolution, made beforehand.
    QImage shownImage;
    QRectF shownTarget;
};

// One page, recorded on the user-interface thread and drawn later on any thread:
// the photo beneath (the photo layer is the bottom layer of every page that holds
// one), everything else as recorded vectors.
struct PageDrawing
{
    QSize size;
    QPicture vectors;
    QList<PagePhoto> photos;
    // Copies share the recording, which is played by one thread at a time: a
    // recording's first play checks all of its bytes, and a copy of its own would
    // check them again.
    std::shared_ptr<std::mutex> playing = std::make_shared<std::mutex>();
    // The recording's bytes, taken once it is made: reading them needs no play, nor
    // the lock of one.
    QByteArrayView bytes;
};

// The copy of the document beside the pages, its bytes made while the pages are.
struct DocumentCopy
{
    QByteArray photo; // empty: the document has none
    QByteArray json;
    std::optional<ExportFailure> failure;
};

// One export: every file's name and bytes, captured on the user-interface thread
// before anything is written, so that nothing arriving meanwhile changes them.
struct ExportRun
{
    QString clientName;
    QStringList paths;               // in the order of writing: the pages, then the PDF
    std::vector<QByteArray> bytes;   // each filled by its own encoding job
    std::vector<bool> encoded;       // user-interface thread only
    std::vector<ExportFailure> fail; // an encoding job's failure, if any
    // The document that made the pages, as exported, written after the PDF as
    // part of the last step, with the photo it names.
    Proposal document;
    QString documentPath;
    QString photoPath;
    std::shared_ptr<DocumentCopy> copy; // null until its bytes are made
    int written = 0;
    bool recording = true; // no file is written while the pages are still recorded
    bool writing = false;
    bool over = false;
};

namespace {

// Turns the item caches off below the given items while it lives, and puts them
// back: a cached item is drawn from a pixmap, and the PDF must keep its vectors.
class CachesOff
{
public:
    explicit CachesOff(const QList<QGraphicsItem *> &roots)
    {
        for (QGraphicsItem *root : roots)
            switchOff(root);
    }
    ~CachesOff()
    {
        for (const auto &[item, mode] : m_saved)
            item->setCacheMode(mode);
    }
    CachesOff(const CachesOff &) = delete;
    CachesOff &operator=(const CachesOff &) = delete;

private:
    void switchOff(QGraphicsItem *item)
    {
        if (item->cacheMode() != QGraphicsItem::NoCache) {
            m_saved.push_back({item, item->cacheMode()});
            item->setCacheMode(QGraphicsItem::NoCache);
        }
        for (QGraphicsItem *child : item->childItems())
            switchOff(child);
    }
    std::vector<std::pair<QGraphicsItem *, QGraphicsItem::CacheMode>> m_saved;
};

// libdeflate's level 1 or 2, whichever is faster on the page, with the Sub and Up
// filters: about the bytes of the PNG writer's default level (a photo's grain does
// not compress at any level), in a third of the instructions of level 6
// (bench-export).
constexpr int kPngLevel = kPngLevelByContent;
constexpr int kPngFilters = 2;

// Every panel that a page draws.
constexpr const char16_t *kExportLayers[] = {
    u"hyoushi",     u"setsudenInput", u"setsudenNatsu",  u"setsudenFuyu", u"setsudenTsunen",
    u"pageGraph",   u"ctnMitsumori",  u"containerPhoto", u"photo_mask",   u"planLegend",
    u"container2",  u"container3",    u"memori0m",       u"memori10m",    u"sq",
    u"sheetHeader", u"sisanJyoken",   u"keisai",
};

// While a page is recorded, its photos go here instead of into the recording.
thread_local QList<PagePhoto> *t_photos = nullptr;

void recordPhoto(QPainter *painter, const QGraphicsPixmapItem *item)
{
    const QPixmap &pixmap = item->pixmap();
    if (pixmap.isNull() || !t_photos)
        return;
    PagePhoto photo;
    photo.image = pixmap.toImage();
    photo.target = QRectF(item->offset(), pixmap.deviceIndependentSize());
    photo.toPage = painter->worldTransform();
    photo.opacity = painter->opacity();
    photo.clipped = painter->hasClipping();
    if (photo.clipped)
        photo.clip = painter->worldTransform().map(painter->clipPath());
    t_photos->append(photo);
}

// Paints an item and its shown descendants with the painter's device as the page,
// leaving the scene untouched: nothing else on the stage is drawn.
void paintTree(QPainter *painter, QGraphicsItem *item, const QTransform &toPage)
{
    painter->save();
    painter->setWorldTransform(toPage);
    painter->setOpacity(painter->opacity() * item->opacity());
    const QList<QGraphicsItem *> children = item->childItems(); // in stacking order
    const auto behind = [](const QGraphicsItem *c) {
        return c->zValue() < 0 || (c->flags() & QGraphicsItem::ItemStacksBehindParent);
    };
    const auto paintChildren = [&](bool below) {
        for (QGraphicsItem *child : children) {
            if (behind(child) != below || !child->isVisibleTo(item))
                continue;
            paintTree(painter, child, child->itemTransform(item) * toPage);
        }
    };
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    paintChildren(true);
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        painter->save();
        if (item->flags() & QGraphicsItem::ItemClipsToShape)
            painter->setClipPath(item->shape(), Qt::IntersectClip);
        const auto *photo = qgraphicsitem_cast<const QGraphicsPixmapItem *>(item);
        if (photo && t_photos) {
            recordPhoto(painter, photo);
        } else {
            QStyleOptionGraphicsItem option;
            option.exposedRect = item->boundingRect();
            option.rect = option.exposedRect.toAlignedRect();
            item->paint(painter, &option, nullptr);
        }
        painter->restore();
    }
    paintChildren(false);
    painter->restore();
}

// The item at its own origin: its offset on the stage dropped, its zoom and turn kept.
QTransform atOrigin(const QGraphicsItem *item)
{
    const QPointF at = item->scenePos();
    return item->sceneTransform() * QTransform::fromTranslate(-at.x(), -at.y());
}

void setPageRenderHints(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                            QPainter::TextAntialiasing);
}

void beginPhoto(QPainter *painter, const PagePhoto &photo)
{
    painter->setWorldTransform(photo.toPage, true);
    painter->setOpacity(photo.opacity);
    if (photo.clipped)
        painter->setClipPath(photo.toPage.inverted().map(photo.clip));
}

// The part of an image as QImage::copy gives it, but reading the image's own pixels
// where the part lies inside it: two pages scaling full-size copies at once made
// the export's peak memory. The image must outlive what is made from the part.
QImage sharedPart(const QImage &image, const QRect &rect)
{
    if (!image.rect().contains(rect) || image.depth() < 8 || image.colorCount() > 0)
        return image.copy(rect);
    QImage part(image.constScanLine(rect.y()) + qsizetype(rect.x()) * (image.depth() / 8),
                rect.width(), rect.height(), image.bytesPerLine(), image.format());
    part.setDotsPerMeterX(image.dotsPerMeterX());
    part.setDotsPerMeterY(image.dotsPerMeterY());
    part.setDevicePixelRatio(image.devicePixelRatio());
    for (const QString &key : image.textKeys())
        part.setText(key, image.text(key));
    return part;
}

// The part of a photo that its page shows, in the item's coordinates, on whole pixels.
QRectF shownPart(const PagePhoto &photo, QSize page)
{
    QRectF seen(QPointF(), page);
    if (photo.clipped)
        seen &= photo.clip.boundingRect();
    return QRectF((photo.toPage.inverted().mapRect(seen) & photo.target).toAlignedRect()) &
           photo.target;
}

// The photos in a document: of each only the part on its page, at the resolution it
// is shown with there (never more than its own), instead of the whole decoded image.
// Pages that show the same part of the same photo (the plan and the drawing) share
// one image, at the larger of their resolutions, which the document then holds once.
void prepareShownPhotos(QList<PageDrawing> &pages)
{
    struct Shown
    {
        PagePhoto *photo;
        qreal scale;
    };
    std::vector<Shown> shown;
    for (PageDrawing &page : pages)
        for (PagePhoto &photo : page.photos) {
            photo.shownTarget = shownPart(photo, page.size);
            photo.shownImage = QImage();
            if (!photo.shownTarget.isEmpty())
                shown.push_back({&photo, std::sqrt(std::abs(photo.toPage.determinant()))});
        }
    const auto same = [](const PagePhoto &a, const PagePhoto &b) {
        return a.image.cacheKey() == b.image.cacheKey() && a.shownTarget == b.shownTarget;
    };
    for (size_t k = 0; k < shown.size(); ++k) {
        const PagePhoto &photo = *shown[k].photo;
        if (!photo.shownImage.isNull())
            continue; // made with an earlier page's
        qreal scale = shown[k].scale;
        for (size_t j = k + 1; j < shown.size(); ++j)
            if (same(*shown[j].photo, photo))
                scale = std::max(scale, shown[j].scale);
        const QSizeF pixels = photo.shownTarget.size() * std::min<qreal>(scale, 1.0);
        // A photo shown whole is scaled from itself: a copy of a camera's picture
        // costs more than its scaling.
        const QRect source = photo.shownTarget.translated(-photo.target.topLeft()).toAlignedRect();
        const bool whole = source == photo.image.rect();
        const QImage part = whole ? photo.image : sharedPart(photo.image, source);
        QImage image = part.convertToFormat(QImage::Format_RGB32)
                           .scaled(pixels.toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
        // Nothing was made from a part at its own size and format: it must own its pixels.
        if (!whole && image.constBits() == part.constBits())
            image = photo.image.copy(source);
        for (size_t j = k; j < shown.size(); ++j)
            if (j == k || same(*shown[j].photo, photo))
                shown[j].photo->shownImage = image;
    }
}

void drawPhotoAsShown(QPainter *painter, const PagePhoto &photo)
{
    if (photo.shownImage.isNull())
        return;
    painter->save();
    beginPhoto(painter, photo);
    painter->drawImage(photo.shownTarget, photo.shownImage);
    painter->restore();
}

// Plays a recording at the page's own scale: a recording is played scaled from the
// resolution it was made at to the device's, and a PDF at 72 dpi is not a screen.
void playVectors(QPainter *painter, const PageDrawing &page)
{
    const std::lock_guard<std::mutex> alone(*page.playing);
    const QPicture &vectors = page.vectors;
    painter->save();
    const QPaintDevice *device = painter->device();
    painter->scale(qreal(vectors.logicalDpiX()) / device->logicalDpiX(),
                   qreal(vectors.logicalDpiY()) / device->logicalDpiY());
    painter->drawPicture(0, 0, vectors);
    painter->restore();
}

QImage rasterPage(const PageDrawing &page)
{
    QImage canvas(page.size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    setPageRenderHints(&painter);
    for (const PagePhoto &photo : page.photos) {
        painter.save();
        beginPhoto(&painter, photo);
        painter.drawImage(photo.target, photo.image);
        painter.restore();
    }
    playVectors(&painter, page);
    return canvas;
}

// The document's paper: A4 landscape without margins.
QPageLayout documentPaper()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
}

// One page on the paper at the document's scale, in the given unit (dots a point).
void drawOnPaper(QPainter *on, const PageDrawing &page, qreal scale, qreal unit)
{
    on->resetTransform();
    on->scale(unit, unit);
    const QRectF at = exportPaperRect(page.size, scale);
    on->translate(at.topLeft());
    on->scale(scale, scale);
    setPageRenderHints(on);
    for (const PagePhoto &photo : page.photos)
        drawPhotoAsShown(on, photo);
    playVectors(on, page);
}

// The page's texts as the document's writer sees them at 72 dpi (its photos play
// no part in them): each text item a recording holds is laid out again as one run
// when it is played, so they are read from the recording itself where it can be
// read, which saves a play of the whole page.
QStringList paperTextRuns(const PageDrawing &page, qreal scale)
{
    if (std::optional<QStringList> runs = recordedTextRuns(page.bytes))
        return *runs;
    return textRunsOf(documentPaper().paintRectPixels(72).size(),
                      [&](QPainter *on) { drawOnPaper(on, page, scale, 1.0); });
}

// The pages onto paper of A4 landscape without margins, in the files' order, each
// at one scale, text as text, artwork as vectors. order gives the pages' places;
// pageDone, where given, hears of each page drawn.
bool drawDocument(QPagedPaintDevice &paper, const QList<PageDrawing> &pages,
                  const QList<int> &order, const std::function<void(int)> &pageDone = {})
{
    QList<QSize> sizes;
    for (const PageDrawing &page : pages)
        sizes.append(page.size);
    const qreal scale = exportPaperScale(sizes);
    // The paper's rectangles are in points; a printer has dots of its own.
    const qreal dots = paper.logicalDpiX() / 72.0;
    QPainter painter;
    for (int k = 0; k < order.size(); ++k) {
        if (k == 0) {
            if (!painter.begin(&paper))
                return false;
        } else if (!paper.newPage()) {
            return false;
        }
        drawOnPaper(&painter, pages.at(order.at(k)), scale, dots);
        if (pageDone)
            pageDone(k + 1);
    }
    return painter.end();
}

// The whole proposal as one document, before its text objects are marked with
// their texts (withActualText).
QByteArray documentOf(const QList<PageDrawing> &pages, const QList<int> &order,
                      const QString &title)
{
    if (pages.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setTitle(title);
    writer.setCreator(exportPdfCreator());
    writer.setPageLayout(documentPaper());
    if (!drawDocument(writer, pages, order))
        return {};
    return withJapaneseTextMaps(bytes);
}

// Where each page stands in the files' order.
QList<int> documentOrder(const QList<ExportPage> &pages)
{
    QList<int> order(pages.size());
    for (int k = 0; k < pages.size(); ++k)
        order[pages.at(k).place - 1] = k;
    return order;
}

ExportFailure failureOf(const std::error_code &error)
{
    return exportFailure(error.value(), QFileDevice::UnspecifiedError,
                         QString::fromLocal8Bit(error.message()));
}

// Writes beside the target and renames over it, creating the folders above, so
// that a failed write leaves no broken file behind. Runs off the user-interface
// thread; errno is read right after the call that failed.
std::optional<ExportFailure> writeFile(const QString &path, const QByteArray &bytes)
{
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString()),
        error);
    if (error)
        return failureOf(error);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int number = errno;
        return exportFailure(number, file.error(), file.errorString());
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const int number = errno;
        const ExportFailure failure = exportFailure(number, file.error(), file.errorString());
        file.cancelWriting();
        return failure;
    }
    return std::nullopt;
}

// The failure of a call of the file layer, none for 0.
std::optional<ExportFailure> failureOf(int error)
{
    if (!error)
        return std::nullopt;
    return failureOf(std::error_code(error, std::generic_category()));
}

// The copy's bytes: the photo as a JPEG and the document that names it.
DocumentCopy documentCopyOf(const Proposal &document, const QString &photoPath)
{
    DocumentCopy copy;
    QString photoName;
    if (document.hasPhoto()) {
        copy.photo = ProposalStore::photoJpeg(document.photo.image);
        if (copy.photo.isEmpty()) {
            copy.failure = ExportFailure{ExportFault::Other, QFileInfo(photoPath).fileName() +
                                                                 u" を作れませんでした"_s};
            return copy;
        }
        photoName = QFileInfo(photoPath).fileName();
    }
    copy.json = ProposalStore::documentJson(document, photoName);
    return copy;
}

// The copy of the document beside the pages, written as the library writes its
// own: the photo first, then the document that names it, each synced and renamed
// into place.
std::optional<ExportFailure> writeDocumentCopy(const DocumentCopy &copy, const QString &path,
                                               const QString &photoPath)
{
    if (copy.failure)
        return copy.failure;
    PosixFiles files;
    if (!copy.photo.isEmpty())
        if (auto failure = failureOf(writeDurably(files, photoPath, copy.photo)))
            return failure;
    return failureOf(writeDurably(files, path, copy.json));
}

} // namespace

ExportController::ExportController(Stage &stage, Proposal &proposal, const Catalogue &catalogue,
                                   const Platform &platform, QGraphicsScene &scene,
                                   ExportHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_catalogue(catalogue), m_platform(platform),
      m_scene(scene), m_hooks(std::move(hooks))
{
}

ExportController::~ExportController() = default;

void ExportController::onSaveBtnDown()
{
    // The count is shown from the first frame, so the card does not change shape when
    // the first file is done: every page and the PDF.
    m_stage.label(u"saveAlertWindow/tbSaveProgress"_s)
        ->setText(exportProgressText(0, int(exportPages(m_proposal.ceilingHigh).size())));
    m_stage.node(u"saveAlertWindow"_s)->setVisible(true);
    m_exporting = true;
    // Later, so that the notice reaches the screen before the pages are drawn.
    m_platform.clock->singleShot(30, this, [this] { save(); });
}

void ExportController::setExportTexts(const QDateTime &now)
{
    const QString client = exportClientLine(m_proposal.registration.clientName);
    m_stage.label(u"sheetHeader/headerClientTb"_s)->setText(client);
    m_stage.label(u"sheetHeader/headerNumberTb"_s)->setText(m_hooks.numberText());
    m_stage.label(u"hyoushi/hyoushiClientTb"_s)->setText(client);
    const QString date = exportDateText(now.date());
    const QString tanto =
        exportTantoLine(m_proposal.registration.shitenName, m_proposal.registration.tantoName);
    m_stage.label(u"ctnMitsumori/tbMitsumoriNo"_s)
        ->setText(design::quotationNumberLine(quotationNumber(now), date));
    m_stage.label(u"ctnMitsumori/tbYukoKigen"_s)
        ->setText(design::quotationValidityLine(exportDateText(quotationValidUntil(now.date()))));
    for (const QString &panel : {u"sheetHeader/header"_s, u"hyoushi/hyoushi"_s}) {
        m_stage.label(panel + u"DateTb"_s)->setText(date);
        m_stage.label(panel + u"ShameiTb"_s)->setText(m_proposal.registration.kashaName);
        m_stage.label(panel + u"TantoTb"_s)->setText(tanto);
    }
}

void ExportController::beginExportPages()
{
    preparePrintPages();
}

void ExportController::endExportPages()
{
    restoreScreenAfterPrint();
    if (m_stage.isPanelShown(u"setsudenNatsu"_s))
        arrangeExportGraphs(int(ExportGraphs::Summer));
    else if (m_stage.isPanelShown(u"setsudenFuyu"_s))
        arrangeExportGraphs(int(ExportGraphs::Winter));
}

void ExportController::prepareExportPage(const ExportPage &page, int count)
{
    if (!page.title.isEmpty())
        m_stage.label(u"sheetHeader/headerTitleTb"_s)->setText(page.title);
    preparePrintPage(page, count);
    if (page.conditions != ExportConditions::Kept) {
        const ConditionLines lines = exportConditionLines(page.conditions, exportSetPoints());
        m_stage.label(u"sisanJyoken/jyoken1"_s)->setText(lines.jyoken1);
        m_stage.label(u"sisanJyoken/jyoken2"_s)->setText(lines.jyoken2);
    }
    arrangeExportGraphs(int(page.graphs));
}

QImage ExportController::renderExportPage(const ExportPage &page)
{
    QImage canvas(page.size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    setPageRenderHints(&painter);
    paintExportPage(&painter, page);
    return canvas;
}

PageDrawing ExportController::recordExportPage(const ExportPage &page)
{
    PageDrawing drawing;
    drawing.size = page.size;
    QPainter painter(&drawing.vectors);
    setPageRenderHints(&painter);
    t_photos = &drawing.photos;
    paintExportPage(&painter, page);
    t_photos = nullptr;
    painter.end();
    drawing.bytes = QByteArrayView(drawing.vectors.data(), drawing.vectors.size());
    return drawing;
}

QList<PageDrawing> ExportController::recordPages(const QList<ExportPage> &pages)
{
    QList<PageDrawing> drawings;
    QList<QGraphicsItem *> roots;
    for (const char16_t *name : kExportLayers)
        roots.append(m_stage.node(QString::fromUtf16(name)));
    const CachesOff cachesOff(roots);
    beginExportPages();
    for (const ExportPage &page : pages) {
        prepareExportPage(page, int(pages.size()));
        drawings.append(recordExportPage(page));
    }
    endExportPages();
    return drawings;
}

PrintDrawing ExportController::printDrawing(std::function<void(int, int)> pageDone)
{
    setExportTexts(m_platform.clock->now());
    const QList<ExportPage> pages = exportPages(m_proposal.ceilingHigh);
    auto drawings = std::make_shared<QList<PageDrawing>>(recordPages(pages));
    return [drawings, order = documentOrder(pages),
            pageDone = std::move(pageDone)](QPagedPaintDevice &paper) {
        prepareShownPhotos(*drawings);
        const int count = int(order.size());
        return drawDocument(paper, *drawings, order,
                            [&pageDone, count](int done) { pageDone(done, count); });
    };
}

void ExportController::save()
{
    m_exporting = true;
    const QString &clientName = m_proposal.registration.clientName;
    const QDateTime now = m_platform.clock->now();
    setExportTexts(now);
    const QString folder = exportFolder(m_platform.home->path(), clientName, now);
    const QList<ExportPage> pages = exportPages(m_proposal.ceilingHigh);

    auto run = std::make_shared<ExportRun>();
    run->clientName = clientName;
    for (const ExportPage &page : pages)
        run->paths.append(folder + u'/' + exportFileName(clientName, page.suffix));
    run->paths.append(folder + u'/' + exportPdfName(clientName));
    // The export is the document's last change: it is 出力済 from now on.
    run->document = m_proposal;
    run->document.record.exported = true;
    // Where it went stands with it while it stays as exported.
    run->document.record.exportFolder = QFileInfo(run->paths.constLast()).absolutePath();
    run->document.changed = now;
    run->documentPath = folder + u'/' + exportDocumentName(clientName);
    run->photoPath = folder + u'/' + exportPhotoName(clientName);

    const int files = int(run->paths.size());
    run->bytes.resize(files);
    run->encoded.assign(files, false);
    run->fail.resize(files);
    m_exportRun = run;
    m_stage.label(u"saveAlertWindow/tbSaveProgress"_s)->setText(exportProgressText(0, files - 1));

    const auto encode = [this, run](int k, std::function<QByteArray()> make, bool first = false) {
        QByteArray *out = &run->bytes[k];
        offThread([out, make = std::move(make)] { *out = make(); },
                  [this, run, k] {
                      run->encoded[k] = true;
                      if (run->bytes[k].isEmpty())
                          run->fail[k] = {ExportFault::Other,
                                          QFileInfo(run->paths.at(k)).fileName() +
                                              u" を作れませんでした"_s};
                      writeNextFile(run);
                  },
                  first);
    };
    // The copy's bytes are made first, so that the last step only writes them.
    auto copy = std::make_shared<DocumentCopy>();
    offThread([copy, document = run->document,
               photo = run->photoPath] { *copy = documentCopyOf(document, photo); },
              [this, run, copy] {
                  run->copy = copy;
                  writeNextFile(run);
              },
              true);

    // The document is drawn by the longest job, ahead of the pages still waiting
    // once every page is recorded (on few cores it would otherwise start last); it
    // scales its photos to their shown size itself. Its text objects are marked
    // with each page's texts, collected by a short job of the page's own ahead of
    // its PNG file's, once both are done: the marking need not wait for the last
    // PNG file, and the document's job does not play every page a second time.
    auto document = std::make_shared<QList<PageDrawing>>();
    auto drawn = std::make_shared<QByteArray>();
    auto texts = std::make_shared<std::vector<QStringList>>(pages.size());
    const QList<int> order = documentOrder(pages);
    QList<QSize> sizes;
    for (const ExportPage &page : pages)
        sizes.append(page.size);
    const qreal paper = exportPaperScale(sizes);
    auto waiting = std::make_shared<int>(int(pages.size()) + 1);
    const auto documentStep = [encode, files, drawn, texts, order, waiting] {
        if (--*waiting > 0)
            return;
        encode(
            files - 1,
            [drawn, texts, order] {
                QList<QStringList> runs;
                for (int k : order)
                    runs.append(texts->at(k));
                return withActualText(*drawn, runs);
            },
            true);
    };

    // One pass over the pages, recorded as drawings that any thread can draw; the
    // screen is put back before it is painted again. Each page is drawn into its
    // PNG file while the next ones are recorded; the document shares the recordings
    // (PageDrawing::playing).
    {
        QList<QGraphicsItem *> roots;
        for (const char16_t *name : kExportLayers)
            roots.append(m_stage.node(QString::fromUtf16(name)));
        const CachesOff cachesOff(roots);
        beginExportPages();
        for (int k = 0; k < pages.size(); ++k) {
            prepareExportPage(pages.at(k), int(pages.size()));
            PageDrawing drawing = recordExportPage(pages.at(k));
            document->append(drawing);
            offThread(
                [drawing, runs = &texts->at(k), paper] { *runs = paperTextRuns(drawing, paper); },
                documentStep);
            encode(k, [drawing = std::move(drawing)] {
                return encodePagePng(rasterPage(drawing), kPngLevel, kPngFilters);
            });
        }
        endExportPages();
    }
    run->recording = false;
    offThread(
        [document, order, drawn, title = exportPdfTitle(clientName)] {
            prepareShownPhotos(*document);
            *drawn = documentOf(*document, order, title);
        },
        documentStep, true);
    writeNextFile(run);
}

// Writes the files one after another, in their order, as soon as each is encoded,
// on the thread for file work: they neither wait behind the encoding still to do
// nor hold a worker that encodes while the disk syncs them.
void ExportController::writeNextFile(const std::shared_ptr<ExportRun> &run)
{
    if (run->over || run->writing || run->recording)
        return;
    const int files = int(run->paths.size());
    if (run->written == files) {
        // The PDF is written: the document's copy ends the last step, once its bytes are made.
        if (!run->copy)
            return;
        run->writing = true;
        auto result = std::make_shared<std::optional<ExportFailure>>();
        fileWork([result, copy = std::exchange(run->copy, {}), path = run->documentPath,
                  photo = run->photoPath] { *result = writeDocumentCopy(*copy, path, photo); },
                 [this, run, result, files] {
                     run->writing = false;
                     run->over = true;
                     if (*result) {
                         finishExport(run, &**result);
                         return;
                     }
                     m_stage.label(u"saveAlertWindow/tbSaveProgress"_s)
                         ->setText(exportProgressText(files, files - 1));
                     finishExport(run, nullptr);
                 });
        return;
    }
    if (run->written > files || !run->encoded[run->written])
        return;
    const int k = run->written;
    if (run->bytes[k].isEmpty()) {
        run->over = true;
        finishExport(run, &run->fail[k]);
        return;
    }
    run->writing = true;
    auto result = std::make_shared<std::optional<ExportFailure>>();
    fileWork([result, path = run->paths.at(k),
              bytes = std::exchange(run->bytes[k], {})] { *result = writeFile(path, bytes); },
             [this, run, result] {
                 run->writing = false;
                 if (*result) {
                     run->over = true;
                     finishExport(run, &**result);
                     return;
                 }
                 ++run->written;
                 // The PDF's step stays on until the document's copy is written too.
                 if (run->written < int(run->paths.size()))
                     m_stage.label(u"saveAlertWindow/tbSaveProgress"_s)
                         ->setText(exportProgressText(run->written, int(run->paths.size()) - 1));
                 writeNextFile(run);
             });
}

void ExportController::finishExport(const std::shared_ptr<ExportRun> &run,
                                    const ExportFailure *failure)
{
    // An export started while this one was still writing has taken over the notices.
    if (m_exportRun != run)
        return;
    m_stage.node(u"saveAlertWindow"_s)->setVisible(false);
    if (!failure) {
        m_hooks.exported(run->document, run->paths.constLast());
        showLastExport(run->document.record.exportFolder);
        m_stage.label(u"saveFinishWindow/tbSaveFinish"_s)
            ->setText(design::saveFinishText(run->clientName));
        m_stage.node(u"saveFinishWindow"_s)->setVisible(true);
        m_platform.clock->singleShot(1000, this, [this] { saveComplete(); });
    } else {
        m_stage.label(u"saveErrorWindow/tbSaveErrorCause"_s)
            ->setText(design::saveFailureText(*failure));
        m_stage.node(u"saveErrorWindow"_s)->setVisible(true);
    }
    m_exportRun.reset();
    m_exporting = false;
    m_hooks.finished();
}

void ExportController::showLastExport(const QString &folder)
{
    const QString place = exportPlaceText(folder, m_platform.home->path());
    m_stage.label(u"page15deleteZumenFile/tbLastExport"_s)->setText(place);
    m_stage.label(u"pageTab/tbLastExport"_s)->setText(design::lastExportBarText(place));
    // The document knows the place too, so that a resume shows it as it stood.
    const bool moved = m_proposal.record.exportFolder != folder;
    m_proposal.record.exportFolder = folder;
    exportedAs = m_proposal;
    if (moved)
        m_hooks.changed();
}

void ExportController::forgetLastExport()
{
    exportedAs.reset();
    m_proposal.record.exportFolder.clear();
    m_stage.label(u"page15deleteZumenFile/tbLastExport"_s)->setText({});
    m_stage.label(u"pageTab/tbLastExport"_s)->setText({});
}

void ExportController::offThread(std::function<void()> work, std::function<void()> done, bool first)
{
    runOffThread(m_platform.workers, this, std::move(work), std::move(done), first);
}

void ExportController::fileWork(std::function<void()> work, std::function<void()> done)
{
    runFileWorkOffThread(m_platform.workers, this, std::move(work), std::move(done));
}

void ExportController::saveComplete()
{
    m_stage.node(u"saveFinishWindow"_s)->setVisible(false);
}

void ExportController::returnSaveErrorWindow()
{
    m_stage.node(u"saveErrorWindow"_s)->setVisible(false);
}

void ExportController::arrangeExportGraphs(int arrangement)
{
    const GraphPlaces places = m_hooks.graphPlaces();
    switch (ExportGraphs(arrangement)) {
    case ExportGraphs::Summer:
        m_hooks.placeGraphs(u"Natsu"_s, places.x, places.powerY, places.feeY);
        m_hooks.parkGraphs(u"Fuyu"_s);
        break;
    case ExportGraphs::Winter:
        m_hooks.placeGraphs(u"Fuyu"_s, places.x, places.powerY, places.feeY);
        m_hooks.parkGraphs(u"Natsu"_s);
        break;
    case ExportGraphs::Annual:
        m_stage.node(u"pageGraph/powerGraphFuyu"_s)
            ->setPos(places.annualPowerX, places.annualWinterY);
        m_stage.node(u"pageGraph/feeGraphFuyu"_s)->setPos(places.annualFeeX, places.annualWinterY);
        m_stage.node(u"pageGraph/powerGraphNatsu"_s)
            ->setPos(places.annualPowerX, places.annualSummerY);
        m_stage.node(u"pageGraph/feeGraphNatsu"_s)->setPos(places.annualFeeX, places.annualSummerY);
        break;
    case ExportGraphs::Kept:
        break;
    }
}

void ExportController::paintExportPage(QPainter *painter, const ExportPage &page)
{
    const int number = page.number;
    const int height = page.size.height();
    const bool keisaiShown = page.keisaiShown;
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
    // The conditions lie in a compact band along the bottom, the notice with them, and
    // the content is scaled into the room above it, inside the page's margins.
    QStringList lines = {m_stage.label(u"sisanJyoken/jyoken1"_s)->text(),
                         m_stage.label(u"sisanJyoken/jyoken2"_s)->text()};
    // The estimate pages say how their figures are made.
    lines += exportMethodLines(page, exportSetPoints());
    if (keisaiShown)
        lines.append(m_stage.label(u"keisai"_s)->text());
    lines.removeAll(QString());
    const QSizeF pageSize(kStageWidth, height);
    const QRectF content = design::exportContentRect(pageSize, int(lines.size()));
    const QTransform toContent = design::exportContentTransform(pageSize, int(lines.size()));
    painter->save();
    painter->setClipRect(
        QRect(content.topLeft().toPoint(), QSize(int(content.width()), int(content.height()))));
    for (const Layer &layer : layers) {
        QGraphicsObject *item = m_stage.node(QString::fromUtf16(layer.name));
        if (item->isVisible())
            paintTree(painter, item,
                      (layer.place == Origin ? atOrigin(item) : item->sceneTransform()) *
                          toContent);
    }
    // A typed room size has no drawing beneath: its rectangle, measured, is the drawing.
    QGraphicsObject *area = m_stage.node(u"container3/containerAreaSq"_s);
    if (number == 7 && m_proposal.room.drawn && area->isVisible()) {
        QGraphicsObject *plan = m_stage.node(u"container3"_s);
        const QList<QGraphicsItem *> room = {area, m_stage.node(u"container3/tbAreaSqWidth"_s),
                                             m_stage.node(u"container3/tbAreaSqHeight"_s)};
        for (QGraphicsItem *item : room)
            if (item->isVisible())
                paintTree(painter, item, item->itemTransform(plan) * atOrigin(plan) * toContent);
    }
    painter->restore();
    if (!lines.isEmpty())
        design::paintCompactConditions(
            painter, design::compactConditionsBand(pageSize, int(lines.size())), lines);
}

} // namespace zyv
