#include "platform/stage/StageFront.h"

#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QLineEdit>
#include <algorithm>

namespace zyv::front {

namespace {

QString role(const QGraphicsObject *item)
{
    return item->property(kRole).toString();
}

} // namespace

Kind kindOf(const QGraphicsObject *item)
{
    if (!item)
        return Kind::None;
    const QString r = role(item);
    if (r == QLatin1String(kDialog) || r == QLatin1String(kNotice))
        return Kind::Dialog;
    if (r == QLatin1String(kGraphic))
        return Kind::Graphic;
    if (r == QLatin1String(kMovable))
        return Kind::Movable;
    if (r == QLatin1String(kText))
        return Kind::Text;
    if (r == QLatin1String(kButton))
        return Kind::Button;
    if (r == QLatin1String(kPart))
        return Kind::None;
    if (qobject_cast<const TextInput *>(item))
        return Kind::Input;
    if (const auto *dd = qobject_cast<const DropDown *>(item))
        return dd->printMode() ? Kind::Text : Kind::DropDown;
    if (const auto *label = qobject_cast<const TextLabel *>(item))
        return label->text().trimmed().isEmpty() ? Kind::None : Kind::Text;
    if (const auto *clip = qobject_cast<const Clip *>(item)) {
        if (clip->buttonMode())
            return Kind::Button;
        if (!clip->parentItem())
            return Kind::Panel;
        if (!clip->caption().isEmpty() || item->property(kName).isValid())
            return Kind::Text;
    }
    return Kind::None;
}

QString nameOf(const QGraphicsObject *item)
{
    if (const QVariant name = item->property(kName); name.isValid())
        return name.toString();
    if (const auto *clip = qobject_cast<const Clip *>(item))
        return clip->caption();
    if (const auto *label = qobject_cast<const TextLabel *>(item)) {
        const QString unit = item->property(kUnit).toString();
        return unit.isEmpty() || label->text().isEmpty() ? label->text()
                                                         : label->text() + u' ' + unit;
    }
    // A drop-down is read by the row it shows, as Qt's own combo boxes are.
    if (const auto *dd = qobject_cast<const DropDown *>(item))
        return dd->currentLabel();
    if (const auto *input = qobject_cast<const TextInput *>(item))
        return input->lineEdit()->placeholderText();
    return {};
}

QString descriptionOf(const QGraphicsObject *item)
{
    const QVariant description = item->property(kDescription);
    if (description.metaType() == QMetaType::fromType<Describer>()) {
        const auto describe = description.value<Describer>();
        return describe ? describe() : QString();
    }
    return description.toString();
}

bool isCheckable(const QGraphicsObject *item)
{
    return item->property(kChecked).isValid();
}

bool isChecked(const QGraphicsObject *item)
{
    const QVariant checked = item->property(kChecked);
    if (checked.metaType() == QMetaType::fromType<QString>()) {
        const QGraphicsObject *marker = findDescendant(item, checked.toString());
        return marker && marker->isVisibleTo(item);
    }
    return checked.toBool();
}

bool takesKeyboard(Kind kind)
{
    return kind == Kind::Button || kind == Kind::Input || kind == Kind::DropDown ||
           kind == Kind::Movable;
}

namespace {

// Whether any item of a tree that a press at a scene point would meet
// satisfies `meets`: the scene's own point query (shape, opacity, clipping
// parents), kept to one top-level item so that a question about one control
// does not walk the whole stage.
template <typename Meets>
bool anyAt(const QGraphicsItem *item, QPointF at, qreal parentOpacity, const Meets &meets)
{
    if (!item->isVisible())
        return false;
    const QGraphicsItem *parent = item->parentItem();
    const bool combines = parent && !(item->flags() & QGraphicsItem::ItemIgnoresParentOpacity) &&
                          !(parent->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren);
    const qreal opacity = combines ? parentOpacity * item->opacity() : item->opacity();
    const bool transparent = opacity < qreal(0.001);
    const QList<QGraphicsItem *> children = item->childItems();
    if (!transparent) {
        QRectF rect = item->boundingRect();
        // As the scene widens a line to be met at all.
        if (rect.width() == 0)
            rect.adjust(-0.00001, 0, 0.00001, 0);
        if (rect.height() == 0)
            rect.adjust(0, -0.00001, 0, 0.00001);
        const bool met = item->sceneTransform().mapRect(rect).contains(at) &&
                         item->contains(item->mapFromScene(at));
        if (met && meets(item))
            return true;
        const bool clips = item->flags() & (QGraphicsItem::ItemClipsChildrenToShape |
                                            QGraphicsItem::ItemContainsChildrenInShape);
        if (!met && clips)
            return false;
    }
    for (const QGraphicsItem *child : children)
        if (anyAt(child, at, opacity, meets))
            return true;
    return false;
}

// The visible top-level items of a scene back to front, each with the box of
// its whole tree: read once for a whole question about the front.
class Stage
{
public:
    struct Top
    {
        QGraphicsItem *item;
        QRectF box;
        Kind kind; // of a graphics object
        bool bare; // a graphics object with nothing to read of its own
    };

