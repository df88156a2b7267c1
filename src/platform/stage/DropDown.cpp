/*
 * Draws a closed field and, when it is tapped, adds a second item to the scene that spans the
 * stage and shows the rows. The field holds the items, the index and the style; the list keeps its
 * scroll and press state and reads the rest through its owner at each paint and hit test. A
 * release on the field emits tapped and opens the list; a release on a row goes back to
 * pickByUser, which closes the list before it emits contentChanged and then changed. The list box
 * is measured once, at opening, so replacing the items closes it first.
 */
#include "platform/stage/DropDown.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <algorithm>

namespace zyv {

namespace {

// The opened list lies above every other item of the stage.
constexpr qreal kListZ = 10000;
// A finger moving further than this scrolls the list instead of picking a row.
constexpr qreal kDragSlop = 8;

QFont fontOf(const DropDownStyle &style, int pixelSize)
{
    QFont font(style.family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

DropDown::DropDown(const QString &name, QSizeF size, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_size(size)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
    // Without this flag Qt does not report ItemScenePositionHasChanged to itemChange, and an open
    // list would stay behind when the field moves.
    setFlag(ItemSendsScenePositionChanges);
}

DropDown::~DropDown()
{
    // The list is a scene item of its own, not a child, so it would not go with the field, and it
    // keeps a plain pointer to it.
    closeList();
}

void DropDown::setItems(const QList<DropDownItem> &items)
{
    closeList();
    m_items = items;
    m_index = m_items.isEmpty() ? -1 : 0;
    update();
    emit contentChanged();
}

void DropDown::setCurrentIndex(int index)
{
    // Out-of-range values are pulled to the nearest row: with 5 items, 9 becomes 4 and -3 becomes
    // 0. Exactly -1 is kept and shows no row; an empty list gives -1 for any value.
    if (index < -1 || index >= count())
        index = count() > 0 ? std::clamp(index, 0, count() - 1) : -1;
    if (index == m_index)
        return;
    m_index = index;
    update();
    emit contentChanged();
}

QString DropDown::currentLabel() const
{
    return m_index >= 0 ? m_items[m_index].label : QString();
}

QVariant DropDown::currentData() const
{
    return m_index >= 0 ? m_items[m_index].data : QVariant();
}

void DropDown::setStyle(const DropDownStyle &style)
{
    m_style = style;
    update();
}

void DropDown::setTextFormat(int pixelSize)
{
    m_style.pixelSize = pixelSize;
    // Drops the field's own size, so setFieldPixelSize has to come after this call to have an
    // effect.
    m_fieldPixelSize = -1;
    update();
}

void DropDown::setFieldPixelSize(int pixelSize)
{
    m_fieldPixelSize = pixelSize;
    update();
}

QRectF DropDown::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void DropDown::setPrintMode(bool on)
{
    if (m_printMode == on)
        return;
    m_printMode = on;
    update();
}

void DropDown::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool enabled = isEnabled();
    const QRectF r = boundingRect().adjusted(1, 1, -1, -1);
    const int px = m_fieldPixelSize > 0 ? m_fieldPixelSize : m_style.pixelSize;
    if (m_printMode) {
        // The value where the field would show it, so that a printed row keeps its column.
        painter->setFont(fontOf(m_style, px));
        painter->setPen(enabled ? m_style.text : m_style.disabledText);
        const QRectF textBox = boundingRect();
        painter->drawText(textBox, m_printAlignment | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(currentLabel(), Qt::ElideRight,
                                                            int(textBox.width())));
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_style.border, m_down ? 2.5 : 1.5));
    painter->setBrush(enabled ? m_style.field : m_style.disabledField);
    painter->drawRoundedRect(r, m_style.radius, m_style.radius);

    // Arrow button at the right end.
    const QRectF arrowBox(r.right() - m_style.arrowWidth - 8, r.top(), m_style.arrowWidth,
                          r.height());
    const qreal cx = arrowBox.center().x(), cy = arrowBox.center().y();
    // With the default arrow width of 10, half is 5: the triangle is 10 wide and runs from 2.5
    // above the centre to 3.5 below it.
    const qreal half = m_style.arrowWidth / 2.0;
    QPainterPath arrow;
    arrow.moveTo(cx - half, cy - half / 2);
    arrow.lineTo(cx + half, cy - half / 2);
    arrow.lineTo(cx, cy + half / 2 + 1);
    arrow.closeSubpath();
    painter->setPen(Qt::NoPen);
    painter->setBrush(enabled ? m_style.arrow : m_style.disabledText);
    painter->drawPath(arrow);

    painter->setFont(fontOf(m_style, px));
    painter->setPen(enabled ? m_style.text : m_style.disabledText);
    // A field 200 wide with the default style has its arrow box start at 181. The text then starts
    // at 7 and is 168 wide, which leaves the padding of 6 before the arrow.
    const QRectF textBox(r.left() + m_style.textPadding, r.top(),
                         arrowBox.left() - r.left() - 2 * m_style.textPadding, r.height());
    painter->drawText(
        textBox, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(currentLabel(), Qt::ElideRight, int(textBox.width())));
}

void DropDown::openList()
{
    if (isListOpen() || !scene() || m_items.isEmpty() || !isEnabled())
        return;
    m_list = new DropDownList(this, scene()->sceneRect());
    scene()->addItem(m_list);
    // An index of -1 has no row to show, so the list then starts at its first row.
    m_list->scrollToRow(std::max(m_index, 0));
}

void DropDown::closeList()
{
    if (m_list) {
        DropDownList *list = m_list;
        // Cleared first, so that isListOpen is already false for whatever hiding the list sets
        // off. The deletion is deferred because this is also reached from the list's own release
        // handler, which is still running on that object.
        m_list.clear();
        list->deleteLater();
        list->hide();
    }
}

void DropDown::pickByUser(int index)
{
    // Closed before the checks and the signals: picking the shown row again still closes the list,
    // and handlers find it closed.
    closeList();
    // Only another row is a change: the shown one picked again runs nothing.
    if (index < 0 || index >= count() || index == m_index)
        return;
    m_index = index;
    update();
    emit contentChanged();
    emit changed(index);
}

void DropDown::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    m_down = true;
    update();
}

void DropDown::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool wasDown = m_down;
    m_down = false;
    update();
    // A tap needs both ends on the field: sliding off before the release cancels it.
    if (!wasDown || !boundingRect().contains(event->pos()))
        return;
    // A directly connected handler may still fill, empty or disable the field here, as openList
    // tests those conditions afterwards.
    emit tapped();
    openList();
}

