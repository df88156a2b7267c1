// The photo picker: on a device without a camera, the camera step offers the
// stored images on the stage instead, and the chosen file goes on as a photo.
#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "plan/PhotoController.h"
#include "plan/PhotoDecoder.h"
#include "plan/PhotoPickerList.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// More would only be scrolled past; the newest are the likely ones.
constexpr qsizetype kPickerMaxPhotos = 200;
// A finger that moves further than this drags the list instead of choosing.
constexpr qreal kPickerDragSlop = 12;
// A notch of the mouse wheel scrolls by about half a row of tiles.
constexpr qreal kPickerWheelStep = 120;

} // namespace

void PhotoController::wirePhotoPicker()
{
    connect(m_stage.clip(u"photoPickerWindow/photoPickerCancelBtn"_s), &Clip::pressed, this,
            &PhotoController::photoPickerCancel);
    Clip *list = m_stage.clip(u"photoPickerWindow/photoPickerList"_s);
    connect(list, &Clip::pressed, this, &PhotoController::photoPickerPress);
    connect(list, &Clip::moved, this, &PhotoController::photoPickerMove);
    connect(list, &Clip::released, this, &PhotoController::photoPickerRelease);
    connect(list, &Clip::left, this, [this] { photoPickerEndDrag(); });
    // The wheel scrolls as a drag does, a notch by kPickerWheelStep.
    connect(list, &Clip::wheelScrolled, this, [this](int delta) {
        if (!m_pickerDragging)
            photoPickerScrollTo(m_stage.node(u"photoPickerWindow/photoPickerContent"_s)->y() +
                                delta * kPickerWheelStep / 120);
    });
    if (m_platform.camera)
        m_platform.camera->setFallback(
            [this](Camera::Done done) { photoPickerOpen(std::move(done)); });
}

bool PhotoController::isPhotoPickerOpen() const
{
    return m_stage.node(u"photoPickerWindow"_s)->isVisible();
}

void PhotoController::photoPickerOpen(Camera::Done done)
{
    photoPickerClose();
    m_pickerDone = std::move(done);
    m_pickerFromStart = std::exchange(cameraFromStart, false);
    const PickerPlaces places{m_platform.home ? m_platform.home->path() : QString(),
                              m_platform.home ? m_platform.home->picturesPath() : QString(),
                              m_hooks.imageFolders()};
    m_pickerFiles = pickerPhotos(listPickerFiles(photoPickerFolders(places)), kPickerMaxPhotos);

    Clip *content = m_stage.clip(u"photoPickerWindow/photoPickerContent"_s);
    content->setY(0);
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    for (int k = 0; k < m_pickerFiles.size(); ++k) {
        const PickerFile &file = m_pickerFiles.at(k);
        const QRectF rect = layout::pickerTileRect(k);
        auto *tile = new Clip(Stage::rowName(u"photoPickerTile"_s, k + 1), rect.size(), content);
        tile->setPos(rect.topLeft());
        tile->setCaption(QFileInfo(file.path).fileName());
        tile->setPainter(
            art::plan::photoTile(locale.toString(file.modified, u"yyyy/MM/dd HH:mm"_s)));
        m_pickerTiles.append(tile);
        const quint64 generation = m_pickerGeneration;
        decodeThumbnail(file.path, layout::kPickerThumb.size().toSize(), this,
                        [this, generation, k](const QImage &image) {
                            onPickerThumbnail(generation, k, image);
                        });
    }
    const qreal rows = std::ceil(m_pickerFiles.size() / double(layout::kPickerColumns));
    content->setSize(
        {layout::kPickerList.width(),
         std::max(rows * (layout::kPickerTile.height() + layout::kPickerGap) - layout::kPickerGap,
                  0.0)});
    m_stage.node(u"photoPickerWindow/photoPickerEmpty"_s)->setVisible(m_pickerFiles.isEmpty());
    photoPickerScrollTo(0);
    m_stage.node(u"photoPickerWindow"_s)->setVisible(true);
}

void PhotoController::onPickerThumbnail(quint64 generation, int index, const QImage &image)
{
    // A thumbnail of a picker that has closed since belongs to nothing shown.
    if (generation != m_pickerGeneration || index >= m_pickerTiles.size())
        return;
    Clip *tile = m_pickerTiles.at(index);
    const QRectF box = layout::kPickerThumb;
    auto *thumb = new Clip(u"photoPickerThumb"_s, box.size(), tile);
    thumb->setPos(box.topLeft());
    thumb->setPainter(art::plan::thumbnail(image));
}