    explicit Stage(const QGraphicsScene *scene) : m_scene(scene)
    {
        if (!scene)
            return;
        for (QGraphicsItem *item : scene->items())
            if (!item->parentItem() && item->isVisible())
                m_tops.append(Top{item, QRectF(), Kind::None, false});
        std::stable_sort(m_tops.begin(), m_tops.end(), [](const Top &a, const Top &b) {
            return a.item->zValue() < b.item->zValue();
        });
        m_order.reserve(m_tops.size());
        for (qsizetype k = 0; k < m_tops.size(); ++k) {
            QGraphicsItem *item = m_tops[k].item;
            m_tops[k].box =
                item->sceneBoundingRect() | item->mapRectToScene(item->childrenBoundingRect());
            if (QGraphicsObject *object = item->toGraphicsObject()) {
                m_tops[k].kind = kindOf(object);
                m_tops[k].bare = m_tops[k].kind == Kind::None;
            }
            m_order.insert(item, k);
        }
    }

    const QGraphicsScene *scene() const { return m_scene; }
    const QList<Top> &tops() const { return m_tops; }

    bool isInFront(const QGraphicsItem *item) const
    {
        if (!m_scene || item->scene() != m_scene || !item->isVisible())
            return false;
        const QRectF stage = m_scene->sceneRect();
        const QRectF box = item->sceneBoundingRect();
        if (!box.intersects(stage) || box.isEmpty())
            return false;
        // What a press at its middle would meet, frontmost first: anything of
        // another panel that takes the touch covers it. An open list stands
        // for its own field.
        const QPointF middle = box.intersected(stage).center();
        const QGraphicsItem *top = item->topLevelItem();
        const qsizetype own = m_order.value(top, -1);
        if (own < 0)
            return false;
        // The plan is read under the walls, icons and the tracing surface on
        // it; only a screen or window hides it.
        const bool plan = m_tops[own].kind == Kind::Graphic;
        const auto covers = [](const QGraphicsItem *other) {
            return !qobject_cast<const DropDownList *>(other->toGraphicsObject()) &&
                   other->isEnabled() && (other->acceptedMouseButtons() & Qt::LeftButton);
        };
        for (qsizetype k = m_tops.size() - 1; k >= 0; --k) {
            const Top &other = m_tops[k];
            // A tree is met only within its box (a line's width to spare).
            if (!other.box.adjusted(-1, -1, 1, 1).contains(middle))
                continue;
            if (k == own) {
                // Its own panel met first: nothing above covers it. Met
                // nowhere, what lies below still may.
                if (anyAt(top, middle, 1, [](const QGraphicsItem *) { return true; }))
                    return true;
                continue;
            }
            if (plan && other.bare)
                continue;
            if (anyAt(other.item, middle, 1, covers))
                return false;
        }
        return true;
    }

    // The items of a panel that are read out, in layout order.
    QList<QGraphicsObject *> exposedItems(const QGraphicsObject *panel) const
    {
        QList<QGraphicsObject *> out;
        if (panel)
            collect(panel, out);
        return out;
    }

private:
    void collect(const QGraphicsItem *parent, QList<QGraphicsObject *> &out) const
    {
        for (QGraphicsItem *child : parent->childItems()) {
            if (!child->isVisible())
                continue;
            QGraphicsObject *object = child->toGraphicsObject();
            const Kind kind = object ? kindOf(object) : Kind::None;
            if (kind != Kind::None && kind != Kind::Panel && kind != Kind::Dialog) {
                if (isInFront(object))
                    out.append(object);
                // A control's own parts are not read apart from it, but text
                // on a picture is.
                if (kind != Kind::Graphic)
                    continue;
            }
            collect(child, out);
        }
    }

