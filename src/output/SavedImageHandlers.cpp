// Reopening a saved plan image from the download folders.
#include "app/ProposalApp.h"
#include "design/Screens.h"
#include "output/SavedImages.h"
#include "plan/PhotoDecoder.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace zyv {

QStringList ProposalApp::imageFolders() const
{
    QStringList folders{loadImageDir};
    if (!desktopDownloadDir.isEmpty())
        folders.append(desktopDownloadDir);
    return folders;
}

void ProposalApp::goToPage14LoadImage()
{
    showPanel(u"page14LoadImage"_s);
    hidePanel(u"page01Top"_s);

    // Each item carries its file's path: the same name may come from two folders.
    const QStringList folders = imageFolders();
    QList<QStringList> names;
    for (const QString &folder : folders)
        names.append(fileNamesIn(folder));
    const QString home = m_platform.home->path();
    QList<DropDownItem> items;
    for (const SavedImageEntry &entry : savedImageEntries(folders, names))
        items.append({design::savedImageItemLabel(
                          entry.name, folderLabel(home, folders[entry.folder]), entry.sharedName),
                      entry.path});
    DropDown *list = dropDown(u"page14LoadImage/CbLoadImage"_s);
    list->setItems(items);
    applyTextStyle(list, tf);
}

void ProposalApp::loadSavedImage()
{
    DropDown *list = dropDown(u"page14LoadImage/CbLoadImage"_s);
    // Nothing to open: the same message as a tap on the empty list.
    if (list->count() == 0) {
        checkPage(14);
        return;
    }

    imageLoadMode = true;
    syukusyakuMode = 0;
    if (photoHolder()) {
        removePhoto();
        imgLock();
    }

    // An item's data is its file; a bare name lies in loadImageDir.
    QString path = list->currentData().toString();
    if (path.isEmpty())
        path = list->currentLabel();
    if (QFileInfo(path).isRelative())
        path = QDir(loadImageDir).filePath(path);
    const QString name = QFileInfo(path).fileName();
    if (QFileInfo(path).isFile()) {
        clientName = clientNameFromFile(name);
        input(u"page02Registration/clientNameTB"_s)->setText(clientName);
        const quint64 generation = ++m_photoGeneration;
        decodePhoto(path, this, [this, generation](const DecodedPhoto &decoded) {
            onSavedImageDecoded(generation, decoded);
        });
    }

    hidePanel(u"page14LoadImage"_s);
    showPanel(u"page02Registration"_s);
}

void ProposalApp::onSavedImageDecoded(quint64 generation, const DecodedPhoto &photo)
{
    // A capture or another image chosen since then wins.
    if (generation != m_photoGeneration)
        return;
    if (photo.image.isNull()) {
        node(u"photoErrorWindow"_s)->setVisible(true);
        return;
    }
    // A very large file is read smaller; it is still shown at its own size.
    putPhoto(photo.image, qreal(photo.naturalSize.width()) / photo.image.width());
    ProposalPhoto &p = m_proposal.photo;
    p.layerSize = photo.naturalSize;
    p.layerAnchor = {};
    p.layerScale = 1;
    p.layerPos = {0, 0};
    p.layerShown = true;
    showPhotoLayer();
}

} // namespace zyv
