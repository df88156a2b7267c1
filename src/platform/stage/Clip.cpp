#include "platform/stage/Clip.h"

#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QMetaMethod>
#include <QPaintEngine>
#include <QPainter>
#include <QTouchEvent>
#include <QVarLengthArray>

#include <cmath>

namespace zyv {

Clip::Clip(const QString &name, QSizeF size, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_size(size)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::NoButton);
    if (size.isEmpty())
        setFlag(ItemHasNoContents);
}

void Clip::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    setFlag(ItemHasNoContents, size.isEmpty() && !m_painter);
    emit sizeChanged(m_size);
}

QRectF Clip::boundingRect() const
{
    return QRectF(-m_anchor, m_size);
}

void Clip::setAnchor(QPointF anchor)
{
    if (anchor == m_anchor)
        return;
    prepareGeometryChange();
    m_anchor = anchor;
    emit anchorChanged(m_anchor);
}

QPainterPath Clip::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect().adjusted(-m_hitMargin, -m_hitMargin, m_hitMargin, m_hitMargin));
    return path;
}

void Clip::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_painter)
        return;
    if (m_pictureCached && painter->paintEngine() &&
        painter->paintEngine()->type() == QPaintEngine::Raster)
        paintCached(painter);
    else
        m_painter(painter, *this);
}

void Clip::setPictureCached(bool on)
{
    m_pictureCached = on;
    dropPicture();
    update();
}

namespace {

// The smallest rectangle that holds every pixel with some alpha; empty when none.
QRect drawnArea(const QImage &image)
{
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void Clip::dropPicture()
{
    m_picture = QImage();
    m_pictureValid = false;
}

void Clip::paintCached(QPainter *painter)
{
    // Beyond this an image costs more memory than the drawing saves time.
    constexpr qreal kMaxPixels = 512.0 * 512.0;
    const QTransform world = painter->worldTransform();
    const QRectF box = boundingRect();
    const QRectF shown = world.mapRect(box);
    // Strokes may reach a little past the box (a pen on its edge): the picture
    // is drawn with room around it, and only what was drawn is kept.
    const int room = qCeil(std::max(4.0, 0.25 * std::max(shown.width(), shown.height())));
    const QRect pixels = shown.toAlignedRect().adjusted(-room, -room, room, room);
    if (!world.isAffine() || pixels.isEmpty() ||
        qreal(pixels.width()) * pixels.height() > kMaxPixels) {
        m_painter(painter, *this);
        return;
    }
    // The phase is kept to 1/64 px, so that a redraw at the same place and a
    // drag by whole pixels reuse the image, and it looks as drawn afresh.
    const auto phase = [](qreal v) { return std::round((v - std::floor(v)) * 64) / 64; };
    const PictureKey key{QTransform(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0), box,
                         QPointF(phase(shown.left()), phase(shown.top()))};
    if (!m_pictureValid || !(key == m_pictureKey)) {
        m_pictureKey = key;
        m_pictureValid = true;
        QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter cache(&picture);
            cache.setRenderHints(painter->renderHints());
            cache.setWorldTransform(world *
                                    QTransform::fromTranslate(-pixels.left(), -pixels.top()));
            m_painter(&cache, *this);
        }
        // Only what was drawn is kept (a touch margin draws nothing), so
        // every render blends fewer pixels.
        const QRect drawn = drawnArea(picture);
        m_pictureOffset = drawn.topLeft();
        m_picture = drawn == picture.rect() ? picture : picture.copy(drawn);
    }
    if (m_picture.isNull())
        return;
    painter->setWorldTransform(QTransform());
    painter->drawImage(pixels.topLeft() + m_pictureOffset, m_picture);
    painter->setWorldTransform(world);
}

void Clip::setPainter(Painter painter)
{
    dropPicture();
    m_painter = std::move(painter);
    setFlag(ItemHasNoContents, !m_painter);
    update();
}

void Clip::setTakesInput(bool on)
{
    m_takesInput = on;
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
}

void Clip::setButtonMode(bool on)
{
    m_buttonMode = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void Clip::setHitMargin(qreal margin)
{
    prepareGeometryChange();
    m_hitMargin = margin;
}

void Clip::setCaption(const QString &caption)
{
    m_caption = caption;
    dropPicture();
    update();
}

QGraphicsObject *Clip::find(const QString &name) const
{
    return findDescendant(this, name);
}

bool Clip::hit(QPointF itemPos) const
{
    return shape().contains(itemPos);
}

void Clip::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_takesInput || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_down = true;
    m_over = true;
    update();
    emit pressed(event->scenePos());
}

void Clip::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Mapped afresh: the event's own item position is taken from where the
    // clip stood at the press, and a dragged clip has moved since.
    pointerMoved(mapFromScene(event->scenePos()), event->scenePos());
}

