#include "platform/stage/StageActions.h"

#include "platform/stage/TextInput.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>

namespace zyv {

StageActions::StageActions(QGraphicsScene *scene) : QObject(scene), m_scene(scene) {}

StageActions *StageActions::of(QGraphicsScene *scene)
{
    if (!scene)
        return nullptr;
    if (auto *found = scene->findChild<StageActions *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new StageActions(scene);
}

bool StageActions::historyKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool undo = event->key() == Qt::Key_Z && mods == Qt::ControlModifier;
    const bool redo =
        (event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event->key() == Qt::Key_Y && mods == Qt::ControlModifier);
    if (!undo && !redo)
        return false;
    // As a line edit does: its own typing first.
    QGraphicsItem *focus = m_scene->focusItem();
    auto *input = focus ? qobject_cast<TextInput *>(focus->toGraphicsObject()) : nullptr;
    // One parked with its screen may keep the scene's focus, but takes no key.
    if (input && input->isReachable()) {
        const QLineEdit *edit = input->lineEdit();
        if (undo ? edit->isUndoAvailable() : edit->isRedoAvailable())
            return false;
    }
    emit historyAsked(redo);
    return true;
}

} // namespace zyv
