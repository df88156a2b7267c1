#include "platform/stage/StageFront.h"

#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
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

bool isInFront(const QGraphicsItem *item)
{
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene || !item->isVisible())
        return false;
    const QRectF box = item->sceneBoundingRect();
    if (!box.intersects(scene->sceneRect()) || box.isEmpty())
        return false;
    // The items a press at its middle would meet, frontmost first: anything of
    // another panel that takes the touch covers it. An open list stands for
    // its own field.
    const QPointF middle = box.intersected(scene->sceneRect()).center();
    const QGraphicsItem *top = item->topLevelItem();
    // The plan is read under the walls, icons and the tracing surface on it;
    // only a screen or window hides it.
    const bool plan = top->toGraphicsObject() && kindOf(top->toGraphicsObject()) == Kind::Graphic;
    const QList<QGraphicsItem *> under =
        scene->items(middle, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (const QGraphicsItem *other : under) {
        if (other == item || other->topLevelItem() == top)
            return true;
        if (qobject_cast<const DropDownList *>(other->toGraphicsObject()))
            continue;
        if (plan && other->topLevelItem()->toGraphicsObject() &&
            kindOf(other->topLevelItem()->toGraphicsObject()) == Kind::None)
            continue;
        if (other->isEnabled() && (other->acceptedMouseButtons() & Qt::LeftButton))
            return false;
    }
    return true;
}

QList<QGraphicsObject *> panels(const QGraphicsScene *scene)
{
    QList<QGraphicsObject *> found;
    if (!scene)
        return found;
    QList<QGraphicsItem *> tops;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (!item->parentItem() && item->isVisible())
            tops.append(item);
    std::stable_sort(tops.begin(), tops.end(),
                     [](auto *a, auto *b) { return a->zValue() < b->zValue(); });
    for (QGraphicsItem *item : std::as_const(tops)) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (!object || qobject_cast<DropDownList *>(object))
            continue;
        const QRectF box =
            item->sceneBoundingRect() | item->mapRectToScene(item->childrenBoundingRect());
        if (!box.intersects(scene->sceneRect()))
            continue;
        // A layer or panel counts with something to read on it, or a title.
        const Kind kind = kindOf(object);
        const bool named = kind != Kind::Panel || !nameOf(object).isEmpty();
        if (kind != Kind::None && named && isInFront(object)) {
            found.append(object);
            continue;
        }
        if (!exposedItems(object).isEmpty())
            found.append(object);
    }
    return found;
}

namespace {

void collect(const QGraphicsItem *parent, QList<QGraphicsObject *> &out)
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

} // namespace

QList<QGraphicsObject *> exposedItems(const QGraphicsObject *panel)
{
    QList<QGraphicsObject *> out;
    if (panel)
        collect(panel, out);
    return out;
}

QList<QGraphicsObject *> keyboardChain(const QGraphicsScene *scene)
{
    QList<QGraphicsObject *> chain;
    for (QGraphicsObject *panel : panels(scene)) {
        if (takesKeyboard(kindOf(panel)) && panel->isEnabled())
            chain.append(panel);
        for (QGraphicsObject *item : exposedItems(panel))
            if (takesKeyboard(kindOf(item)) && item->isEnabled())
                chain.append(item);
    }
    return chain;
}

QGraphicsObject *frontDialog(const QGraphicsScene *scene)
{
    for (QGraphicsObject *panel : panels(scene))
        if (role(panel) == QLatin1String(kDialog))
            return panel;
    return nullptr;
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
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(middle);
    press.setPos(item->mapFromScene(middle));
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setButtonDownScenePos(Qt::LeftButton, middle);
    press.setButtonDownPos(Qt::LeftButton, item->mapFromScene(middle));
    press.setAccepted(false);
    scene->sendEvent(item, &press);
    // A press that changed the screen may have moved the item away: the
    // release lands where the finger lifts, as it would.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(middle);
    release.setPos(item->mapFromScene(middle));
    release.setButton(Qt::LeftButton);
    release.setButtons(Qt::NoButton);
    release.setButtonDownScenePos(Qt::LeftButton, middle);
    release.setButtonDownPos(Qt::LeftButton, item->mapFromScene(middle));
    release.setAccepted(false);
    scene->sendEvent(item, &release);
}

} // namespace zyv::front