QVariant DropDown::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A list never outlives the visibility or the place of its field, also when
    // the field's panel is moved (shown or parked) by the program.
    if (change == ItemVisibleHasChanged || change == ItemScenePositionHasChanged ||
        change == ItemEnabledHasChanged)
        closeList();
    return QGraphicsObject::itemChange(change, value);
}

DropDownList::DropDownList(DropDown *owner, QRectF stage) : m_owner(owner), m_stage(stage)
{
    setZValue(kListZ);
    setAcceptedMouseButtons(Qt::LeftButton);
    const DropDownStyle &style = owner->style();
    const QRectF field = owner->mapRectToScene(owner->boundingRect());
    // With the default style and 12 items, 8 rows of 50 plus 8 make a box 408 high. If the field
    // spans 650 to 700 on a stage ending at 1000, a box at 704 would end at 1112, so it goes above
    // the field, at 238. The 8 is a margin of 4 above and 4 below the rows, which rowRect, rowAt
    // and the clip in paint count on.
    const int rows = std::min(owner->count(), style.maxVisibleRows);
    const qreal height = rows * style.rowHeight + 8;
    const qreal width = std::max<qreal>(field.width(), 120);
    qreal top = field.bottom() + 4;
    if (top + height > stage.bottom())
        top = field.top() - 4 - height;
    // The inner max keeps the bounds of clamp in order when the box is taller than the stage; the
    // box then starts at the stage's top.
    top = std::clamp<qreal>(top, stage.top(), std::max(stage.top(), stage.bottom() - height));
    const qreal left = std::clamp<qreal>(field.left(), stage.left(), stage.right() - width);
    // This item has no parent and stays at the origin, so its own coordinates are scene
    // coordinates and the box can be compared with scenePos directly.
    m_box = QRectF(left, top, width, height);
}

QRectF DropDownList::boundingRect() const
{
    return m_stage;
}

qreal DropDownList::maxOffset() const
{
    // 12 rows of 50 make 600; a box of 408 shows 400 of it, so the offset ends at 200. When all
    // rows fit it is 0, which pins the list at its start.
    const qreal content = m_owner->count() * m_owner->style().rowHeight;
    return std::max<qreal>(0, content - (m_box.height() - 8));
}

void DropDownList::setOffset(qreal offset)
{
    m_offset = std::clamp<qreal>(offset, 0, maxOffset());
    update();
}

void DropDownList::scrollToRow(int row)
{
    const int rowHeight = m_owner->style().rowHeight;
    const qreal visible = m_box.height() - 8;
    const qreal rowTop = row * rowHeight;
    // Scrolls no further than needed. With 400 visible and an offset of 0, row 10 spans 500 to
    // 550, so the offset becomes 150 and the row is the last one in view; a row already in full
    // view moves nothing.
    if (rowTop < m_offset)
        setOffset(rowTop);
    else if (rowTop + rowHeight > m_offset + visible)
        setOffset(rowTop + rowHeight - visible);
}

