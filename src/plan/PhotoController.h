// The plan photo's controller: capture, decoding, display, drag, zoom, lock and
// unlock of the photo layer, and the photo picker that stands in for a camera
// on a device without one.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "plan/ModelFollow.h"
#include "plan/PhotoPickerList.h"
#include "plan/ScaleController.h"
#include "platform/Platform.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QUrl>

#include <functional>

class QGraphicsScene;

namespace zyv {

struct DecodedPhoto;

// What the photo asks of the rest of the application.
struct PhotoHooks
{
    // The document has changed: it is written in time.
    std::function<void()> changed;
    // The photo held is another one: its image goes with the next write.
    std::function<void()> photoReplaced;
    // Every folder whose images can be opened, for the picker.
    std::function<QStringList()> imageFolders;
    // A pick cancelled on the camera start screen goes back to it.
    std::function<void()> backToCameraStart;
    // A decoded photo arrived after the action that asked for it: the document
    // takes it without an undo step.
    std::function<void()> takeWithoutStep;
};

class PhotoController : public QObject
{
    Q_OBJECT
public:
    // Keeps the references only (see Stage); scene is where the camera's
    // capture screen opens.
    PhotoController(Stage &stage, Proposal &proposal, ScaleController &scale, QGraphicsScene &scene,
                    const Platform &platform, PhotoHooks hooks);

    // The photo layer's handlers.
    void cameraStart();
    void onComplete(const QUrl &photo);
    void photoHaichiListenerInit();
    void imgLock();
    void startDragImg(QPointF scenePos);
    void stopDragImg();
    void onZoom(double factor);
    void returnPhotoErrorWindow();
    // The holder of the shown photo inside containerPhoto, or null.
    Clip *photoHolder() const;
    // Replaces the photo layer's content with a holder showing the image at the
    // given scale; returns the holder.
    Clip *putPhoto(const QImage &image, qreal imageScale);
    void removePhoto();
    // The photo layer, the holder and the mask brought in line with the document.
    void showPhotoLayer();
    // The document's photo follows its items' change signals.
    void followPhoto();

    // The photo picker: the stored images on the stage; a chosen file reaches
    // done as the camera's photo would.
    void wirePhotoPicker();
    void photoPickerOpen(Camera::Done done);
    void photoPickerCancel();
    // Chooses the tile at index (from 0, newest first), as a tap on it does.
    void photoPickerChoose(int index);
    void photoPickerClose();
    bool isPhotoPickerOpen() const;

    // A photo decoding is shown only if no capture or room size came after it.
    quint64 photoGeneration = 0;
    // Whether the camera step, and so the picker, began on the camera start
    // screen: a cancelled pick goes back there.
    bool cameraFromStart = false;

private:
    void onLoadImageComplete(quint64 generation, const DecodedPhoto &photo);
    void dragImgMove(QPointF scenePos);
    void onPickerThumbnail(quint64 generation, int index, const QImage &image);
    int photoPickerTileAt(QPointF scenePos) const;
    void photoPickerScrollTo(qreal y);
    void photoPickerPress(QPointF scenePos);
    void photoPickerMove(QPointF scenePos);
    void photoPickerRelease(QPointF scenePos);
    void photoPickerEndDrag();
    template <typename Field, typename Item, typename Signal, typename Read>
    void follow(Field &field, Item *item, Signal signal, Read read)
    {
        followItem(field, item, signal, read, this, [this] { m_hooks.changed(); });
    }

    Stage &m_stage;
    Proposal &m_proposal;
    ScaleController &m_scale;
    QGraphicsScene &m_scene;
    const Platform &m_platform;
    PhotoHooks m_hooks;

    bool m_photoDragging = false;
    QPointF m_photoDragOffset;
    // The picker's files and tiles while it is open; a thumbnail is shown only
    // for the opening it was decoded for.
    QList<PickerFile> m_pickerFiles;
    QList<Clip *> m_pickerTiles;
    Camera::Done m_pickerDone;
    bool m_pickerFromStart = false;
    quint64 m_pickerGeneration = 0;
    bool m_pickerDragging = false;
    bool m_pickerMoved = false;
    int m_pickerPressedTile = -1;
    QPointF m_pickerPressPos;
    qreal m_pickerGrabY = 0;
};

} // namespace zyv