void PhotoController::photoPickerClose()
{
    ++m_pickerGeneration;
    m_pickerDragging = false;
    m_pickerDone = {};
    m_pickerFromStart = false;
    m_pickerFiles.clear();
    qDeleteAll(m_pickerTiles);
    m_pickerTiles.clear();
    m_stage.node(u"photoPickerWindow"_s)->setVisible(false);
}

void PhotoController::photoPickerCancel()
{
    // As a camera closed without a photo: nothing arrives. Nothing was taken,
    // so the wizard is back on the step the picker was opened from: the
    // camera start, not a paper fit or position screen with an empty frame.
    const bool fromStart = std::exchange(m_pickerFromStart, false);
    photoPickerClose();
    if (fromStart)
        m_hooks.backToCameraStart();
}

void PhotoController::photoPickerChoose(int index)
{
    if (index < 0 || index >= m_pickerFiles.size())
        return;
    const QUrl file = QUrl::fromLocalFile(m_pickerFiles.at(index).path);
    Camera::Done done = std::move(m_pickerDone);
    photoPickerClose();
    // As its own event once the picker has closed, as a camera's photo arrives.
    if (done)
        QMetaObject::invokeMethod(
            this, [done, file] { done(file); }, Qt::QueuedConnection);
}

int PhotoController::photoPickerTileAt(QPointF scenePos) const
{
    for (int k = 0; k < m_pickerTiles.size(); ++k)
        if (m_pickerTiles.at(k)->sceneBoundingRect().contains(scenePos))
            return k;
    return -1;
}

void PhotoController::photoPickerScrollTo(qreal y)
{
    Clip *content = m_stage.clip(u"photoPickerWindow/photoPickerContent"_s);
    const qreal viewHeight = layout::kPickerList.height();
    const qreal contentHeight = content->size().height();
    const qreal lowest = std::min(0.0, viewHeight - contentHeight);
    content->setY(std::clamp(y, lowest, 0.0));

    Clip *bar = m_stage.clip(u"photoPickerWindow/photoPickerScrollBar"_s);
    bar->setVisible(contentHeight > viewHeight);
    if (contentHeight > viewHeight) {
        const qreal length = std::max(48.0, viewHeight * viewHeight / contentHeight);
        const qreal share = lowest < 0 ? content->y() / lowest : 0;
        bar->setSize({bar->size().width(), length});
        bar->setY(layout::kPickerList.top() + share * (viewHeight - length));
    }
}

void PhotoController::photoPickerPress(QPointF scenePos)
{
    m_pickerDragging = true;
    m_pickerMoved = false;
    m_pickerPressPos = scenePos;
    m_pickerGrabY = m_stage.node(u"photoPickerWindow/photoPickerContent"_s)->y();
    m_pickerPressedTile = photoPickerTileAt(scenePos);
    if (m_pickerPressedTile >= 0)
        m_pickerTiles.at(m_pickerPressedTile)->setOpacity(0.85);
}

void PhotoController::photoPickerMove(QPointF scenePos)
{
    if (!m_pickerDragging)
        return;
    const qreal dy = scenePos.y() - m_pickerPressPos.y();
    if (!m_pickerMoved && QLineF(scenePos, m_pickerPressPos).length() > kPickerDragSlop) {
        m_pickerMoved = true;
        if (m_pickerPressedTile >= 0 && m_pickerPressedTile < m_pickerTiles.size())
            m_pickerTiles.at(m_pickerPressedTile)->setOpacity(1);
    }
    if (m_pickerMoved)
        photoPickerScrollTo(m_pickerGrabY + dy);
}

void PhotoController::photoPickerRelease(QPointF scenePos)
{
    const bool tapped = m_pickerDragging && !m_pickerMoved;
    photoPickerEndDrag();
    if (!tapped)
        return;
    const int index = photoPickerTileAt(scenePos);
    if (index >= 0 && index == photoPickerTileAt(m_pickerPressPos))
        photoPickerChoose(index);
}

void PhotoController::photoPickerEndDrag()
{
    if (m_pickerPressedTile >= 0 && m_pickerPressedTile < m_pickerTiles.size())
        m_pickerTiles.at(m_pickerPressedTile)->setOpacity(1);
    m_pickerPressedTile = -1;
    m_pickerDragging = false;
}

} // namespace zyv
