// Reopening a saved plan image from the download folders.
#include "output/SavedImagesController.h"
#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "design/Screens.h"
#include "output/SavedImages.h"
#include "plan/PhotoDecoder.h"
#include "platform/stage/ScrollList.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QLocale>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace zyv {

// The proposal is held by reference and written to when an image is opened, unlike the platform,
// which is only read. The hooks are called unchecked, so they must all be set.
SavedImagesController::SavedImagesController(Stage &stage, Proposal &proposal,
                                             const Platform &platform, SavedImagesHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_platform(platform), m_hooks(std::move(hooks))
{
}

// The position of a folder in this list is what SavedImageEntry::folder refers to, so one result
// has to serve for both the names and the labels.
QStringList SavedImagesController::imageFolders() const
{
    QStringList folders{loadImageDir};
    if (!desktopDownloadDir.isEmpty())
        folders.append(desktopDownloadDir);
    return folders;
}

// Reads the folders anew at each visit, so files added or removed since are taken into account.
// wireSavedImageList must have run before, because filling the rows uses the scroll list made
// there.
void SavedImagesController::goToPage14LoadImage()
{
    m_stage.showPanel(u"page14LoadImage"_s);
    m_stage.hidePanel(u"page01Top"_s);

    // Each item carries its file's path: the same name may come from two folders.
    const QStringList folders = imageFolders();
    // One list of names for each folder, at the folder's own index, as savedImageEntries expects.
    QList<QStringList> names;
    for (const QString &folder : folders)
        names.append(fileNamesIn(folder));
    const QString home = m_platform.home->path();
    QList<DropDownItem> items;
    for (const SavedImageEntry &entry : savedImageEntries(folders, names))
        items.append({design::savedImageItemLabel(
                          entry.name, folderLabel(home, folders[entry.folder]), entry.sharedName),
                      entry.path});
    DropDown *list = m_stage.dropDown(u"page14LoadImage/CbLoadImage"_s);
    // The drop-down is filled before the rows, which are built from its items.
    list->setItems(items);
    m_hooks.styleList(list);
    fillSavedImageRows();
}

// To be called once, before the page is first shown: a second call would make another ScrollList
// and connect every handler twice. A tap only sets the drop-down's index; the outline then follows
// through contentChanged, so the drop-down remains the single record of the choice.
void SavedImagesController::wireSavedImageList()
{
    connect(m_stage.clip(u"page14LoadImage/returnBtn"_s), &Clip::pressed, this,
            [this] { returnFrom14LoadImage(); });
    m_savedScroll = new ScrollList(m_stage.clip(u"page14LoadImage/loadImageList"_s),
                                   m_stage.clip(u"page14LoadImage/loadImageContent"_s),
                                   m_stage.clip(u"page14LoadImage/loadImageScrollBar"_s), this);
    // A pressed row lightens until the finger lifts or starts to drag.
    connect(m_savedScroll, &ScrollList::pressedAt, this, [this](QPointF scenePos) {
        // A press outside the rows gives -1 and lightens nothing.
        if (const int row = savedImageRowAt(scenePos); row >= 0)
            m_savedRows.at(row)->setOpacity(0.9);
    });
    // Resets every row, so the pressed one need not be remembered.
    connect(m_savedScroll, &ScrollList::pressEnded, this, [this] {
        for (Clip *row : std::as_const(m_savedRows))
            row->setOpacity(1);
    });
    connect(m_savedScroll, &ScrollList::tapped, this, [this](QPointF scenePos) {
        const int row = savedImageRowAt(scenePos);
        // Rows are in order of date and items in order of folder, so the row has to be translated
        // through m_savedRowItems.
        if (row >= 0)
            m_stage.dropDown(u"page14LoadImage/CbLoadImage"_s)
                ->setCurrentIndex(m_savedRowItems.at(row));
    });
    connect(m_stage.dropDown(u"page14LoadImage/CbLoadImage"_s), &DropDown::contentChanged, this,
            [this] { showSavedImageSelection(); });
}

// Rebuilds the visible rows from the drop-down's items. m_savedRows and m_savedRowItems run in
// parallel: the first holds the row's clip, the second the index of the item it shows.
void SavedImagesController::fillSavedImageRows()
{
    // Thumbnails still being decoded for the old rows carry the earlier number and are refused by
    // onSavedThumbnail.
    ++m_savedGeneration;
    // Deleting a row also deletes its thumbnail, which is its child. The lists are cleared at
    // once, so that no pointer to a deleted row remains.
    qDeleteAll(m_savedRows);
    m_savedRows.clear();
    m_savedRowItems.clear();

    // The rows show CbLoadImage's items, newest first.
    const DropDown *list = m_stage.dropDown(u"page14LoadImage/CbLoadImage"_s);
    // Both lists take one element for each item, so an item's index serves for its path and its
    // time alike.
    QList<QDateTime> modified;
    QStringList paths;
    for (const DropDownItem &item : list->items()) {
        // As loadSavedImage reads an item: its data is its file, a bare name lies in loadImageDir.
        QString path = item.data.toString();
        if (path.isEmpty())
            path = item.label;
        if (QFileInfo(path).isRelative())
            path = QDir(loadImageDir).filePath(path);
        paths.append(path);
        modified.append(QFileInfo(path).lastModified());
    }
    // With items from 10:00 and 12:00 this holds 1, 0: the top row shows item 1.
    m_savedRowItems = newestFirst(modified);

    Clip *content = m_stage.clip(u"page14LoadImage/loadImageContent"_s);
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    const qreal width = layout::kSavedList.width();
    for (int row = 0; row < m_savedRowItems.size(); ++row) {
        const int item = m_savedRowItems.at(row);
        const QString name = QFileInfo(paths.at(item)).fileName();
        // The names count from 1, while the row's place and its index in m_savedRows count from 0.
        auto *clip = new Clip(Stage::rowName(u"loadImageRow"_s, row + 1),
                              QSizeF(width, layout::kSavedRowHeight), content);
        clip->setPos(0, row * layout::kSavedRowHeight);
        clip->setCaption(paths.at(item));
        clip->setPainter(art::plan::savedImageRow(
            clientNameFromFile(name), locale.toString(modified.at(item), u"yyyy/MM/dd HH:mm"_s) +
                                          u"　"_s + list->items().at(item).label));
        m_savedRows.append(clip);
        // Copied here so that the callback carries the number of this filling, whatever the member
        // has become when the image arrives.
        const quint64 generation = m_savedGeneration;
        decodeThumbnail(paths.at(item), layout::kSavedThumb.size().toSize(), this,
                        [this, generation, row](const QImage &image) {
                            onSavedThumbnail(generation, row, image);
                        });
    }
    m_stage.node(u"page14LoadImage/loadImageEmpty"_s)->setVisible(m_savedRows.isEmpty());
    // A new filling starts at the top, not where the previous list had been scrolled to.
    content->setY(0);
    m_savedScroll->setContentHeight(m_savedRows.size() * layout::kSavedRowHeight);
    // Comes last, since it looks up the selected item in the new m_savedRowItems.
    showSavedImageSelection();
}

// Takes thumbnails in whatever order they finish; the row number captured with the request says
// where each belongs.
void SavedImagesController::onSavedThumbnail(quint64 generation, int row, const QImage &image)
{
    // A thumbnail of an earlier filling belongs to no row shown.
    if (generation != m_savedGeneration || row >= m_savedRows.size())
        return;
    // Being a child of the row, the thumbnail scrolls with it and is deleted with it.
    auto *thumb = new Clip(u"loadImageThumb"_s, layout::kSavedThumb.size(), m_savedRows.at(row));
    thumb->setPos(layout::kSavedThumb.topLeft());
    thumb->setPainter(art::plan::thumbnail(image));
}

// Compares in scene coordinates, so the present scroll position is accounted for. Where two rows
// both contain the point the upper one wins, and -1 means no row.
int SavedImagesController::savedImageRowAt(QPointF scenePos) const
{
    for (int row = 0; row < m_savedRows.size(); ++row)
        if (m_savedRows.at(row)->sceneBoundingRect().contains(scenePos))
            return row;
    return -1;
}

void SavedImagesController::showSavedImageSelection()
{
    // The outline follows CbLoadImage's item, whoever picked it.
    Clip *content = m_stage.clip(u"page14LoadImage/loadImageContent"_s);
    static const QString kName = u"loadImageSelection"_s;
    // The outline is made on the first call and found by its name after that. It is a child of the
    // content and not one of m_savedRows, so a refill does not delete it.
    auto *outline = qobject_cast<Clip *>(content->find(kName));
    if (!outline) {
        outline =
            new Clip(kName, QSizeF(layout::kSavedList.width(), layout::kSavedRowHeight), content);
        outline->setPainter(art::plan::savedImageSelection());
        // Keeps the outline above the rows, including those created after it.
        outline->setZValue(1);
    }
    // The reverse of the lookup in the tap handler, from item to row. An index that no row shows
    // gives -1, which hides the outline on the next line.
    const int row = int(m_savedRowItems.indexOf(
        m_stage.dropDown(u"page14LoadImage/CbLoadImage"_s)->currentIndex()));
    outline->setVisible(row >= 0 && row < m_savedRows.size());
    outline->setY(row * layout::kSavedRowHeight);
}

void SavedImagesController::returnFrom14LoadImage()
{
    m_stage.hidePanel(u"page14LoadImage"_s);
    m_stage.showPanel(u"page01Top"_s);
}

// Takes the file that the drop-down has selected, derives the customer's name from it and starts
// decoding. The registration page opens without waiting for the image, which comes in later
// through onSavedImageDecoded.
void SavedImagesController::loadSavedImage()
{
    DropDown *list = m_stage.dropDown(u"page14LoadImage/CbLoadImage"_s);
    // Nothing to open: the same message as a tap on the empty list.
    if (list->count() == 0) {
        m_hooks.nothingToOpen();
        return;
    }

    m_proposal.imageLoadMode = true;
    m_proposal.scale.mode = 0;
    // The previous photo goes before the new one is requested, so the two are never mixed while
    // the decoding runs.
    m_hooks.dropPhoto();

    // An item's data is its file; a bare name lies in loadImageDir.
    QString path = list->currentData().toString();
    // The path is worked out as in fillSavedImageRows; the two must stay alike, or a row would
    // open a file other than the one it shows.
    if (path.isEmpty())
        path = list->currentLabel();
    if (QFileInfo(path).isRelative())
        path = QDir(loadImageDir).filePath(path);
    const QString name = QFileInfo(path).fileName();
    if (QFileInfo(path).isFile()) {
        // Written to the proposal and to the input field, so that the registration page shows the
        // name already stored.
        m_proposal.registration.clientName = clientNameFromFile(name);
        m_stage.input(u"page02Registration/clientNameTB"_s)
            ->setText(m_proposal.registration.clientName);
        // Taken before decoding starts and handed back with the result, so that
        // onSavedImageDecoded can tell whether another photo has been asked for since.
        const quint64 generation = m_hooks.nextPhoto();
        decodePhoto(path, this, [this, generation](const DecodedPhoto &decoded) {
            onSavedImageDecoded(generation, decoded);
        });
    }

    m_stage.hidePanel(u"page14LoadImage"_s);
    m_stage.showPanel(u"page02Registration"_s);
}

void SavedImagesController::onSavedImageDecoded(quint64 generation, const DecodedPhoto &photo)
{
    // A capture or another image chosen since then wins.
    if (!m_hooks.isLatestPhoto(generation))
        return;
    // Must precede the scale below, which divides by the image's width; a null image has a width
    // of 0.
    if (photo.image.isNull()) {
        m_stage.node(u"photoErrorWindow"_s)->setVisible(true);
        return;
    }
    // A very large file is read smaller; it is still shown at its own size.
    m_hooks.putPhoto(photo.image, qreal(photo.naturalSize.width()) / photo.image.width());
    // The new image starts with a neutral placement. Its size is the file's own, not the decoded
    // one: a file 8000 wide read at 4000 is given a scale of 2 above and keeps 8000 here.
    ProposalPhoto &p = m_proposal.photo;
    p.layerSize = photo.naturalSize;
    p.layerAnchor = {};
    p.layerScale = 1;
    p.layerPos = {0, 0};
    p.layerShown = true;
    m_hooks.showPhotoLayer();
    // It arrives after the action that asked for it: no step of the screen in front.
    m_hooks.takeWithoutStep();
}

} // namespace zyv