    const QGraphicsScene *m_scene;
    QList<Top> m_tops;
    QHash<const QGraphicsItem *, qsizetype> m_order;
};

// The panels in front, each with what is read on it.
QList<std::pair<QGraphicsObject *, QList<QGraphicsObject *>>> panelsOf(const Stage &stage,
                                                                       bool withItems)
{
    QList<std::pair<QGraphicsObject *, QList<QGraphicsObject *>>> found;
    const QGraphicsScene *scene = stage.scene();
    if (!scene)
        return found;
    for (const Stage::Top &top : stage.tops()) {
        QGraphicsObject *object = top.item->toGraphicsObject();
        if (!object || qobject_cast<DropDownList *>(object))
            continue;
        if (!top.box.intersects(scene->sceneRect()))
            continue;
        // A layer or panel counts with something to read on it, or a title.
        const Kind kind = top.kind;
        const bool named = kind != Kind::Panel || !nameOf(object).isEmpty();
        if (kind != Kind::None && named && stage.isInFront(object)) {
            found.append(
                {object, withItems ? stage.exposedItems(object) : QList<QGraphicsObject *>()});
            continue;
        }
        if (QList<QGraphicsObject *> items = stage.exposedItems(object); !items.isEmpty())
            found.append({object, items});
    }
    return found;
}

} // namespace

bool isInFront(const QGraphicsItem *item)
{
    return item && Stage(item->scene()).isInFront(item);
}

QList<QGraphicsObject *> panels(const QGraphicsScene *scene)
{
    QList<QGraphicsObject *> found;
    for (const auto &panel : panelsOf(Stage(scene), false))
        found.append(panel.first);
    return found;
}

QList<QGraphicsObject *> exposedItems(const QGraphicsObject *panel)
{
    return panel ? Stage(panel->scene()).exposedItems(panel) : QList<QGraphicsObject *>();
}

Front frontOf(const QGraphicsScene *scene)
{
    Front front;
    for (const auto &[panel, items] : panelsOf(Stage(scene), true)) {
        front.panels.append(panel);
        if (!front.dialog && panel->property(kRole).toString() == QLatin1String(kDialog))
            front.dialog = panel;
        if (takesKeyboard(kindOf(panel)) && panel->isEnabled())
            front.chain.append(panel);
        for (QGraphicsObject *item : items)
            if (takesKeyboard(kindOf(item)) && item->isEnabled())
                front.chain.append(item);
    }
    return front;
}

QList<QGraphicsObject *> keyboardChain(const QGraphicsScene *scene)
{
    return frontOf(scene).chain;
}

namespace {

bool isWindowUp(const QGraphicsItem *item)
{
    if (item->parentItem() || !item->isVisible() || !item->scene())
        return false;
    const QGraphicsObject *object = item->toGraphicsObject();
    if (!object || object->property(kRole).toString() != QLatin1String(kDialog))
        return false;
    // A parked window stands off the stage.
    const QRectF box =
        item->sceneBoundingRect() | item->mapRectToScene(item->childrenBoundingRect());
    return box.intersects(item->scene()->sceneRect());
}

QGraphicsObject *windowInFront(const QGraphicsScene *scene)
{
    const Stage stage(scene);
    for (const Stage::Top &top : stage.tops()) {
        QGraphicsObject *object = top.item->toGraphicsObject();
        if (top.kind != Kind::Dialog || !object ||
            object->property(kRole).toString() != QLatin1String(kDialog) ||
            qobject_cast<DropDownList *>(object) || !top.box.intersects(scene->sceneRect()))
            continue;
        if (stage.isInFront(object) || !stage.exposedItems(object).isEmpty())
            return object;
    }
    return nullptr;
}

} // namespace

QGraphicsObject *frontDialog(const QGraphicsScene *scene)
{
    // As frontOf finds it, without reading every panel's items: only a window
    // is asked about, and mostly none is up.
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem *> items = scene->items();
    if (std::none_of(items.begin(), items.end(), isWindowUp))
        return nullptr;
    return windowInFront(scene);
}

QGraphicsObject *frontDialog(const QGraphicsScene *scene, const QList<QGraphicsObject *> &windows)
{
    if (!scene || std::none_of(windows.begin(), windows.end(), [scene](const QGraphicsObject *w) {
            return w->scene() == scene && isWindowUp(w);
        }))
        return nullptr;
    return windowInFront(scene);
}

QList<QGraphicsObject *> windowsAmong(const QList<QGraphicsObject *> &tops)
{
    QList<QGraphicsObject *> windows;
    for (QGraphicsObject *top : tops)
        if (!top->parentItem() && top->property(kRole).toString() == QLatin1String(kDialog))
            windows.append(top);
    return windows;
}

namespace {

QList<QGraphicsObject *> buttonsOf(const QGraphicsObject *dialog)
{
    QList<QGraphicsObject *> buttons;
    for (QGraphicsObject *item : exposedItems(dialog))
        if (kindOf(item) == Kind::Button && item->isEnabled())
            buttons.append(item);
    std::stable_sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    return buttons;
}

} // namespace

QGraphicsObject *confirmButton(const QGraphicsObject *dialog)
{
    const QList<QGraphicsObject *> buttons = buttonsOf(dialog);
    return buttons.isEmpty() ? nullptr : buttons.last();
}

QGraphicsObject *cancelButton(const QGraphicsObject *dialog)
{
    const QList<QGraphicsObject *> buttons = buttonsOf(dialog);
    return buttons.isEmpty() ? nullptr : buttons.first();
}

void tap(QGraphicsObject *item)
{
    QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene)
        return;
    const QPointF middle = item->mapToScene(item->boundingRect().center());
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(middle);
        event.setPos(item->mapFromScene(middle));
        event.setButton(Qt::LeftButton);
        event.setButtons(buttons);
        event.setButtonDownScenePos(Qt::LeftButton, middle);
        event.setButtonDownPos(Qt::LeftButton, item->mapFromScene(middle));
        event.setAccepted(false);
        scene->sendEvent(item, &event);
    };
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton);
    // A press that changed the screen may have moved the item away: the
    // release lands where the finger lifts, as it would.
    send(QEvent::GraphicsSceneMouseRelease, Qt::NoButton);
}

} // namespace zyv::front
