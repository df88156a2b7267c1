// The plan photo: capture, decoding, display, drag, zoom, lock and unlock.
#include "app/ProposalApp.h"
#include "plan/PhotoDecoder.h"
#include "plan/PhotoPicture.h"
#include "plan/PhotoView.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace zyv {

Clip *ProposalApp::photoHolder() const
{
    return qobject_cast<Clip *>(clip(u"containerPhoto"_s)->find(u"photoHolder"_s));
}

void ProposalApp::removePhoto()
{
    Clip *layer = clip(u"containerPhoto"_s);
    qDeleteAll(layer->childItems());
    layer->setSize({});
    layer->setAnchor({});
    // A photo still decoding belongs to what was just removed.
    ++m_photoGeneration;
    m_paperFitZoom = 0;
    m_proposal.photo.image = {};
    m_photoDirty = true;
    keepPhoto();
}

void ProposalApp::cameraStart()
{
    if (photoHolder()) {
        removePhoto();
        imgLock();
    }
    // A photo of an earlier capture that is still decoding is not shown any more.
    ++m_photoGeneration;
    m_paperFitZoom = 0;
    if (m_platform.camera)
        m_platform.camera->capture(&m_scene, this,
                                   [this](const QUrl &photo) { onComplete(photo); });
    photoHaichiListenerInit();
    node(u"containerPhoto"_s)->setVisible(true);
    keepPhoto();
}

void ProposalApp::onComplete(const QUrl &photo)
{
    myPhotoFileURL = photo.toString();
    input(u"myPhotoFileURLTB"_s)->setText(myPhotoFileURL);
    const quint64 generation = ++m_photoGeneration;
    decodePhoto(photo.toLocalFile(), this, [this, generation](const DecodedPhoto &decoded) {
        onLoadImageComplete(generation, decoded);
    });
}

Clip *ProposalApp::putPhoto(const QImage &image, qreal imageScale)
{
    Clip *layer = clip(u"containerPhoto"_s);
    qDeleteAll(layer->childItems());
    auto *holder = new Clip(u"photoHolder"_s, {}, layer);
    auto *picture = new PhotoPicture(QPixmap::fromImage(image), holder);
    picture->setScale(imageScale);
    // The model holds the decoded image as shown; it is encoded only off the GUI thread.
    m_proposal.photo.image = image;
    m_proposal.photo.imageScale = imageScale;
    m_photoDirty = true;
    return holder;
}

void ProposalApp::onLoadImageComplete(quint64 generation, const DecodedPhoto &photo)
{
    if (generation != m_photoGeneration)
        return;
    const auto display = photoDisplay(photo.naturalSize, photo.image.size());
    if (photo.image.isNull() || !display) {
        node(u"photoErrorWindow"_s)->setVisible(true);
        return;
    }
    Clip *layer = clip(u"containerPhoto"_s);
    putPhoto(photo.image, display->decodedScale)->setPos(display->holderOffset);
    // The layer's own box is the photo's, so presses on the photo reach it.
    layer->setSize(display->size);
    layer->setAnchor(-display->holderOffset);
    keepPhoto();
}

void ProposalApp::returnPhotoErrorWindow()
{
    node(u"photoErrorWindow"_s)->setVisible(false);
}

void ProposalApp::photoHaichiListenerInit()
{
    Clip *layer = clip(u"containerPhoto"_s);
    connect(layer, &Clip::pressed, this, &ProposalApp::startDragImg, Qt::UniqueConnection);
    connect(layer, &Clip::left, this, &ProposalApp::stopDragImg, Qt::UniqueConnection);
    connect(layer, &Clip::released, this, &ProposalApp::stopDragImg, Qt::UniqueConnection);
    connect(layer, &Clip::moved, this, &ProposalApp::dragImgMove, Qt::UniqueConnection);
    layer->setPos(kPhotoHomePos);
    layer->setScale(kPhotoHomeScale);
    // Two-finger zoom; rotation, swipe and pan get nothing: the photo never turns.
    if (layer->zoomable())
        connect(layer, &Clip::zoomed, this, &ProposalApp::onZoom, Qt::UniqueConnection);
    layer->setTakesInput(true);
    m_photoUnlocked = true;
    keepPhoto();
}

void ProposalApp::imgLock()
{
    Clip *layer = clip(u"containerPhoto"_s);
    disconnect(layer, &Clip::pressed, this, &ProposalApp::startDragImg);
    disconnect(layer, &Clip::left, this, &ProposalApp::stopDragImg);
    disconnect(layer, &Clip::released, this, &ProposalApp::stopDragImg);
    disconnect(layer, &Clip::moved, this, &ProposalApp::dragImgMove);
    disconnect(layer, &Clip::zoomed, this, &ProposalApp::onZoom);
    layer->setTakesInput(false);
    m_photoDragging = false;
    m_photoUnlocked = false;
    keepPhoto();
}

void ProposalApp::startDragImg(QPointF scenePos)
{
    m_photoDragging = true;
    m_photoDragOffset = node(u"containerPhoto"_s)->pos() - scenePos;
}

void ProposalApp::dragImgMove(QPointF scenePos)
{
    if (m_photoDragging)
        node(u"containerPhoto"_s)->setPos(scenePos + m_photoDragOffset);
}

void ProposalApp::stopDragImg()
{
    m_photoDragging = false;
    keepPhoto();
}

void ProposalApp::onZoom(double factor)
{
    stopDragImg();
    QGraphicsObject *layer = node(u"containerPhoto"_s);
    const PhotoZoom zoom = photoZoom(layer->scale(), factor, syukusyakuMode, barWidth());
    layer->setScale(zoom.scale);
    keepPhoto();
    if (!zoom.barFollows)
        return;
    setBarWidth(zoom.barWidth);
    syukusyakuZyvPacChange();
    placeBarEnds();
}

} // namespace zyv
