#include "platform/stage/StageActions.h"

#include "platform/stage/TextInput.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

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

void StageActions::begin(int key)
{
    emit started(key);
    if (key != 0)
        return;
    // The input may keep the scene's focus under a touch beside it; setting its
    // text anew ends its own undo there and leaves the text and caret as they were.
    QGraphicsItem *focus = m_scene->focusItem();
    auto *input = focus ? qobject_cast<TextInput *>(focus->toGraphicsObject()) : nullptr;
    QLineEdit *edit = input ? input->lineEdit() : nullptr;
    if (!edit || (!edit->isUndoAvailable() && !edit->isRedoAvailable()))
        return;
    const int cursor = edit->cursorPosition();
    const QSignalBlocker quiet(edit);
    edit->setText(edit->text());
    edit->setCursorPosition(cursor);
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
