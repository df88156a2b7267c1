/*
 * Moves a content clip vertically inside a viewport clip, driven by the viewport's press, move,
 * release, leave and wheel signals. All scrolling passes through scrollTo, which limits the
 * position and then sizes and places the thumb. A press stays undecided until it moves past the
 * slop or ends, and pressEnded is emitted once for it either way.
 */
#include "platform/stage/ScrollList.h"

#include "platform/stage/Clip.h"

#include <QLineF>

#include <algorithm>

namespace zyv {

// The thumb's position at this moment is kept as the top of its track, so it has to be in place
// before this is built.
ScrollList::ScrollList(Clip *viewport, Clip *content, Clip *thumb, QObject *parent)
    : QObject(parent), m_viewport(viewport), m_content(content), m_thumb(thumb),
      m_thumbTop(thumb->y())
{
    connect(viewport, &Clip::pressed, this, &ScrollList::press);
    connect(viewport, &Clip::moved, this, &ScrollList::move);
    connect(viewport, &Clip::released, this, &ScrollList::release);
    connect(viewport, &Clip::left, this, &ScrollList::endDrag);
    connect(viewport, &Clip::wheelScrolled, this, [this](int delta) {
        if (!m_pressed)
            scrollTo(offset() + delta * kWheelStep / 120);
    });
}

qreal ScrollList::offset() const
{
    return m_content->y();
}

void ScrollList::setContentHeight(qreal height)
{
    m_content->setSize({m_content->size().width(), std::max(height, 0.0)});
    scrollTo(offset());
}

void ScrollList::scrollTo(qreal y)
{
    const qreal viewHeight = m_viewport->size().height();
    const qreal contentHeight = m_content->size().height();
    // A view of 400 over content of 1000 gives -600 as the lowest position; content that fits
    // gives 0. The thumb is then 160 long, and at -300 it stands 120 below its top.
    const qreal lowest = std::min(0.0, viewHeight - contentHeight);
    m_content->setY(std::clamp(y, lowest, 0.0));

    m_thumb->setVisible(contentHeight > viewHeight);
    if (contentHeight > viewHeight) {
        const qreal length = std::max(48.0, viewHeight * viewHeight / contentHeight);
        const qreal share = lowest < 0 ? m_content->y() / lowest : 0;
        m_thumb->setSize({m_thumb->size().width(), length});
        m_thumb->setY(m_thumbTop + share * (viewHeight - length));
    }
}

void ScrollList::press(QPointF scenePos)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPos = scenePos;
    m_grabOffset = offset();
    emit pressedAt(scenePos);
}

void ScrollList::move(QPointF scenePos)
{
    if (!m_pressed)
        return;
    if (!m_dragging && QLineF(scenePos, m_pressPos).length() > kDragSlop) {
        m_dragging = true;
        emit pressEnded();
    }
    if (m_dragging)
        scrollTo(m_grabOffset + scenePos.y() - m_pressPos.y());
}

void ScrollList::release(QPointF scenePos)
{
    // Read before endDrag clears both flags. Listeners get pressEnded first and tapped after it.
    const bool tap = m_pressed && !m_dragging;
    endDrag();
    if (tap)
        emit tapped(scenePos);
}

void ScrollList::endDrag()
{
    // A drag has already emitted pressEnded when it began.
    if (m_pressed && !m_dragging)
        emit pressEnded();
    m_pressed = false;
    m_dragging = false;
}

} // namespace zyv
