// The plan photo: capture, decoding, display, drag, zoom, lock and unlock.
#include "model/PhotoView.h"
#include "plan/PhotoController.h"
#include "plan/PhotoDecoder.h"
#include "plan/PhotoPicture.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>

#include <utility>

using namespace Qt::StringLiterals;

namespace zyv {

PhotoController::PhotoController(Stage &stage, Proposal &proposal, ScaleController &scale,
                                 QGraphicsScene &scene, const Platform &platform, PhotoHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_scale(scale), m_scene(scene), m_platform(platform),
      m_hooks(std::move(hooks))
{
}

// Null when the layer holds no photo, as after removePhoto; cameraStart and showPhotoLayer rely on
// that. The lookup goes by the name putPhoto gives the holder, so the two must stay the same.
Clip *PhotoController::photoHolder() const
{
    return qobject_cast<Clip *>(m_stage.clip(u"containerPhoto"_s)->find(u"photoHolder"_s));
}

void PhotoController::removePhoto()
{
    // Deleting the holder takes the picture inside it along. The list is a copy, so items can
    // leave the layer while the loop runs.
    qDeleteAll(m_stage.clip(u"containerPhoto"_s)->childItems());
    // A photo still decoding belongs to what was just removed.
    ++photoGeneration;
    // Zero means that no paper fit is confirmed: PlanWizardController::gotoPage10PosFit then takes
    // the current zoom as the fit.
    m_proposal.scale.paperFitZoom = 0;
    ProposalPhoto &p = m_proposal.photo;
    p.image = {};
    p.holderPos = {};
    p.layerSize = {};
    p.layerAnchor = {};
    m_hooks.photoReplaced();
    showPhotoLayer();
}

// Copies the photo's state from the model to the items, so callers change the model first and call
// this afterwards. The holder is looked up anew because it comes and goes with the photo.
void PhotoController::showPhotoLayer()
{
    const ProposalPhoto &p = m_proposal.photo;
    Clip *layer = m_stage.clip(u"containerPhoto"_s);
    layer->setSize(p.layerSize);
    layer->setAnchor(p.layerAnchor);
    layer->setPos(p.layerPos);
    layer->setScale(p.layerScale);
    layer->setVisible(p.layerShown);
    if (Clip *holder = photoHolder())
        holder->setPos(p.holderPos);
    m_stage.node(u"photo_mask"_s)->setOpacity(p.maskOpacity);
    m_hooks.changed();
}

void PhotoController::followPhoto()
{
    // As laid out at first; then a move, zoom or hide by anyone reaches the model.
    ProposalPhoto &p = m_proposal.photo;
    Clip *layer = m_stage.clip(u"containerPhoto"_s);
    // A QGraphicsObject reports x and y by separate signals, so both are followed, and each takes
    // the whole position.
    follow(p.layerPos, layer, &QGraphicsObject::xChanged, &QGraphicsObject::pos);
    follow(p.layerPos, layer, &QGraphicsObject::yChanged, &QGraphicsObject::pos);
    follow(p.layerScale, layer, &QGraphicsObject::scaleChanged, &QGraphicsObject::scale);
    follow(p.layerShown, layer, &QGraphicsObject::visibleChanged, &QGraphicsObject::isVisible);
    follow(p.layerSize, layer, &Clip::sizeChanged, &Clip::size);
    follow(p.layerAnchor, layer, &Clip::anchorChanged, &Clip::anchor);
    follow(p.maskOpacity, m_stage.node(u"photo_mask"_s), &QGraphicsObject::opacityChanged,
           &QGraphicsObject::opacity);
}

// Clears the old photo, asks the camera for a new one and readies the layer, unlocked at its home
// place. With no camera the layer is readied all the same.
void PhotoController::cameraStart()
{
    if (photoHolder()) {
        removePhoto();
        imgLock();
    }
    // A photo of an earlier capture that is still decoding is not shown any more.
    ++photoGeneration;
    m_proposal.scale.paperFitZoom = 0;
    if (m_platform.camera)
        m_platform.camera->capture(&m_scene, this,
                                   [this](const QUrl &photo) { onComplete(photo); });
    // Connects the input that imgLock may have cut above. It shows the layer with its old
    // visibility, hence the second showPhotoLayer once layerShown is set.
    photoHaichiListenerInit();
    m_proposal.photo.layerShown = true;
    showPhotoLayer();
}

void PhotoController::onComplete(const QUrl &photo)
{
    m_proposal.photo.fileUrl = photo.toString();
    m_stage.input(u"myPhotoFileURLTB"_s)->setText(m_proposal.photo.fileUrl);
    // The callback carries the number of this read. If it is 7 and removePhoto raises the count to
    // 8 during decoding, 7 no longer matches and onLoadImageComplete drops the result.
    const quint64 generation = ++photoGeneration;
    decodePhoto(photo.toLocalFile(), this, [this, generation](const DecodedPhoto &decoded) {
        onLoadImageComplete(generation, decoded);
    });
}

Clip *PhotoController::putPhoto(const QImage &image, qreal imageScale)
{
    Clip *layer = m_stage.clip(u"containerPhoto"_s);
    // The layer holds one photo at a time: the old holder goes before the new one takes its name.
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
    m_hooks.photoReplaced();
    return holder;
}

void PhotoController::onLoadImageComplete(quint64 generation, const DecodedPhoto &photo)
{
    // Checked before anything is touched, so a late result neither replaces a newer photo nor
    // opens the error window for one that was given up.
    if (generation != photoGeneration)
        return;
    const auto display = photoDisplay(photo.naturalSize, photo.image.size());
    if (photo.image.isNull() || !display) {
        m_stage.node(u"photoErrorWindow"_s)->setVisible(true);
        return;
    }
    putPhoto(photo.image, display->decodedScale);
    ProposalPhoto &p = m_proposal.photo;
    // Set after putPhoto, which puts holderPos back to the origin; showPhotoLayer below then moves
    // the holder itself.
    p.holderPos = display->holderOffset;
    // The layer's own box is the photo's, so presses on the photo reach it.
    p.layerSize = display->size;
    // The anchor is the holder's offset with its signs turned: an offset of (-400, -300) gives
    // (400, 300).
    p.layerAnchor = -display->holderOffset;
    showPhotoLayer();
    // It arrives after the action that asked for it: no step of the screen in front.
    m_hooks.takeWithoutStep();
}

void PhotoController::returnPhotoErrorWindow()
{
    m_stage.node(u"photoErrorWindow"_s)->setVisible(false);
}

void PhotoController::photoHaichiListenerInit()
{
    Clip *layer = m_stage.clip(u"containerPhoto"_s);
    // Unique connections let this run again on an unlocked layer; a second connection would run
    // the slot twice for each event.
    connect(layer, &Clip::pressed, this, &PhotoController::startDragImg, Qt::UniqueConnection);
    connect(layer, &Clip::left, this, &PhotoController::stopDragImg, Qt::UniqueConnection);
    connect(layer, &Clip::released, this, &PhotoController::stopDragImg, Qt::UniqueConnection);
    connect(layer, &Clip::moved, this, &PhotoController::dragImgMove, Qt::UniqueConnection);
    // Two-finger zoom; rotation, swipe and pan get nothing: the photo never turns.
    if (layer->zoomable())
        connect(layer, &Clip::zoomed, this, &PhotoController::onZoom, Qt::UniqueConnection);
    layer->setTakesInput(true);
    ProposalPhoto &p = m_proposal.photo;
    // Each call takes the photo back to its home position and scale, so a caller that still needs
    // the earlier zoom must read it first.
    p.layerPos = kPhotoHomePos;
    p.layerScale = kPhotoHomeScale;
    p.unlocked = true;
    showPhotoLayer();
}

// Undoes the connections of photoHaichiListenerInit; a signal added there must be cut here too.
// Position and scale stay, so the photo is fixed where it was left.
void PhotoController::imgLock()
{
    Clip *layer = m_stage.clip(u"containerPhoto"_s);
    disconnect(layer, &Clip::pressed, this, &PhotoController::startDragImg);
    disconnect(layer, &Clip::left, this, &PhotoController::stopDragImg);
    disconnect(layer, &Clip::released, this, &PhotoController::stopDragImg);
    disconnect(layer, &Clip::moved, this, &PhotoController::dragImgMove);
    disconnect(layer, &Clip::zoomed, this, &PhotoController::onZoom);
    layer->setTakesInput(false);
    // A drag cut off by the lock gets no release. With the flag still set, a plain move after the
    // next unlock would drag the photo.
    m_photoDragging = false;
    m_proposal.photo.unlocked = false;
    m_hooks.changed();
}

void PhotoController::startDragImg(QPointF scenePos)
{
    m_photoDragging = true;
    // Keeps the distance from the press to the layer: a layer at (100, 50) pressed at (130, 90)
    // gives (-30, -40), and a move to (200, 100) then puts it at (170, 60).
    m_photoDragOffset = m_proposal.photo.layerPos - scenePos;
}

void PhotoController::dragImgMove(QPointF scenePos)
{
    if (!m_photoDragging)
        return;
    // Many moves a second: the model and the layer, nothing else.
    m_proposal.photo.layerPos = scenePos + m_photoDragOffset;
    m_stage.node(u"containerPhoto"_s)->setPos(m_proposal.photo.layerPos);
    m_hooks.changed();
}

void PhotoController::stopDragImg()
{
    m_photoDragging = false;
}

void PhotoController::onZoom(double factor)
{
    // The drag's offset was taken at the old scale, so the drag ends here and moves are ignored
    // until the next press.
    stopDragImg();
    ProposalPhoto &p = m_proposal.photo;
    const PhotoZoom zoom =
        photoZoom(p.layerScale, factor, m_proposal.scale.mode, m_scale.barWidth());
    p.layerScale = zoom.scale;
    m_stage.node(u"containerPhoto"_s)->setScale(p.layerScale);
    m_hooks.changed();
    if (!zoom.barFollows)
        return;
    m_scale.setBarWidth(zoom.barWidth);
    m_scale.syukusyakuZyvPacChange();
    m_scale.placeBarEnds();
}

} // namespace zyv