QRectF DropDownList::rowRect(int row) const
{
    const int rowHeight = m_owner->style().rowHeight;
    return QRectF(m_box.left(), m_box.top() + 4 + row * rowHeight - m_offset, m_box.width(),
                  rowHeight);
}

int DropDownList::rowAt(QPointF pos) const
{
    if (!m_box.adjusted(0, 4, 0, -4).contains(pos))
        return -1;
    // With the box at 100 and an offset of 120, a press at 250 gives 266 / 50, so row 5. The
    // margins were ruled out above.
    const int row = int((pos.y() - m_box.top() - 4 + m_offset) / m_owner->style().rowHeight);
    return row >= 0 && row < m_owner->count() ? row : -1;
}

void DropDownList::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const DropDownStyle &style = m_owner->style();
    painter->setRenderHint(QPainter::Antialiasing);
    // Soft shadow, then the box.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 40));
    painter->drawRoundedRect(m_box.translated(0, 4), style.radius + 2, style.radius + 2);
    painter->setBrush(style.listBackground);
    painter->setPen(QPen(style.border, 1.5));
    painter->drawRoundedRect(m_box, style.radius, style.radius);

    painter->save();
    // Rows scrolled halfway are cut at the margins. The restore after the loop lifts the clip
    // again for the indicator.
    painter->setClipRect(m_box.adjusted(1, 4, -1, -4));
    painter->setFont(fontOf(style, style.pixelSize));
    for (int row = 0; row < m_owner->count(); ++row) {
        const QRectF r = rowRect(row);
        if (!r.intersects(m_box))
            continue;
        // The pressed colour wins over the selected one and goes away as soon as the press turns
        // into a drag, since the release will then pick nothing.
        if (row == m_owner->currentIndex() || (row == m_pressedRow && !m_dragging)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(row == m_pressedRow && !m_dragging ? style.rowPressed
                                                                 : style.rowSelected);
            painter->drawRect(r.adjusted(2, 1, -2, -1));
        }
        painter->setPen(style.separator);
        if (row > 0)
            painter->drawLine(QPointF(r.left() + 10, r.top()), QPointF(r.right() - 10, r.top()));
        painter->setPen(style.text);
        painter->drawText(r.adjusted(style.textPadding + 10, 0, -10, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, m_owner->items()[row].label);
    }
    painter->restore();

    // Scroll indicator when the rows do not all fit.
    if (maxOffset() > 0) {
        const qreal visible = m_box.height() - 8;
        const qreal content = visible + maxOffset();
        // With 400 of 600 visible the bar is 267 high, and at half the offset range it stands 67
        // down. The minimum of 30 keeps it visible for long lists.
        const qreal barHeight = std::max<qreal>(30, visible * visible / content);
        const qreal barTop = m_box.top() + 4 + (visible - barHeight) * (m_offset / maxOffset());
        painter->setPen(Qt::NoPen);
        painter->setBrush(style.arrow);
        painter->drawRoundedRect(QRectF(m_box.right() - 8, barTop, 4, barHeight), 2, 2);
    }
}

void DropDownList::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    m_pressInside = m_box.contains(event->scenePos());
    m_pressPos = event->scenePos();
    // A drag is measured from the offset and position at the press, so rounding or clamping on the
    // way does not add up.
    m_pressOffset = m_offset;
    m_dragging = false;
    m_pressedRow = m_pressInside ? rowAt(event->scenePos()) : -1;
    update();
}

void DropDownList::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pressInside)
        return;
    const qreal dy = event->scenePos().y() - m_pressPos.y();
    // Once begun, a drag stays one, even if the finger comes back to where it started.
    if (!m_dragging && std::abs(dy) > kDragSlop)
        m_dragging = true;
    if (m_dragging)
        setOffset(m_pressOffset - dy);
}

void DropDownList::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    update();
    // A press that began beside the box closes the list wherever it ends. This object is still
    // alive after the call, since closeList defers its deletion.
    if (!m_pressInside) {
        m_owner->closeList();
        return;
    }
    if (m_dragging)
        return;
    const int row = rowAt(event->scenePos());
    // The release has to hit the row that was pressed; a short slip onto its neighbour picks
    // nothing.
    if (row >= 0 && row == pressed)
        m_owner->pickByUser(row);
}

void DropDownList::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // A wheel notch of 120 moves the rows by 60, towards the first row when the delta is positive.
    setOffset(m_offset - event->delta() / 2.0);
    event->accept();
}

} // namespace zyv