void Clip::pointerMoved(QPointF itemPos, QPointF scenePos)
{
    const bool over = hit(itemPos);
    if (over)
        emit moved(scenePos);
    if (m_over && !over) {
        m_over = false;
        update();
        emit left();
    } else if (!m_over && over) {
        m_over = true;
        update();
    }
}

void Clip::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool wasDown = m_down;
    m_down = false;
    update();
    // A handler of the press may have moved this clip away (a screen change):
    // the release then no longer lands on it.
    if (!hit(mapFromScene(event->scenePos())))
        return;
    emit released(event->scenePos());
    if (wasDown)
        emit tapped(event->scenePos());
}

void Clip::setZoomable(bool on)
{
    m_zoomable = on;
    setAcceptTouchEvents(on);
    if (on)
        grabGesture(Qt::PinchGesture);
    else
        ungrabGesture(Qt::PinchGesture);
}

void Clip::zoomBy(qreal factor)
{
    if (m_zoomable && m_takesInput)
        emit zoomed(factor);
}

Clip *Clip::zoomTargetAt(const QGraphicsScene *scene, QPointF scenePos)
{
    // The item that a press there would reach: the topmost that takes presses.
    const QList<QGraphicsItem *> items =
        scene->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        if (!(item->acceptedMouseButtons() & Qt::LeftButton))
            continue;
        auto *c = qobject_cast<Clip *>(item->toGraphicsObject());
        return c && c->m_zoomable && c->m_takesInput ? c : nullptr;
    }
    return nullptr;
}

bool Clip::takesTouchAt(QPointF scenePos) const
{
    return scene() && zoomTargetAt(scene(), scenePos) == this;
}

void Clip::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        static const QMetaMethod scrolled = QMetaMethod::fromSignal(&Clip::wheelScrolled);
        if (m_takesInput && event->orientation() == Qt::Vertical && event->delta() != 0 &&
            isSignalConnected(scrolled)) {
            event->accept();
            emit wheelScrolled(event->delta());
        } else {
            event->ignore();
        }
        return;
    }
    if (!takesTouchAt(event->scenePos()) || event->delta() == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // One notch of the wheel (120) zooms by a tenth.
    emit zoomed(std::pow(1.1, event->delta() / 120.0));
}

bool Clip::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_zoomable)
            return touchEvent(static_cast<QTouchEvent *>(event));
        break;
    case QEvent::Gesture:
        if (m_zoomable) {
            auto *gestures = static_cast<QGestureEvent *>(event);
            if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
                gestures->accept(pinch);
                if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                    zoomBy(pinch->scaleFactor());
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QGraphicsObject::sceneEvent(event);
}

bool Clip::touchEvent(QTouchEvent *event)
{
    if (event->points().isEmpty()) {
        event->ignore();
        return false;
    }
    const QEventPoint &first = event->points().constFirst();
    const QPointF scenePos = first.scenePosition();
    const QPointF itemPos = mapFromScene(scenePos);
    switch (event->type()) {
    case QEvent::TouchBegin:
        // Touches meant for a button above the photo stay mouse presses.
        if (!m_takesInput || !takesTouchAt(scenePos)) {
            event->ignore();
            return false;
        }
        event->accept();
        m_down = true;
        m_over = true;
        emit pressed(scenePos);
        return true;
    case QEvent::TouchUpdate:
        // With a second finger down the fingers zoom; they do not drag.
        if (event->points().size() == 1 && m_down)
            pointerMoved(itemPos, scenePos);
        event->accept();
        return true;
    case QEvent::TouchEnd: {
        const bool wasDown = m_down;
        m_down = false;
        if (wasDown && hit(itemPos)) {
            emit released(scenePos);
            emit tapped(scenePos);
        }
        event->accept();
        return true;
    }
    default:
        m_down = false;
        emit left();
        event->accept();
        return true;
    }
}

QGraphicsObject *findDescendant(const QGraphicsItem *root, QStringView name)
{
    // The queue is every item met so far, read from its front: nothing is
    // taken out, and a panel's tree fits on the stack.
    QVarLengthArray<const QGraphicsItem *, 256> queue;
    queue.append(root);
    for (qsizetype next = 0; next < queue.size(); ++next) {
        const QList<QGraphicsItem *> children = queue[next]->childItems();
        for (QGraphicsItem *child : children) {
            if (QGraphicsObject *object = child->toGraphicsObject();
                object && object->objectName() == name)
                return object;
            queue.append(child);
        }
    }
    return nullptr;
}

QGraphicsObject *findDescendant(const QGraphicsItem *root, const QString &name)
{
    return findDescendant(root, QStringView(name));
}

void clipToDevice(QPainter *painter)
{
    QPaintDevice *device = painter->device();
    if (!device || !painter->paintEngine() ||
        painter->paintEngine()->type() != QPaintEngine::Raster)
        return;
    const QTransform world = painter->worldTransform();
    painter->resetTransform();
    painter->setClipRect(QRect(0, 0, device->width(), device->height()), Qt::IntersectClip);
    painter->setWorldTransform(world);
}

} // namespace zyv
