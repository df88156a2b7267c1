// The plan photo: capture, decoding, display, drag, zoom, lock and unlock.
#include "app/ProposalApp.h"
#include "model/PhotoView.h"
#include "plan/PhotoDecoder.h"
#include "plan/PhotoPicture.h"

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
    qDeleteAll(clip(u"containerPhoto"_s)->childItems());
    // A photo still decoding belongs to what was just removed.
    ++m_photoGeneration;
    m_proposal.scale.paperFitZoom = 0;
    ProposalPhoto &p = m_proposal.photo;
    p.image = {};
    p.holderPos = {};
    p.layerSize = {};
    p.layerAnchor = {};
    m_photoDirty = true;
    showPhotoLayer();
}

void ProposalApp::showPhotoLayer()
{
    const ProposalPhoto &p = m_proposal.photo;
    Clip *layer = clip(u"containerPhoto"_s);
    layer->setSize(p.layerSize);
    layer->setAnchor(p.layerAnchor);
    layer->setPos(p.layerPos);
    layer->setScale(p.layerScale);
    layer->setVisible(p.layerShown);
    if (Clip *holder = photoHolder())
        holder->setPos(p.holderPos);
    node(u"photo_mask"_s)->setOpacity(p.maskOpacity);
    proposalChanged();
}

void ProposalApp::followPhoto()
{
    // As laid out at first; then a move, zoom or hide by anyone reaches the model.
    ProposalPhoto &p = m_proposal.photo;
    Clip *layer = clip(u"containerPhoto"_s);
    follow(p.layerPos, layer, &QGraphicsObject::xChanged, &QGraphicsObject::pos);
    follow(p.layerPos, layer, &QGraphicsObject::yChanged, &QGraphicsObject::pos);
    follow(p.layerScale, layer, &QGraphicsObject::scaleChanged, &QGraphicsObject::scale);
    follow(p.layerShown, layer, &QGraphicsObject::visibleChanged, &QGraphicsObject::isVisible);
    follow(p.layerSize, layer, &Clip::sizeChanged, &Clip::size);
    follow(p.layerAnchor, layer, &Clip::anchorChanged, &Clip::anchor);
    follow(p.maskOpacity, node(u"photo_mask"_s), &QGraphicsObject::opacityChanged,
           &QGraphicsObject::opacity);
}

void ProposalApp::cameraStart()
{
    if (photoHolder()) {
        removePhoto();
        imgLock();
    }
    // A photo of an earlier capture that is still decoding is not shown any more.
    ++m_photoGeneration;
    m_proposal.scale.paperFitZoom = 0;
    if (m_platform.camera)
        m_platform.camera->capture(&m_scene, this,
                                   [this](const QUrl &photo) { onComplete(photo); });
    photoHaichiListenerInit();
    m_proposal.photo.layerShown = true;
    showPhotoLayer();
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
    ProposalPhoto &p = m_proposal.photo;
    p.image = image;
    p.imageScale = imageScale;
    p.holderPos = {};
    follow(p.holderPos, holder, &QGraphicsObject::xChanged, &QGraphicsObject::pos);
    follow(p.holderPos, holder, &QGraphicsObject::yChanged, &QGraphicsObject::pos);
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
    putPhoto(photo.image, display->decodedScale);
    ProposalPhoto &p = m_proposal.photo;
    p.holderPos = display->holderOffset;
    // The layer's own box is the photo's, so presses on the photo reach it.
    p.layerSize = display->size;
    p.layerAnchor = -display->holderOffset;
    showPhotoLayer(); // It arrives after the action that asked for it: no step of the screen in
                      // front.
    takeWithoutStep();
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
    // Two-finger zoom; rotation, swipe and pan get nothing: the photo never turns.
    if (layer->zoomable())
        connect(layer, &Clip::zoomed, this, &ProposalApp::onZoom, Qt::UniqueConnection);
    layer->setTakesInput(true);
    ProposalPhoto &p = m_proposal.photo;
    p.layerPos = kPhotoHomePos;
    p.layerScale = kPhotoHomeScale;
    p.unlocked = true;
    showPhotoLayer();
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
    m_proposal.photo.unlocked = false;
    proposalChanged();
}

void ProposalApp::startDragImg(QPointF scenePos)
{
    m_photoDragging = true;
    m_photoDragOffset = m_proposal.photo.layerPos - scenePos;
}

void ProposalApp::dragImgMove(QPointF scenePos)
{
    if (!m_photoDragging)
        return;
    // Many moves a second: the model and the layer, nothing else.
    m_proposal.photo.layerPos = scenePos + m_photoDragOffset;
    node(u"containerPhoto"_s)->setPos(m_proposal.photo.layerPos);
    proposalChanged();
}

void ProposalApp::stopDragImg()
{
    m_photoDragging = false;
}

void ProposalApp::onZoom(double factor)
{
    stopDragImg();
    ProposalPhoto &p = m_proposal.photo;
    const PhotoZoom zoom = photoZoom(p.layerScale, factor, syukusyakuMode, barWidth());
    p.layerScale = zoom.scale;
    node(u"containerPhoto"_s)->setScale(p.layerScale);
    proposalChanged();
    if (!zoom.barFollows)
        return;
    setBarWidth(zoom.barWidth);
    syukusyakuZyvPacChange();
    placeBarEnds();
}

} // namespace zyv
