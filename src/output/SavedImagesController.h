// The saved images screen (page14LoadImage): the plan images of the download
// folders, newest first, each reopened as the plan's photo.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

namespace zyv {

class ScrollList;
struct DecodedPhoto;

// What the screen asks of the rest of the application.
struct SavedImagesHooks
{
    // The list takes the form's text format.
    std::function<void(DropDown *list)> styleList;
    // Nothing to open: the input check's message.
    std::function<void()> nothingToOpen;
    // The photo on the plan, if any, goes before another is opened.
    std::function<void()> dropPhoto;
    // A new photo decoding, which makes every earlier one stale; and whether one is the latest.
    std::function<quint64()> nextPhoto;
    std::function<bool(quint64 generation)> isLatestPhoto;
    // The plan's photo layer shows the image at the given scale, then follows the model.
    std::function<void(const QImage &image, qreal imageScale)> putPhoto;
    std::function<void()> showPhotoLayer;
    // The decoded image arrived after the action that asked for it: the document
    // takes it without an undo step.
    std::function<void()> takeWithoutStep;
};

class SavedImagesController : public QObject
{
public:
    // Keeps the references only (see Stage).
    SavedImagesController(Stage &stage, Proposal &proposal, const Platform &platform,
                          SavedImagesHooks hooks);

    // Lists the images of every folder of imageFolders(); each entry loads from its own.
    void goToPage14LoadImage();
    void loadSavedImage();
    // The list's rows and the return button, once at start.
    void wireSavedImageList();

    // Every folder whose images can be opened: loadImageDir, then desktopDownloadDir.
    QStringList imageFolders() const;
    QString loadImageDir;
    // The desktop's own download folder where it is another folder than
    // loadImageDir, else empty.
    QString desktopDownloadDir;

private:
    void onSavedImageDecoded(quint64 generation, const DecodedPhoto &photo);
    // A row per CbLoadImage item, newest first; a tap on a row picks its item.
    // Thumbnails of an earlier filling are dropped.
    void fillSavedImageRows();
    void onSavedThumbnail(quint64 generation, int row, const QImage &image);
    int savedImageRowAt(QPointF scenePos) const;
    void showSavedImageSelection();
    void returnFrom14LoadImage();

    Stage &m_stage;
    Proposal &m_proposal;
    const Platform &m_platform;
    SavedImagesHooks m_hooks;
    ScrollList *m_savedScroll = nullptr;
    QList<Clip *> m_savedRows;
    QList<int> m_savedRowItems; // the CbLoadImage item of each row
    quint64 m_savedGeneration = 0;
};

} // namespace zyv
