#include "platform/stage/StageView.h"

#include "platform/stage/Clip.h"
#include "platform/stage/InkPad.h"
#include "platform/stage/StageActions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QTabletEvent>
#include <algorithm>
#include <cmath>

namespace zyv {

StageView::StageView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    setSceneRect(0, 0, kStageWidth, kStageHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setBackgroundBrush(QColor(0x10, 0x18, 0x24));
    setAlignment(Qt::AlignCenter);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(Qt::PinchGesture);
    viewport()->grabGesture(Qt::PanGesture);
    setMinimumSize(320, 188);
}

qreal StageView::fitScale(QSize viewport)
{
    if (viewport.isEmpty())
        return 1;
    return std::min(qreal(viewport.width()) / kStageWidth, qreal(viewport.height()) / kStageHeight);
}

void StageView::fitStage()
{
    m_scale = fitScale(viewport()->size());
    setTransform(QTransform::fromScale(m_scale, m_scale));
    centerOn(kStageWidth / 2.0, kStageHeight / 2.0);
}

void StageView::setPortraitHint(const QString &text, const QFont &font, const QColor &color)
{
    m_hint = text;
    m_hintFont = font;
    m_hintColor = color;
    viewport()->update();
}

QRect StageView::portraitHintRect() const
{
    const QSize area = viewport()->size();
    if (m_hint.isEmpty() || area.height() <= area.width())
        return {};
    // Centred in the band above the stage, when the band can hold the line.
    const int stageTop = mapFromScene(QPointF(0, 0)).y();
    const int lineHeight = QFontMetrics(m_hintFont).height();
    if (stageTop < lineHeight * 2)
        return {};
    return {0, (stageTop - lineHeight) / 2, area.width(), lineHeight};
}

void StageView::setStageOpaque(bool opaque)
{
    m_stageOpaque = opaque;
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void StageView::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (!m_stageOpaque) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // In device pixels: the stage's inner pixels, a pixel in from those it
    // covers only in part, are the scene's own to draw.
    const QTransform toDevice = painter->worldTransform();
    const QRectF stage = toDevice.mapRect(sceneRect());
    const int left = int(std::ceil(stage.left())) + 1;
    const int top = int(std::ceil(stage.top())) + 1;
    const int right = int(std::floor(stage.right())) - 1;
    const int bottom = int(std::floor(stage.bottom())) - 1;
    QRegion around(toDevice.mapRect(rect).toAlignedRect());
    if (right > left && bottom > top)
        around -= QRect(left, top, right - left, bottom - top);
    painter->save();
    painter->resetTransform();
    for (const QRect &part : around)
        painter->fillRect(part, backgroundBrush());
    painter->restore();
}

void StageView::drawForeground(QPainter *painter, const QRectF &rect)
{
    const QRectF stage = sceneRect();
    if (stage.contains(rect))
        return;
    QPainterPath outside;
    outside.addRect(rect);
    QPainterPath inside;
    inside.addRect(stage);
    painter->fillPath(outside.subtracted(inside), backgroundBrush());
    if (const QRect hint = portraitHintRect(); !hint.isEmpty()) {
        painter->save();
        painter->resetTransform();
        painter->setFont(m_hintFont);
        painter->setPen(m_hintColor);
        painter->drawText(hint, Qt::AlignCenter, m_hint);
        painter->restore();
    }
}

void StageView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitStage();
}

bool StageView::viewportEvent(QEvent *event)
{
    // The letterbox takes no touches: what lies off the stage (parked panels)
    // must not be reached through it, however wide the window.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        const auto *pointer = static_cast<QPointerEvent *>(event);
        if (!pointer->points().isEmpty() &&
            !sceneRect().contains(mapToScene(pointer->points().first().position().toPoint())))
            return true;
    }
    // The scene gets no touchpad pinch of its own: hand it to the clip below it.
    if (event->type() == QEvent::NativeGesture && scene()) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            if (Clip *target =
                    Clip::zoomTargetAt(scene(), mapToScene(gesture->position().toPoint())))
                target->zoomBy(1 + gesture->value());
            return true;
        }
    }
    // A gesture starts with a press or a touch and ends when the finger lifts;
    // a wheel turn is whole.
    StageActions *actions = StageActions::of(scene());
    const QEvent::Type type = event->type();
    const bool starts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                        type == QEvent::TouchBegin || type == QEvent::Wheel;
    const bool ends = type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd ||
                      type == QEvent::TouchCancel || type == QEvent::Wheel;
    // The scene gets no pen events: a pen on a drawing pad draws there with its
    // pressure; elsewhere it is left to come back as the mouse.
    if ((type == QEvent::TabletPress || type == QEvent::TabletMove ||
         type == QEvent::TabletRelease) &&
        scene()) {
        auto *tablet = static_cast<QTabletEvent *>(event);
        const QPointF scenePos = viewportTransform().inverted().map(tablet->position());
        if (type == QEvent::TabletPress && sceneRect().contains(scenePos))
            m_penPad = InkPad::padAt(scene(), scenePos);
        if (m_penPad && m_penPad->takeTablet(tablet, scenePos)) {
            if (type == QEvent::TabletRelease)
                m_penPad = nullptr;
            tablet->accept();
            return true;
        }
        m_penPad = nullptr;
    }
    if (actions && starts)
        actions->begin();
    const bool handled = QGraphicsView::viewportEvent(event);
    if (actions && ends)
        actions->end();
    return handled;
}

void StageView::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Q && modifiers == Qt::ControlModifier) {
        emit quitRequested();
        return;
    }
    if (event->key() == Qt::Key_F11 && modifiers == Qt::NoModifier) {
        toggleFullScreen();
        return;
    }
    StageActions *actions = StageActions::of(scene());
    if (actions)
        actions->begin(event->key());
    if (actions && actions->historyKey(event)) {
        event->accept();
        actions->end(event->key());
        return;
    }
    // Keys go to the stage first; Escape leaves full screen when nothing there took it.
    QGraphicsView::keyPressEvent(event);
    if (actions)
        actions->end(event->key());
    if (!event->isAccepted() && event->key() == Qt::Key_Escape && isFullScreen()) {
        toggleFullScreen();
        event->accept();
    }
}

void StageView::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        // Started full screen, the window has no smaller size of its own to go
        // back to: the stage's, within the screen.
        QSize size = m_windowedSize;
        if (!size.isValid()) {
            const QSize room = screen() ? screen()->availableSize() * 0.9 : QSize();
            size = QSize(kStageWidth, kStageHeight);
            if (room.isValid() && (size.width() > room.width() || size.height() > room.height()))
                size.scale(room, Qt::KeepAspectRatio);
        }
        resize(size);
    } else {
        m_windowedSize = isVisible() ? size() : QSize();
        showFullScreen();
    }
}

void StageView::closeEvent(QCloseEvent *event)
{
    if (m_asksBeforeClosing && !m_closeConfirmed) {
        event->ignore();
        emit quitRequested();
        return;
    }
    QGraphicsView::closeEvent(event);
}

void StageView::closeConfirmed()
{
    m_closeConfirmed = true;
    close();
}

void StageView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    fitStage();
    if (!m_shown) {
        m_shown = true;
        emit firstShown();
    }
}

void StageView::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        emit firstFramePainted();
    }
}

} // namespace zyv
